#pragma once
#include "platform/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;

// Where a ray met a collider.
struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;

  Rigidbody* rigidbody() const;
  SceneObject* object() const;
};

}  // namespace platform
