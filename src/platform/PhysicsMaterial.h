#pragma once
#include <memory>

#include "platform/Json.h"

namespace platform {

// How two touching colliders' values are combined. When the two sides ask for different
// rules, the later rule in this list wins.
enum class PhysicsCombine { Average, Minimum, Multiply, Maximum };

// Surface values of a collider: friction (0 slides freely) and bounciness (0 no bounce, 1 keeps
// all the speed along the contact normal).
class PhysicsMaterial {
 public:
  float friction = 0.6f;
  float bounciness = 0;
  PhysicsCombine frictionCombine = PhysicsCombine::Average;
  PhysicsCombine bounceCombine = PhysicsCombine::Average;

  static float Combine(float a, PhysicsCombine ruleA, float b, PhysicsCombine ruleB);
  static float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b);
  static float CombinedBounciness(const PhysicsMaterial& a, const PhysicsMaterial& b);
  // The material every collider without one of its own uses.
  static const PhysicsMaterial& Default();

  // Authored as { "friction": 0.4, "bounciness": 0.6, "frictionCombine": "Minimum",
  // "bounceCombine": "Maximum" }; missing keys keep the defaults, bad values are logged.
  static std::shared_ptr<PhysicsMaterial> FromJson(const Json& j);
};

}  // namespace platform
