#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class PhysicsWorld;

// A sphere, or a capsule when height is set, that pushes the cloths of its world (a ball in a
// goal net). thickness widens it for the cloth only, so a fast ball meets the net early.
class ClothCollider : public Component {
 public:
  ~ClothCollider() override;

  Vector3 center{0};
  float radius = 0.5f;
  float height = 0;   // whole length along direction, ends included; 0 is a sphere
  int direction = 1;  // 0 x, 1 y, 2 z
  float thickness = 0;

  // The collider in world space: the segment between the centres of its ends (one point for
  // a sphere) and its radius, thickness included.
  void Segment(Vector3& a, Vector3& b, float& r) const;

  // Authored: "center", "radius", "height", "direction", "thickness".
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  PhysicsWorld* world() const;
  void SetWorld(PhysicsWorld* w);

 private:
  PhysicsWorld* _world = nullptr;
  std::weak_ptr<const void> _worldAlive;
};

}  // namespace platform
