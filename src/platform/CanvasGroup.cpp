/*
 * Loads the group's authored switches; alpha and blocksRaycasts take effect when CanvasSystem
 * walks the hierarchy.
 */
#include "platform/CanvasGroup.h"

#include "platform/ContentReader.h"

namespace platform {

void CanvasGroup::Read(const ContentReader& r) {
  r.Get("alpha", alpha);
  r.Get("interactable", interactable);
  r.Get("blocksRaycasts", blocksRaycasts);
  r.Get("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace platform
