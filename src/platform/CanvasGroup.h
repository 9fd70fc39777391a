#pragma once
#include "platform/Component.h"

namespace platform {

// Alpha and interaction switches for everything below its object: alpha multiplies the colour
// of every graphic below; without interactable, buttons below stop reacting; without
// blocksRaycasts, the graphics below are invisible to pointers.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void Read(const ContentReader& r) override;
};

}  // namespace platform
