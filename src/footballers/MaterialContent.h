#pragma once
#include <memory>
#include <string>

#include "platform/Json.h"

namespace platform {
class Material;
}

// Materials written in content: { "name", "shader" (default "Lit"), "color", "texture" (a
// content image for "_MainTex"), "textures": { property: path }, "colors": { property: hex or
// [r, g, b, a] }, "floats": { property: number } }.
class MaterialContent {
 public:
  // Null (logged with what) when the value is not such an object or names an unknown shader.
  static std::shared_ptr<platform::Material> Read(const platform::Json& value, const std::string& what);
};
