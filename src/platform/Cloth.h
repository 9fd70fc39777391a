#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Mesh.h"

namespace platform {

class ClothCollider;
class PhysicsWorld;

// A cloth over its object's renderer mesh (a goal net; the renderer and its mesh come first):
// vertices at the same place become one particle, triangle edges keep their length, pinned
// vertices stay where the object puts them, and the world's ClothColliders push it. Simulated
// in world space each physics step while the component is enabled; disabled, it keeps its shape
// and costs nothing, so its solver can run in bursts. The renderer draws a copy of the mesh
// that follows the particles.
class Cloth : public Component {
 public:
  Cloth();
  ~Cloth() override;

  float mass = 1;                  // of the whole cloth, kg
  float stretchingStiffness = 1;   // 0 to 1
  float bendingStiffness = 0;      // 0 to 1; 0 folds freely, like a net
  float damping = 0.05f;           // share of velocity lost per step, 0 to 1
  bool useGravity = true;
  int iterations = 2;              // solver passes per substep: more is stiffer and dearer

  int substeps() const { return _substeps; }
  void SetSubsteps(int n);
  const std::vector<int>& pinnedVertices() const { return _pinned; }
  // Mesh vertex indices held in place. The cloth is built again from the mesh's rest shape.
  void SetPinnedVertices(std::vector<int> vertices);

  // Stops every particle where it is (forces and velocities to zero).
  void ResetForces();
  // Back to the mesh's own shape, at rest.
  void ResetPose();
  // The particle of a mesh vertex, world space; the object's transform of the vertex before
  // the cloth is built.
  Vector3 VertexPosition(int vertex) const;
  Vector3 VertexVelocity(int vertex) const;
  size_t particleCount() const;

  // Authored: "mass", "stretchingStiffness", "bendingStiffness", "damping", "useGravity",
  // "substeps", "iterations", "pinned" (vertex indices).
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // World side: one physics step.
  void Step(float dt, const std::vector<ClothCollider*>& colliders);
  PhysicsWorld* world() const;
  void SetWorld(PhysicsWorld* w);

 private:
  struct Impl;
  bool Build();
  void UpdateMesh();

  std::unique_ptr<Impl> _impl;
  std::shared_ptr<Mesh> _mesh;
  std::vector<int> _pinned;
  int _substeps = 1;
  PhysicsWorld* _world = nullptr;
  std::weak_ptr<const void> _worldAlive;
};

}  // namespace platform
