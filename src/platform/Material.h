#pragma once
#include <memory>
#include <string>

#include "platform/MaterialProperties.h"
#include "platform/Shader.h"

namespace platform {

// A shader with its values. "_Color" tints, "_MainTex" is the main texture (white when unset)
// with its scale and offset in "_MainTex_ST", "_MaskTex" the kit mask (none when unset); other
// names reach the shader as they are.
class Material {
 public:
  explicit Material(std::shared_ptr<Shader> shader = Shader::Find("Lit"));
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  const std::shared_ptr<Shader>& shader() const { return _shader; }
  void SetShader(std::shared_ptr<Shader> s) { _shader = std::move(s); }
  std::string name;

  Color color() const { return _properties.GetColor("_Color"); }
  void SetColor(Color c) { _properties.SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return _properties.GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { _properties.SetTexture("_MainTex", std::move(t)); }
  void SetTextureScaleOffset(Vector2 scale, Vector2 offset) {
    _properties.SetVector("_MainTex_ST", {scale.x, scale.y, offset.x, offset.y});
  }

  MaterialProperties& properties() { return _properties; }
  const MaterialProperties& properties() const { return _properties; }
  void SetColor(const std::string& n, Color c) { _properties.SetColor(n, c); }
  void SetFloat(const std::string& n, float v) { _properties.SetFloat(n, v); }
  void SetVector(const std::string& n, Vector4 v) { _properties.SetVector(n, v); }
  void SetTexture(const std::string& n, std::shared_ptr<Texture> t) { _properties.SetTexture(n, std::move(t)); }

  // Makes the shader current with the defaults, the material's values, then overrides. variant
  // stands in for the material's shader (its SKINNED variant, say).
  bool Use(const MaterialProperties* overrides = nullptr, Shader* variant = nullptr) const;

 private:
  std::shared_ptr<Shader> _shader;
  MaterialProperties _properties;
};

}  // namespace platform
