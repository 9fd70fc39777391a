#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/Mesh.h"

namespace platform {

// Draws a mesh with a material at its object's transform, in every camera.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  // Values that override the material's for this renderer only.
  MaterialProperties propertyBlock;

  // Enabled renderers on active objects.
  static const std::vector<MeshRenderer*>& all() { return Registry(); }

  // Authored: "mesh" a primitive name, "shader", "color", "texture" (a content image).
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Rendering side: draws with the given view-projection; lighting values are already set.
  void Draw(const Matrix4& viewProjection);

 private:
  static std::vector<MeshRenderer*>& Registry();
};

}  // namespace platform
