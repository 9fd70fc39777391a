#include "footballers/MaterialContent.h"

#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Texture.h"

using namespace platform;

namespace {
void ReadTextures(const Json& list, Material& m, const std::string& what) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!it->is_string()) continue;
    auto t = Texture::LoadContent(it->get<std::string>());
    if (t)
      m.SetTexture(it.key(), t);
    else
      Log::Warning(what + ": no texture " + it->get<std::string>());
  }
}

void ReadColors(const Json& list, Material& m, const std::string& what) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    Color c;
    if (ContentReader::ParseColor(*it, c))
      m.SetColor(it.key(), c);
    else
      Log::Warning(what + ": bad colour for " + it.key());
  }
}

std::string Text(const Json& value, const char* key, const std::string& fallback) {
  return value.contains(key) && value[key].is_string() ? value[key].get<std::string>() : fallback;
}

void ReadFloats(const Json& list, Material& m) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->is_number()) m.SetFloat(it.key(), it->get<float>());
}
}  // namespace

std::shared_ptr<Material> MaterialContent::Read(const Json& value, const std::string& what) {
  if (!value.is_object()) {
    Log::Warning(what + ": a material is an object");
    return nullptr;
  }
  std::string shaderName = Text(value, "shader", "Lit");
  auto shader = Shader::Find(shaderName);
  if (!shader) {
    Log::Warning(what + ": unknown shader \"" + shaderName + "\"");
    return nullptr;
  }
  auto m = std::make_shared<Material>(shader);
  m->name = Text(value, "name", "");
  if (value.contains("color")) ReadColors(Json{{"_Color", value["color"]}}, *m, what);
  if (value.contains("texture")) ReadTextures(Json{{"_MainTex", value["texture"]}}, *m, what);
  if (value.contains("textures") && value["textures"].is_object()) ReadTextures(value["textures"], *m, what);
  if (value.contains("colors") && value["colors"].is_object()) ReadColors(value["colors"], *m, what);
  if (value.contains("floats") && value["floats"].is_object()) ReadFloats(value["floats"], *m);
  return m;
}
