#pragma once
#include "platform/Collision.h"

namespace platform {

class Collider;

// A component that takes the contacts of the colliders on its object (and, on a body's own
// object, of every collider of that body). Calls come after each physics step: Enter on the
// first step two colliders touch, Stay on each later one, Exit on the first step they no longer
// do. A pair with a trigger in it gets the trigger calls instead. Colliders that are disabled
// or destroyed leave their pairs without an Exit.
class CollisionHandler {
 public:
  virtual ~CollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace platform
