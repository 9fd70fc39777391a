/*
 * Forwards scene lookups to the collider, which must not be null when they are called.
 */
#include "platform/Contact.h"

#include "platform/Collider.h"

namespace platform {

SceneObject& Contact::object() const { return collider->object(); }

Transform& Contact::transform() const { return collider->transform(); }

Transform& Contact::root() const { return collider->transform().root(); }

}  // namespace platform
