#pragma once
#include "platform/Collider.h"

namespace platform {

// A capsule: a cylinder with round ends along one of its object's axes. height is the whole
// length, ends included (never less than twice the radius).
class CapsuleCollider : public Collider {
 public:
  enum Axis { X = 0, Y = 1, Z = 2 };

  float radius() const { return _radius; }
  void SetRadius(float r);
  float height() const { return _height; }
  void SetHeight(float h);
  int direction() const { return _direction; }
  void SetDirection(int axis);

  // Authored: "radius", "height", "direction" (0 x, 1 y, 2 z), and the collider fields.
  void Read(const ContentReader& r) override;
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  float InnerRadius(Vector3 scale) const override;
  // Radius and whole height at a scale.
  void Scaled(Vector3 scale, float& radius, float& height) const;

 private:
  float _radius = 0.5f, _height = 2;
  int _direction = Y;
};

}  // namespace platform
