#pragma once
#include "platform/Math.h"
#include "platform/Weak.h"

namespace platform {
class Animator;
class Component;
}  // namespace platform
class SpriteAnimator;

// One renderer the culling registry tests by its own bounds, with what it pauses when hidden.
struct CullObject {
  bool isStatic = false;
  bool isAnimator = false;
  bool isSpriteAnimator = false;
  // Weak: a registered object may be destroyed before its scene ends.
  platform::Weak<platform::Component> renderer;
  platform::Weak<platform::Animator> animator;
  platform::Weak<SpriteAnimator> spriteAnimator;
  platform::Bounds staticBounds;
};
