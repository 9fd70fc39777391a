/*
 * Builds a material from its JSON description. Read settles the shader first, because a material
 * cannot be made without one, then applies the short forms for the main colour and texture, and
 * after them the named groups, so a group's entry for the same property is set last. A bad
 * property is logged and passed over while the rest still apply.
 */
#include "footballers/MaterialContent.h"

#include "platform/ContentReader.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Texture.h"

using namespace platform;

namespace {
void ReadTextures(const Json& list, Material& m, const std::string& what) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (!it->is_string()) {
      Log::Warning(what + ": the texture for " + it.key() + " is not a path");
      continue;
    }
    // A texture that fails to load leaves its property unset by this entry.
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

std::string Text(const Json& value, const char* key, const std::string& fallback, const std::string& what) {
  std::string out = fallback;
  // An absent key gives the fallback without a log line; only a value that is there and does not
  // convert is reported.
  if (const Json* v = JsonValue::Member(value, key); v && !JsonValue::To(*v, out))
    Log::Warning(what + ": " + key + " is not a text; \"" + fallback + "\" is kept");
  return out;
}

// The named values of key, or null (logged when it is there but no object).
const Json* Group(const Json& value, const char* key, const std::string& what) {
  // Absent and malformed both come back as null, so Read needs one test to skip the group.
  const Json* v = JsonValue::Member(value, key);
  if (v && !v->is_object()) {
    Log::Warning(what + ": " + key + " is not an object of named values");
    return nullptr;
  }
  return v;
}

void ReadFloats(const Json& list, Material& m, const std::string& what) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (float f = 0; JsonValue::To(*it, f)) m.SetFloat(it.key(), f);
    else Log::Warning(what + ": " + it.key() + " is not a number");
  }
}
}  // namespace

std::shared_ptr<Material> MaterialContent::Read(const Json& value, const std::string& what) {
  if (!value.is_object()) {
    Log::Warning(what + ": a material is an object");
    return nullptr;
  }
  std::string shaderName = Text(value, "shader", "Lit", what);
  auto shader = Shader::Find(shaderName);
  if (!shader) {
    Log::Warning(what + ": unknown shader \"" + shaderName + "\"");
    return nullptr;
  }
  auto m = std::make_shared<Material>(shader);
  m->name = Text(value, "name", "", what);
  // The single value is wrapped as an object with one entry, so it passes through the same checks
  // and messages as a group. The temporary lives until the call returns.
  if (const Json* color = JsonValue::Member(value, "color")) ReadColors(Json{{"_Color", *color}}, *m, what);
  if (const Json* texture = JsonValue::Member(value, "texture")) ReadTextures(Json{{"_MainTex", *texture}}, *m, what);
  if (const Json* textures = Group(value, "textures", what)) ReadTextures(*textures, *m, what);
  if (const Json* colors = Group(value, "colors", what)) ReadColors(*colors, *m, what);
  if (const Json* floats = Group(value, "floats", what)) ReadFloats(*floats, *m, what);
  return m;
}
