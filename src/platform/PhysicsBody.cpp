#include "platform/PhysicsBody.h"

#include "platform/Collider.h"
#include "platform/SceneObject.h"

namespace platform {

PhysicsBody::~PhysicsBody() {
  // The object refers to the shape, the compound to its children.
  object.reset();
  shape.reset();
  childShapes.clear();
}

Collider* PhysicsBody::ColliderAt(int childIndex) const {
  if (colliders.empty()) return nullptr;
  if (!compound || childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) return colliders.front();
  return colliders[childIndex];
}

btTransform PhysicsBody::TargetPose() const {
  const Transform& t = poseObject.transform();
  if (kind == Kind::Rigid || colliders.empty()) return ToBt(t.position(), t.rotation());
  // Static and follower bodies sit at their collider's centre.
  return ToBt(t.TransformPoint(colliders.front()->center()), t.rotation());
}

}  // namespace platform
