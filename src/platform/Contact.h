#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point of a contact, seen from the collider that receives the call: the normal points
// from the other collider towards this one.
struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};
  float separation = 0;  // negative while the two overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// A contact between two colliders as one of them receives it. Delivered after the physics
// step, so the bodies' velocities are those after the contact was solved.
struct Contact {
  Collider* collider = nullptr;       // the other collider
  Collider* thisCollider = nullptr;
  Rigidbody* rigidbody = nullptr;     // the other collider's body, if it has one
  // This body's velocity minus the other's, both taken before the step: the speed of impact.
  Vector3 relativeVelocity{0};
  // The impulse the solver applied on this side during the step.
  Vector3 impulse{0};
  std::vector<ContactPoint> points;

  SceneObject& object() const;    // the other collider's object (its name, layer)
  Transform& transform() const;
  Transform& root() const;        // the top of the other object's hierarchy
};

}  // namespace platform
