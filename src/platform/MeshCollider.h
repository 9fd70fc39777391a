#pragma once
#include <memory>

#include "platform/Collider.h"
#include "platform/Mesh.h"

namespace platform {

// The triangles of a mesh (the pitch, the stands), for static objects and kinematic bodies.
// Without a mesh of its own it takes its object's renderer's mesh when enabled.
class MeshCollider : public Collider {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<Mesh> m);

  // Authored: "mesh" (a primitive name), and the collider fields.
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale) const override;
  float InnerRadius(Vector3) const override { return 0; }
  bool staticOnly() const override { return true; }

 private:
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace platform
