#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace platform {

// A GLSL ES 3.00 program, compiled when first used. Vertex inputs are bound by name to fixed
// slots (see Attribute) so every mesh and batch feeds every shader the same way. Defines are
// prepended to both stages, so one source can serve variants (lighting, later shadows, skinning).
class Shader {
 public:
  enum Attribute : int {
    Position = 0, Normal = 1, TexCoord = 2, VertexColor = 3, Local = 4, Shape = 5, BoneIndices = 6, BoneWeights = 7
  };

  Shader(std::string name, std::string vertex, std::string fragment, std::vector<std::string> defines = {});
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // The built-in shaders: "Lit" (one directional light and ambient, with its shadows), "Kit"
  // (lit, a mask tinting the picture with four colours), "KitUnlit" (the same kit unlit, for
  // compositing kit pictures into render textures), "Unlit", "UI", "Blit".
  static std::shared_ptr<Shader> Find(const std::string& name);
  // The same vertex stage (with its defines, so skinned meshes stay skinned) drawing depth only,
  // for the light's shadow map; made on first use.
  Shader& ShadowCaster();

  const std::string& name() const { return _name; }
  // The same sources with one more define ("SKINNED"), made once and kept with this shader.
  const std::shared_ptr<Shader>& Variant(const std::string& define);
  // Makes the program current; false (logged once) when it does not compile.
  bool Use();
  void SetMatrix(const char* uniform, const Matrix4& m);
  void SetVector(const char* uniform, const Vector4& v);
  void SetVector3(const char* uniform, const Vector3& v);
  void SetColor(const char* uniform, const Color& c) { SetVector(uniform, {c.r, c.g, c.b, c.a}); }
  void SetFloat(const char* uniform, float v);
  void SetInt(const char* uniform, int v);
  void SetVectorArray(const char* uniform, const Vector4* values, int count);
  bool HasUniform(const char* uniform);

 private:
  int Location(const char* uniform);
  bool Compile();

  std::string _name, _vertex, _fragment;
  std::vector<std::string> _defines;
  std::unique_ptr<Shader> _caster;
  unsigned _program = 0;
  unsigned _generation = 0;
  bool _failed = false;
  std::map<std::string, int> _locations;
  std::map<std::string, std::shared_ptr<Shader>> _variants;
};

}  // namespace platform
