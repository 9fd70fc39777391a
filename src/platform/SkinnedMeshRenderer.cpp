/*
 * Skins a mesh on the GPU: bone transforms become a palette of world matrices, which a shader
 * receives along with the camera or light matrix. The first UpdateSkinning call in a frame builds
 * the palette, and later draws in that frame, shadow passes included, reuse it. SetSkinning
 * uploads the palette as it stands, so UpdateSkinning has to run before it, as both Draw and
 * DrawWith do. Enabled renderers are listed in a shared registry of plain pointers, so each must
 * leave it when disabled.
 */
#include "platform/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/ContentReader.h"
#include "platform/Frustum.h"
#include "platform/ShadowMap.h"
#include "platform/Log.h"
#include "platform/QualitySettings.h"
#include "platform/RenderSettings.h"
#include "platform/Time.h"

namespace platform {

std::vector<SkinnedMeshRenderer*>& SkinnedMeshRenderer::Registry() {
  static std::vector<SkinnedMeshRenderer*> renderers;
  return renderers;
}

// The quality level's weights are the project's quality setting, so that the settings panel
// reaches every skinned body.
SkinnedMeshRenderer::SkinWeights SkinnedMeshRenderer::qualitySkinWeights() {
  // The cast goes by number, so both enums must keep the same values for the same settings.
  return static_cast<SkinWeights>(static_cast<int>(QualitySettings::skinWeights()));
}

void SkinnedMeshRenderer::SetQualitySkinWeights(SkinWeights weights) {
  // Auto cannot be the setting that Auto itself looks up: bonesPerVertex would then hand the
  // shader 0 bones.
  if (weights == SkinWeights::Auto) weights = SkinWeights::FourBones;
  QualitySettings::SetSkinWeights(static_cast<QualitySettings::SkinWeights>(static_cast<int>(weights)));
}

void SkinnedMeshRenderer::OnEnable() { Registry().push_back(this); }

void SkinnedMeshRenderer::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void SkinnedMeshRenderer::Read(const ContentReader& r) {
  std::string name;
  r.Get("quality", name);
  // A missing or unknown name keeps the current quality; only the unknown one is logged.
  if (name == "Auto") quality = SkinWeights::Auto;
  else if (name == "OneBone") quality = SkinWeights::OneBone;
  else if (name == "TwoBones") quality = SkinWeights::TwoBones;
  else if (name == "FourBones") quality = SkinWeights::FourBones;
  else if (!name.empty()) Log::Warning("unknown skin quality \"" + name + "\" on " + this->name());
  r.Get("castShadows", castShadows);
  r.Get("receiveShadows", receiveShadows);
}

void SkinnedMeshRenderer::SetBones(const std::vector<Transform*>& bones) {
  _bones.clear();
  // A null transform still takes a slot, so the bones after it stay in step with their bind poses.
  for (Transform* t : bones) _bones.emplace_back(t ? &t->object() : nullptr);
  // Makes the next UpdateSkinning rebuild the palette even if it already ran this frame.
  _skinnedFrame = -1;
}

Transform* SkinnedMeshRenderer::bone(int index) const {
  if (index < 0 || index >= static_cast<int>(_bones.size())) return nullptr;
  SceneObject* o = _bones[index].get();
  return o ? &o->transform() : nullptr;
}

Transform* SkinnedMeshRenderer::rootBone() const {
  SceneObject* o = _rootBone.get();
  return o ? &o->transform() : bone(0);
}

int SkinnedMeshRenderer::bonesPerVertex() const {
  // The enum values are the bone counts themselves, so FourBones yields 4.
  return static_cast<int>(quality == SkinWeights::Auto ? qualitySkinWeights() : quality);
}

// A bone that is gone leaves its vertices where the renderer's own object holds them.
Matrix4 SkinnedMeshRenderer::BoneMatrix(int index) const {
  Transform* t = bone(index);
  const Matrix4& world = t ? t->localToWorldMatrix() : transform().localToWorldMatrix();
  // The bind pose acts first, taking a vertex from mesh space into the bone's space; the bone then
  // carries it to the world. The index must be below the mesh's bone count, as it is not checked
  // here.
  return world * mesh->bindposes[index];
}

// Merges the world boxes of the bones that move vertices. Without a mesh or any such bone, the
// result is a box of no size at the object's position.
Bounds SkinnedMeshRenderer::bounds() const {
  if (!mesh) return {transform().position(), Vector3(0)};
  const auto& boxes = mesh->boneBounds();
  // The palette serves only if made this frame with three rows for every box; otherwise the live
  // transforms are used.
  bool skinned = _skinnedFrame == Time::frameCount() && _palette.size() == boxes.size() * 3;
  Vector3 lo(1e30f), hi(-1e30f);
  for (int b = 0; b < mesh->boneCount() && b < static_cast<int>(boxes.size()); ++b) {
    if (!mesh->BoneMovesVertices(b)) continue;
    Matrix4 m = skinned ? PaletteMatrix(b) : BoneMatrix(b);
    Vector3 c(m * Vector4(boxes[b].center, 1));
    Matrix4 a = m;
    // Absolute axes turn the extents into world half sizes: extents of 1 turned 45 degrees about z
    // give 0.707 + 0.707 = 1.414 along x. The 0 in the next vector keeps the translation out.
    for (int i = 0; i < 3; ++i) a[i] = glm::abs(a[i]);
    Vector3 e(a * Vector4(boxes[b].extents, 0));
    lo = glm::min(lo, c - e);
    hi = glm::max(hi, c + e);
  }
  if (lo.x > hi.x) return {transform().position(), Vector3(0)};
  return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// Undoes the packing in UpdateSkinning; the identity start supplies the last row, 0 0 0 1.
Matrix4 SkinnedMeshRenderer::PaletteMatrix(int bone) const {
  Matrix4 m(1);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column) m[column][row] = _palette[bone * 3 + row][column];
  return m;
}

// Only Draw records the frame, so a shadow pass alone does not make the renderer visible.
bool SkinnedMeshRenderer::isVisible() const { return _visibleFrame >= Time::frameCount() - 1; }

const std::vector<Vector4>& SkinnedMeshRenderer::UpdateSkinning() {
  if (!mesh || _skinnedFrame == Time::frameCount()) return _palette;
  _skinnedFrame = Time::frameCount();
  int bones = std::min(mesh->boneCount(), SkinnedMesh::kMaxBones);
  _palette.resize(static_cast<size_t>(bones) * 3);
  for (int b = 0; b < bones; ++b) {
    Matrix4 m = BoneMatrix(b);
    // glm indexes by column first, so a row is gathered across the four columns and the
    // translation ends up in its fourth value.
    for (int row = 0; row < 3; ++row) _palette[b * 3 + row] = Vector4(m[0][row], m[1][row], m[2][row], m[3][row]);
  }
  return _palette;
}

void SkinnedMeshRenderer::SetSkinning(Shader& s, const Matrix4& viewProjection) const {
  // The palette already leads to world space, so the model matrices stay identity; the object's
  // own transform would otherwise be applied twice.
  s.SetMatrix("uModel", Matrix4(1));
  s.SetMatrix("uNormalMatrix", Matrix4(1));
  s.SetMatrix("uViewProjection", viewProjection);
  s.SetVectorArray("uBones", _palette.data(), static_cast<int>(_palette.size()));
  s.SetInt("uSkinBones", bonesPerVertex());
}

void SkinnedMeshRenderer::Draw(const Matrix4& viewProjection) {
  if (!mesh || materials.empty()) return;
  // Comes before the view test so that bounds() measures the pose about to be drawn.
  UpdateSkinning();
  if (!Frustum::FromMatrix(viewProjection).Intersects(bounds())) return;
  _visibleFrame = Time::frameCount();
  const MaterialProperties* overrides = propertyBlock.empty() ? nullptr : &propertyBlock;
  // Submeshes beyond the material list are not drawn, and surplus materials are ignored.
  size_t slots = std::min(materials.size(), mesh->submeshes.size());
  for (size_t i = 0; i < slots; ++i) {
    const auto& material = materials[i];
    if (!material || !material->shader()) continue;
    Shader& s = *material->shader()->Variant("SKINNED");
    if (!material->Use(overrides, &s)) continue;
    SetSkinning(s, viewProjection);
    RenderSettings::ApplyLighting(s);
    ShadowMap::Apply(s, receiveShadows);
    mesh->Draw(static_cast<int>(i));
  }
}

void SkinnedMeshRenderer::DrawShadowCaster(const Matrix4& lightViewProjection) {
  if (materials.empty() || !materials[0] || !materials[0]->shader()) return;
  DrawWith(materials[0]->shader()->ShadowCaster(), lightViewProjection);
}

void SkinnedMeshRenderer::DrawWith(Shader& shader, const Matrix4& viewProjection) {
  if (!mesh) return;
  UpdateSkinning();
  Shader& s = *shader.Variant("SKINNED");
  if (!s.Use()) return;
  SetSkinning(s, viewProjection);
  // Needs no material per slot and makes no view test, unlike Draw.
  for (size_t i = 0; i < mesh->submeshes.size(); ++i) mesh->Draw(static_cast<int>(i));
}

}  // namespace platform
