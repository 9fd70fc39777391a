#pragma once
#include "platform/Math.h"

namespace platform {

class SceneObject;

// One pointer (the mouse, id -1, or a finger by its id) as an interface handler sees it.
struct PointerEventData {
  int pointerId = -1;
  Vector2 position{0};       // pixels, origin at the lower left
  Vector2 delta{0};          // since the last frame
  Vector2 pressPosition{0};  // where the press began
  Vector2 scrollDelta{0};    // wheel notches this frame (the mouse only)
  bool dragging = false;
  SceneObject* target = nullptr;  // the object under the pointer (top-most raycast target)
};

}  // namespace platform
