/*
 * Describes a sphere or capsule in world space for cloths to collide with, and keeps it registered
 * with its scene's PhysicsWorld while enabled. Cloth calls Segment in each step and works out the
 * movement itself.
 */
#include "platform/ClothCollider.h"

#include "platform/ContentReader.h"
#include "platform/PhysicsWorld.h"

namespace platform {

ClothCollider::~ClothCollider() {
  if (PhysicsWorld* w = world()) w->Remove(*this);
}

PhysicsWorld* ClothCollider::world() const { return _worldAlive.expired() ? nullptr : _world; }

void ClothCollider::SetWorld(PhysicsWorld* w) {
  _world = w;
  _worldAlive = w ? w->aliveToken() : std::weak_ptr<const void>();
}

void ClothCollider::OnEnable() {
  if (Scene* s = object().scene()) PhysicsWorld::For(*s).Add(*this);
}

void ClothCollider::OnDisable() {
  if (PhysicsWorld* w = world()) w->Remove(*this);
}

void ClothCollider::Segment(Vector3& a, Vector3& b, float& r) const {
  Vector3 scale = glm::abs(transform().lossyScale());
  int axis = std::clamp(direction, 0, 2);
  // A capsule's radius follows the larger scale across its axis; a sphere's follows the largest of
  // the three.
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float scaledRadius = radius * (height > 0 ? across : std::max({scale.x, scale.y, scale.z}));
  // Height includes the round ends: height 2 and radius 0.5 at scale 1 give half 0.5. A height
  // below the diameter collapses to a point.
  float half = std::max(height * scale[axis] * 0.5f - scaledRadius, 0.0f);
  Vector3 along(0);
  along[axis] = 1;
  Vector3 c = transform().TransformPoint(center);
  Vector3 d = transform().TransformDirection(along) * half;
  a = c - d;
  b = c + d;
  r = scaledRadius + std::max(thickness, 0.0f);
}

void ClothCollider::Read(const ContentReader& r) {
  r.Get("center", center);
  r.Get("radius", radius);
  r.Get("height", height);
  r.Get("direction", direction);
  r.Get("thickness", thickness);
}

}  // namespace platform
