/*
 * Keeps the list of enabled renderers and draws each one's mesh for the camera and shadow passes.
 * Enabling adds a renderer to the list and disabling removes it, so the list holds plain pointers
 * and owns nothing. Draw makes the material's program current before it sets matrices, lighting
 * and shadows, then issues the triangles.
 */
#include "platform/MeshRenderer.h"

#include <algorithm>

#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/RenderSettings.h"
#include "platform/ShadowMap.h"

namespace platform {

std::vector<MeshRenderer*>& MeshRenderer::Registry() {
  static std::vector<MeshRenderer*> renderers;
  return renderers;
}

void MeshRenderer::OnEnable() { Registry().push_back(this); }

void MeshRenderer::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void MeshRenderer::Read(const ContentReader& r) {
  std::string meshName, shaderName = "Lit", texture;
  r.Get("mesh", meshName);
  r.Get("shader", shaderName);
  r.Get("texture", texture);
  if (!meshName.empty()) {
    mesh = Mesh::Primitive(meshName);
    if (!mesh) Log::Warning("unknown mesh \"" + meshName + "\" on " + name());
  }
  auto shader = Shader::Find(shaderName);
  // Each renderer read from content gets a Material of its own, so recolouring one leaves the
  // others alone.
  material = std::make_shared<Material>(shader ? shader : Shader::Find("Lit"));
  r.Get("castShadows", castShadows);
  r.Get("receiveShadows", receiveShadows);
  Color c = Color::White();
  r.Get("color", c);
  material->SetColor(c);
  if (!texture.empty()) material->SetMainTexture(Texture::LoadContent(texture));
}

void MeshRenderer::Draw(const Matrix4& viewProjection) {
  if (!mesh || !material) return;
  const MaterialProperties* overrides = propertyBlock.empty() ? nullptr : &propertyBlock;
  // Use also fails when the material has no shader, so the dereference below needs no check of its
  // own.
  if (!material->Use(overrides)) return;
  Shader& s = *material->shader();
  const Matrix4& model = transform().localToWorldMatrix();
  s.SetMatrix("uModel", model);
  // The inverse transpose keeps normals perpendicular to surfaces under uneven scale: stretching x
  // by 2 halves a normal's x.
  s.SetMatrix("uNormalMatrix", glm::transpose(glm::inverse(model)));
  s.SetMatrix("uViewProjection", viewProjection);
  RenderSettings::ApplyLighting(s);
  ShadowMap::Apply(s, receiveShadows);
  mesh->Draw();
}

void MeshRenderer::DrawShadowCaster(const Matrix4& lightViewProjection) {
  if (!mesh || !material || !material->shader()) return;
  // The material's colours, textures and property block are not applied in this pass.
  Shader& s = material->shader()->ShadowCaster();
  if (!s.Use()) return;
  s.SetMatrix("uModel", transform().localToWorldMatrix());
  s.SetMatrix("uViewProjection", lightViewProjection);
  mesh->Draw();
}

Bounds MeshRenderer::bounds() {
  if (!mesh) return {transform().position(), Vector3(0)};
  // The cached box is keyed by the mesh's address, so assigning another mesh refreshes it but
  // moving vertices does not.
  if (_boundsMesh != mesh.get()) {
    _localBounds = mesh->bounds();
    _boundsMesh = mesh.get();
  }
  // The box of the transformed box: each world axis gathers the local extents it sees.
  const Matrix4& m = transform().localToWorldMatrix();
  Vector3 centre = Vector3(m * Vector4(_localBounds.center, 1));
  glm::mat3 a(m);
  Vector3 e = _localBounds.extents, extents(0);
  // Extents (1, 2, 3) turned 90 degrees about y become (3, 2, 1).
  for (int col = 0; col < 3; ++col) extents += glm::abs(a[col]) * e[col];
  return {centre, extents};
}

}  // namespace platform
