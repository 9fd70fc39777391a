#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Mesh.h"

namespace platform {

// Draws a mesh with a material at its object's transform, in every camera that can see its
// bounds.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  // Values that override the material's for this renderer only.
  MaterialProperties propertyBlock;
  bool castShadows = true;
  bool receiveShadows = true;

  // World-space box around the mesh as its object places it.
  Bounds bounds();
  // The mesh's own box is kept between calls: call after changing the mesh's positions in place.
  void RecalculateBounds() { _boundsMesh = nullptr; }

  // Enabled renderers on active objects.
  static const std::vector<MeshRenderer*>& all() { return Registry(); }
  // Start-up state again: nothing registered (while no engine runs).
  static void Reset() { Registry().clear(); }

  // Authored: "mesh" a primitive name, "shader", "color", "texture" (a content image),
  // "castShadows", "receiveShadows".
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Rendering side: draws with the given view-projection; lighting values are already set.
  void Draw(const Matrix4& viewProjection);
  // Rendering side: the mesh's depth as the light sees it, for the shadow map.
  void DrawShadowCaster(const Matrix4& lightViewProjection);

 private:
  static std::vector<MeshRenderer*>& Registry();
  const Mesh* _boundsMesh = nullptr;
  Bounds _localBounds;
};

}  // namespace platform
