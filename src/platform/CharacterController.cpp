/*
 * Moves an upright capsule by sweeping it through the physics world and sliding along what it
 * hits. Move sweeps, stops a skin width short, removes the part of the motion that points into the
 * surface and repeats with the rest. It then probes for ground, writes the position and derives
 * the velocity from the distance really covered. The flags and velocity keep the last Move's
 * result until the next one.
 */
#include "platform/CharacterController.h"

#include "platform/BulletConvert.h"
#include "platform/ContentReader.h"
#include "platform/PhysicsWorld.h"
#include "platform/Time.h"

namespace platform {

namespace {
constexpr int kSlides = 4;
}

void CharacterController::SetRadius(float r) {
  _radius = std::max(r, 0.0f);
  ShapeChanged();
}

void CharacterController::SetHeight(float h) {
  _height = std::max(h, 0.0f);
  ShapeChanged();
}

void CharacterController::Scaled(Vector3 scale, float& radius, float& height) const {
  radius = _radius * std::max(scale.x, scale.z);
  height = std::max(_height * scale.y, radius * 2);
}

float CharacterController::InnerRadius(Vector3 scale) const {
  float r, h;
  Scaled(scale, r, h);
  return r;
}

std::unique_ptr<btCollisionShape> CharacterController::CreateShape(Vector3 scale) const {
  float r, h;
  Scaled(scale, r, h);
  if (!(r > 0)) return nullptr;
  return std::make_unique<btCapsuleShape>(r, h - 2 * r);
}

unsigned CharacterController::Move(Vector3 motion) {
  Vector3 start = transform().position();
  PhysicsWorld* w = isActiveAndEnabled() ? world() : nullptr;
  Vector3 end = start + motion;
  _flags = CollisionFlags::None;
  if (w) {
    // Sweeps track the capsule's centre, not the object's position; the offset between them is
    // taken off again at the end.
    Vector3 offset = transform().TransformPoint(center()) - start;
    Vector3 at = start + offset;
    Vector3 remaining = motion;
    // The upward part of a unit normal at the steepest slope: at 45 degrees about 0.707, so a
    // normal with y of 0.8 is ground and one with 0.6 is a wall.
    float groundY = std::cos(slopeLimit * Deg2Rad);
    // Motion still left after the last slide is dropped, which bounds the work in tight corners.
    for (int i = 0; i < kSlides && glm::dot(remaining, remaining) > 1e-12f; ++i) {
      RaycastHit hit;
      if (!w->SweepCollider(*this, at, remaining, hit)) {
        at += remaining;
        break;
      }
      float length = glm::length(remaining);
      Vector3 dir = remaining / length;
      // The clamp stops a hit nearer than the skin width from moving the capsule backwards.
      at += dir * std::max(hit.distance - skinWidth, 0.0f);
      Vector3 n = hit.normal;
      unsigned side = n.y >= groundY ? CollisionFlags::Below : n.y <= -groundY ? CollisionFlags::Above : CollisionFlags::Sides;
      // Walls count as upright, so sliding along one never lifts or sinks the character.
      if (side == CollisionFlags::Sides) n = Vectors::Normalized(Vector3(n.x, 0, n.z));
      _flags |= side;
      // Motion (3, 0, 4) hitting a wall of normal (0, 0, -1) at distance 2.5 leaves (1.5, 0, 2);
      // the next line removes the part along the normal, leaving (1.5, 0, 0).
      remaining = dir * (length - hit.distance);
      remaining -= n * glm::dot(remaining, n);
    }
    // Standing on something counts as grounded even when the motion did not press into it.
    RaycastHit ground;
    // The probe reaches past the gap that skinWidth leaves above the floor: 0.05 down for a skin
    // of 0.02.
    if (!(_flags & CollisionFlags::Below) && w->SweepCollider(*this, at, Vector3(0, -2 * skinWidth - 0.01f, 0), ground) &&
        ground.normal.y >= groundY)
      _flags |= CollisionFlags::Below;
    end = at - offset;
  }
  transform().SetPosition(end);
  if (w) w->PlaceStatic(*this);
  float dt = Time::deltaTime();
  // A frame time of zero gives zero velocity instead of a division by zero.
  _velocity = dt > 0 ? (end - start) / dt : Vector3(0);
  return _flags;
}

void CharacterController::Read(const ContentReader& r) {
  Collider::Read(r);
  float radius = _radius, height = _height;
  r.Get("radius", radius);
  r.Get("height", height);
  r.Get("skinWidth", skinWidth);
  r.Get("slopeLimit", slopeLimit);
  SetRadius(radius);
  SetHeight(height);
}

}  // namespace platform
