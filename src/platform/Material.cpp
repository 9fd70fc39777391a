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

bool Material::Use(const MaterialProperties* overrides) const {
  if (!_shader || !_shader->Use()) return false;
  _shader->SetColor("_Color", Color::White());
  _shader->SetVector("_MainTex_ST", {1, 1, 0, 0});
  Texture::White()->Bind(0);
  _shader->SetInt("_MainTex", 0);
  int unit = 1;
  if (_shader->HasUniform("_MaskTex")) {
    ClearTexture()->Bind(unit);
    _shader->SetInt("_MaskTex", unit++);
  }
  _properties.Apply(*_shader, unit);
  if (overrides) overrides->Apply(*_shader, unit);
  return true;
}

}  // namespace platform
