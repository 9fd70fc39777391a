/*
 * Forwards scene lookups to the collider, which must not be null when they are called.
 */
#include "platform/Collision.h"

#include "platform/Collider.h"

namespace platform {

SceneObject& Collision::object() const { return collider->object(); }

Transform& Collision::transform() const { return collider->transform(); }

Transform& Collision::root() const { return collider->transform().root(); }

}  // namespace platform
