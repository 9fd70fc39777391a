/*
 * Turns a mesh into a Bullet triangle shape. The mesh comes from SetMesh, from authored content
 * or, failing both, from the object's renderer on enabling. CreateShape scales the vertices
 * itself, so a shape fits only the scale it was made with.
 */
#include "platform/MeshCollider.h"

#include "platform/BulletConvert.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"

namespace platform {

namespace {
// A triangle-mesh shape that owns its copy of the triangles.
class OwnedMeshShape : public btBvhTriangleMeshShape {
 public:
  // Bullet keeps just a pointer to the triangles, so the shape must own them. The base is
  // constructed before the member, so get() runs before the move empties the argument.
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
      : btBvhTriangleMeshShape(triangles.get(), true), _triangles(std::move(triangles)) {}

 private:
  std::unique_ptr<btTriangleMesh> _triangles;
};
}  // namespace

void MeshCollider::SetMesh(std::shared_ptr<Mesh> m) {
  _mesh = std::move(m);
  ShapeChanged();
}

void MeshCollider::OnEnable() {
  if (!_mesh)
    if (auto* r = GetComponent<MeshRenderer>()) _mesh = r->mesh;
  Collider::OnEnable();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(Vector3 scale) const {
  // Validation keeps every index read below within p.
  if (!_mesh || !_mesh->Validate()) return nullptr;
  const auto& p = _mesh->positions;
  const auto& idx = _mesh->indices;
  auto triangles = std::make_unique<btTriangleMesh>();
  int count = 0;
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    Vector3 a = p[idx[t]] * scale, b = p[idx[t + 1]] * scale, c = p[idx[t + 2]] * scale;
    // Tested after scaling, so triangles flattened by a zero scale are dropped too.
    if (glm::length(glm::cross(b - a, c - a)) < 1e-12f) continue;  // degenerate
    triangles->addTriangle(ToBt(a), ToBt(b), ToBt(c), true);
    ++count;
  }
  if (count == 0) {
    Log::Warning("mesh collider on " + name() + " has no triangles");
    return nullptr;
  }
  return std::make_unique<OwnedMeshShape>(std::move(triangles));
}

void MeshCollider::Read(const ContentReader& r) {
  Collider::Read(r);
  std::string meshName;
  r.Get("mesh", meshName);
  // Without a known name _mesh may stay null, and OnEnable then looks to the renderer.
  if (meshName.empty()) return;
  _mesh = Mesh::Primitive(meshName);
  if (!_mesh) Log::Warning("unknown mesh \"" + meshName + "\" on " + name());
}

}  // namespace platform
