/*
 * Holds a capsule's unscaled measures and turns them into a Bullet shape for a given scale. The
 * setters clamp their input and call ShapeChanged only when the stored value really changes.
 * CreateShape and InnerRadius both go through Scaled, so they agree on the radius.
 */
#include "platform/CapsuleCollider.h"

#include "platform/BulletConvert.h"
#include "platform/ContentReader.h"

namespace platform {

void CapsuleCollider::SetRadius(float r) {
  r = std::max(r, 0.0f);
  if (r == _radius) return;
  _radius = r;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
  h = std::max(h, 0.0f);
  if (h == _height) return;
  _height = h;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
  axis = std::clamp(axis, 0, 2);
  if (axis == _direction) return;
  _direction = axis;
  ShapeChanged();
}

void CapsuleCollider::Scaled(Vector3 scale, float& radius, float& height) const {
  float along = scale[_direction];
  // The larger scale of the two other axes sets the radius. Along y, a scale of (2, 1, 3) turns
  // radius 0.5 and height 2 into radius 1.5 and height 3, raised from 2 to fit both round ends.
  float across = std::max(scale[(_direction + 1) % 3], scale[(_direction + 2) % 3]);
  radius = _radius * across;
  height = std::max(_height * along, radius * 2);
}

float CapsuleCollider::InnerRadius(Vector3 scale) const {
  float r, h;
  Scaled(scale, r, h);
  return r;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale) const {
  float r, h;
  Scaled(scale, r, h);
  // Written this way round so that NaN, like zero, yields no shape.
  if (!(r > 0)) return nullptr;
  // Bullet's capsules take this distance, not the whole length: height 2 with radius 0.5 passes 1.
  float between = h - 2 * r;  // distance between the centres of the two ends
  if (_direction == X) return std::make_unique<btCapsuleShapeX>(r, between);
  if (_direction == Z) return std::make_unique<btCapsuleShapeZ>(r, between);
  return std::make_unique<btCapsuleShape>(r, between);
}

void CapsuleCollider::Read(const ContentReader& r) {
  Collider::Read(r);
  float radius = _radius, height = _height;
  int direction = _direction;
  r.Get("radius", radius);
  r.Get("height", height);
  r.Get("direction", direction);
  SetRadius(radius);
  SetHeight(height);
  SetDirection(direction);
}

}  // namespace platform
