/*
 * Reaches the body and object through the hit's collider; a null collider gives null for both.
 */
#include "platform/RaycastHit.h"

#include "platform/Collider.h"

namespace platform {

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

SceneObject* RaycastHit::object() const { return collider ? &collider->object() : nullptr; }

}  // namespace platform
