#pragma once
#include "platform/Collider.h"

namespace platform {

namespace CollisionFlags {
enum : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
}

// An upright capsule moved by Move: it slides along what it meets instead of passing through,
// and others collide with it like a static collider. Disabled, it still moves, through
// everything. It never pushes bodies and has no gravity of its own.
class CharacterController : public Collider {
 public:
  float radius() const { return _radius; }
  void SetRadius(float r);
  float height() const { return _height; }
  void SetHeight(float h);
  // Kept between the capsule and what it touches.
  float skinWidth = 0.02f;
  // Surfaces up to this steep (degrees) count as ground.
  float slopeLimit = 45;

  // Moves by motion (world units); returns the CollisionFlags met on the way.
  unsigned Move(Vector3 motion);
  bool isGrounded() const { return (_flags & CollisionFlags::Below) != 0; }
  unsigned collisionFlags() const { return _flags; }
  // Of the last Move, per second of frame time.
  Vector3 velocity() const { return _velocity; }

  // Authored: "radius", "height", "center", "skinWidth", "slopeLimit".
  void Read(const ContentReader& r) override;
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  float InnerRadius(Vector3 scale) const override;

 private:
  void Scaled(Vector3 scale, float& radius, float& height) const;

  float _radius = 0.5f, _height = 2;
  unsigned _flags = CollisionFlags::None;
  Vector3 _velocity{0};
};

}  // namespace platform
