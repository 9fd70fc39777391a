#pragma once
#include "platform/Collider.h"

namespace platform {

// A box of the given size about its centre, along its object's axes.
class BoxCollider : public Collider {
 public:
  Vector3 size() const { return _size; }
  void SetSize(Vector3 s);

  // Authored: "size", and the collider fields.
  void Read(const ContentReader& r) override;
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  float InnerRadius(Vector3 scale) const override;

 private:
  Vector3 _size{1};
};

}  // namespace platform
