#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Material.h"
#include "platform/SkinnedMesh.h"
#include "platform/Weak.h"

namespace platform {

// Draws a skinned mesh posed by its bones' transforms, skinning on the GPU, with one material
// per submesh. Materials may be shared with other renderers (a model's instances share them);
// give a slot its own copy to change one renderer alone.
class SkinnedMeshRenderer : public Component {
 public:
  // Bone influences a vertex gets, heaviest first. Auto follows the quality setting.
  enum class SkinWeights { Auto = 0, OneBone = 1, TwoBones = 2, FourBones = 4 };

  std::shared_ptr<SkinnedMesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  // Values that override the materials' for this renderer only.
  MaterialProperties propertyBlock;
  SkinWeights quality = SkinWeights::Auto;
  bool castShadows = true;
  bool receiveShadows = true;

  // The quality setting for renderers that say Auto (four bones at start).
  static SkinWeights qualitySkinWeights();
  static void SetQualitySkinWeights(SkinWeights weights);
  // Enabled renderers on active objects.
  static const std::vector<SkinnedMeshRenderer*>& all() { return Registry(); }
  // Start-up state again: nothing registered (while no engine runs).
  static void Reset() { Registry().clear(); }

  // One transform per bind pose of the mesh, in its order.
  void SetBones(const std::vector<Transform*>& bones);
  int boneCount() const { return static_cast<int>(_bones.size()); }
  Transform* bone(int index) const;
  Transform* rootBone() const;
  void SetRootBone(Transform* bone) { _rootBone = bone ? &bone->object() : nullptr; }
  int bonesPerVertex() const;

  // The world box around the mesh in its current pose (once drawn in a frame: as drawn).
  Bounds bounds() const;
  // Drawn by a camera in this frame or the one before.
  bool isVisible() const;

  // The CPU side of skinning: each bone's mesh-to-world matrix as three rows (x, y, z) of
  // four floats. Made at most once a frame; Draw asks for it.
  const std::vector<Vector4>& UpdateSkinning();

  // Authored: "quality" ("Auto", "OneBone", "TwoBones", "FourBones").
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  // Rendering side: draws every submesh that has a material unless the pose is out of view.
  void Draw(const Matrix4& viewProjection);
  // Draws every submesh with the SKINNED variant of another shader (a shadow caster's, say),
  // whose other values the caller sets.
  void DrawWith(Shader& shader, const Matrix4& viewProjection);
  // Depth only, into the light's shadow map, with the shadow caster of the first material.
  void DrawShadowCaster(const Matrix4& lightViewProjection);

 private:
  static std::vector<SkinnedMeshRenderer*>& Registry();
  Matrix4 BoneMatrix(int index) const;
  Matrix4 PaletteMatrix(int bone) const;
  void SetSkinning(Shader& shader, const Matrix4& viewProjection) const;

  std::vector<Weak<SceneObject>> _bones;
  Weak<SceneObject> _rootBone;
  std::vector<Vector4> _palette;
  long _skinnedFrame = -1;
  long _visibleFrame = -10;
};

}  // namespace platform
