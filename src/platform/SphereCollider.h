#pragma once
#include "platform/Collider.h"

namespace platform {

// A sphere; scaled by the largest axis of its object's scale.
class SphereCollider : public Collider {
 public:
  float radius() const { return _radius; }
  void SetRadius(float r);

  // Authored: "radius", and the collider fields.
  void Read(const ContentReader& r) override;
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  float InnerRadius(Vector3 scale) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace platform
