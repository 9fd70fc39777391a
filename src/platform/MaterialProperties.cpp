/*
 * Looks up named shader values and writes them to a program. Colours live in the vector map, so a
 * colour can be read back as a vector and the later write to a name wins.
 */
#include "platform/MaterialProperties.h"

#include "platform/Shader.h"

namespace platform {

Color MaterialProperties::GetColor(const std::string& name, Color fallback) const {
  auto it = _vectors.find(name);
  return it == _vectors.end() ? fallback : Color{it->second.x, it->second.y, it->second.z, it->second.w};
}

Vector4 MaterialProperties::GetVector(const std::string& name, Vector4 fallback) const {
  auto it = _vectors.find(name);
  return it == _vectors.end() ? fallback : it->second;
}

float MaterialProperties::GetFloat(const std::string& name, float fallback) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? fallback : it->second;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(const std::string& name) const {
  auto it = _textures.find(name);
  return it == _textures.end() ? nullptr : it->second;
}

// A texture stored as null still counts as present, although GetTexture answers null for it just
// as for an unknown name.
bool MaterialProperties::HasProperty(const std::string& name) const {
  return _vectors.count(name) || _floats.count(name) || _textures.count(name);
}

void MaterialProperties::Clear() {
  _vectors.clear();
  _floats.clear();
  _textures.clear();
}

void MaterialProperties::Apply(Shader& shader, int& nextUnit) const {
  for (auto& [name, v] : _vectors) shader.SetVector(name.c_str(), v);
  for (auto& [name, f] : _floats) shader.SetFloat(name.c_str(), f);
  for (auto& [name, t] : _textures) {
    // A skipped texture takes no unit and leaves the sampler as an earlier layer set it. Starting
    // at 1, two usable textures get units 1 and 2 and nextUnit ends at 3.
    if (!t || !shader.HasUniform(name.c_str())) continue;
    t->Bind(nextUnit);
    shader.SetInt(name.c_str(), nextUnit);
    ++nextUnit;
  }
}

}  // namespace platform
