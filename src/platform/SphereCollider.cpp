/*
 * Builds a Bullet sphere whose radius is the authored one times the largest scale axis, and
 * reports a changed radius through ShapeChanged.
 */
#include "platform/SphereCollider.h"

#include "platform/BulletConvert.h"
#include "platform/ContentReader.h"

namespace platform {

void SphereCollider::SetRadius(float r) {
  r = std::max(r, 0.0f);
  if (r == _radius) return;
  _radius = r;
  ShapeChanged();
}

float SphereCollider::InnerRadius(Vector3 scale) const {
  return _radius * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale) const {
  float r = InnerRadius(scale);
  // Written so that NaN also fails the test and yields no shape, like a radius of zero.
  if (!(r > 0)) return nullptr;
  return std::make_unique<btSphereShape>(r);
}

void SphereCollider::Read(const ContentReader& r) {
  Collider::Read(r);
  float radius = _radius;
  r.Get("radius", radius);
  SetRadius(radius);
}

}  // namespace platform
