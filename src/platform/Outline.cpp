/*
 * Reads the outline's colour and offset from content, each under its own key.
 */
#include "platform/Outline.h"

#include "platform/ContentReader.h"

namespace platform {

void Outline::Read(const ContentReader& r) {
  r.Get("effectColor", effectColor);
  r.Get("effectDistance", effectDistance);
}

}  // namespace platform
