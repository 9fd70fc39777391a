#pragma once
#include "platform/Input.h"
#include "platform/Math.h"

// The pointer position in screen pixels (origin at the lower left).
class InputX {
 public:
  static platform::Vector3 mousePosition() {
    platform::Vector2 p = platform::Input::mousePosition();
    return {p.x, p.y, 0};
  }
  static platform::Vector2 mousePosition2D() { return platform::Input::mousePosition(); }
};
