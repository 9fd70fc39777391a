/*
 * Binds a material by writing uniforms in layers, so a name that a later layer leaves unset keeps
 * the earlier value.
 */
#include "platform/Material.h"

namespace platform {

namespace {
// An unset kit mask tints nothing.
const std::shared_ptr<Texture>& ClearTexture() {
  static const std::shared_ptr<Texture> clear = Texture::FromPixels(1, 1, {0, 0, 0, 0});
  return clear;
}
}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {}

bool Material::Use(const MaterialProperties* overrides, Shader* variant) const {
  Shader* s = variant ? variant : _shader.get();
  if (!s || !s->Use()) return false;
  s->SetColor("_Color", Color::White());
  s->SetVector("_MainTex_ST", {1, 1, 0, 0});
  Texture::White()->Bind(0);
  s->SetInt("_MainTex", 0);
  int unit = 1;
  if (s->HasUniform("_MaskTex")) {
    ClearTexture()->Bind(unit);
    s->SetInt("_MaskTex", unit++);
  }
  // unit is passed by reference: it is 1 here, or 2 when the shader has _MaskTex, and the
  // overrides' textures continue after the material's.
  _properties.Apply(*s, unit);
  if (overrides) overrides->Apply(*s, unit);
  return true;
}

}  // namespace platform
