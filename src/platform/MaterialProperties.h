#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace platform {

class Shader;

// Named shader values: colours and vectors, floats and textures. Materials hold one set; a
// renderer's own overrides (property blocks) are another set applied after the material's.
class MaterialProperties {
 public:
  void SetColor(const std::string& name, Color c) { _vectors[name] = {c.r, c.g, c.b, c.a}; }
  Color GetColor(const std::string& name, Color fallback = Color::White()) const;
  void SetVector(const std::string& name, Vector4 v) { _vectors[name] = v; }
  Vector4 GetVector(const std::string& name, Vector4 fallback = Vector4(0)) const;
  void SetFloat(const std::string& name, float v) { _floats[name] = v; }
  float GetFloat(const std::string& name, float fallback = 0) const;
  void SetTexture(const std::string& name, std::shared_ptr<Texture> t) { _textures[name] = std::move(t); }
  std::shared_ptr<Texture> GetTexture(const std::string& name) const;
  bool HasProperty(const std::string& name) const;
  void Clear();
  bool empty() const { return _vectors.empty() && _floats.empty() && _textures.empty(); }

  // Sets every value on the current program; textures take units from nextUnit on.
  void Apply(Shader& shader, int& nextUnit) const;

 private:
  std::map<std::string, Vector4> _vectors;
  std::map<std::string, float> _floats;
  std::map<std::string, std::shared_ptr<Texture>> _textures;
};

}  // namespace platform
