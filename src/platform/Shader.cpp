/*
 * Turns GLSL source strings and lists of defines into linked GL programs and sets uniforms on
 * them. Use is the way in: it compiles through Compile and CompileStage when there is no program
 * for the present context generation, then makes the program current. The setters go through
 * Location's cache and write to whichever program is current, so Use must come before them. Find
 * hands out the shared built-in shaders, while Variant and ShadowCaster derive further shaders
 * from one shader's sources, each with a program of its own.
 */
#include "platform/Shader.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

#include "platform/GraphicsContext.h"
#include "platform/Log.h"
#include "platform/ShaderSources.h"

namespace platform {

namespace {
// Returns a shader object the caller must delete, or 0 with error holding the shader's name, the
// stage and the driver's log.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name, std::string& error) {
  GLuint s = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    glGetShaderInfoLog(s, sizeof log - 1, nullptr, log);
    error = name + (stage == GL_VERTEX_SHADER ? " vertex: " : " fragment: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

// Makes no GL call, so a shader can be created before there is a context.
Shader::Shader(std::string name, std::string vertex, std::string fragment, std::vector<std::string> defines)
    : _name(std::move(name)), _vertex(std::move(vertex)), _fragment(std::move(fragment)), _defines(std::move(defines)) {}

Shader::~Shader() {
  // Program ids belong to the context that made them; in a later generation the same number could
  // name another object, so it is left alone.
  if (_program && _generation == GraphicsContext::generation() && GraphicsContext::current())
    glDeleteProgram(_program);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  // Holds a reference to each shader found, so callers asking for one name share one compiled
  // program. Unknown names are not stored and are logged at each request.
  static std::map<std::string, std::shared_ptr<Shader>> shaders;
  auto it = shaders.find(name);
  if (it != shaders.end()) return it->second;
  std::shared_ptr<Shader> s;
  if (name == "Lit")
    s = std::make_shared<Shader>(name, ShaderSources::meshVertex, ShaderSources::meshFragment,
                                 std::vector<std::string>{"LIT", "SHADOWS"});
  else if (name == "Kit")
    s = std::make_shared<Shader>(name, ShaderSources::meshVertex, ShaderSources::meshFragment,
                                 std::vector<std::string>{"LIT", "SHADOWS", "KIT"});
  else if (name == "KitUnlit")
    s = std::make_shared<Shader>(name, ShaderSources::meshVertex, ShaderSources::meshFragment,
                                 std::vector<std::string>{"KIT"});
  else if (name == "Unlit")
    s = std::make_shared<Shader>(name, ShaderSources::meshVertex, ShaderSources::meshFragment);
  else if (name == "UI")
    s = std::make_shared<Shader>(name, ShaderSources::uiVertex, ShaderSources::uiFragment);
  else if (name == "Blit")
    s = std::make_shared<Shader>(name, ShaderSources::blitVertex, ShaderSources::blitFragment);
  if (!s) {
    Log::Error("unknown shader \"" + name + "\"");
    return nullptr;
  }
  shaders[name] = s;
  return s;
}

// The map entry starts as null and is filled on the first request. The returned reference stays
// good as more variants are added, because std::map does not move its entries. "Lit" asked for
// "SKINNED" gives "Lit+SKINNED" with LIT, SHADOWS and SKINNED.
const std::shared_ptr<Shader>& Shader::Variant(const std::string& define) {
  auto& v = _variants[define];
  if (!v) {
    auto defines = _defines;
    defines.push_back(define);
    v = std::make_shared<Shader>(_name + "+" + define, _vertex, _fragment, std::move(defines));
  }
  return v;
}

// This shader owns the caster, so the reference must not outlive it.
Shader& Shader::ShadowCaster() {
  if (!_caster) {
    std::vector<std::string> defines = _defines;
    defines.push_back("SHADOW_CASTER");
    _caster = std::make_unique<Shader>(_name + " shadow caster", _vertex, ShaderSources::shadowCasterFragment, defines);
  }
  return *_caster;
}

bool Shader::Compile() {
  // GLSL ES wants the version line before anything else, so the header goes in front of every
  // source.
  std::string header = "#version 300 es\nprecision highp float;\n";
  for (auto& d : _defines) header += "#define " + d + " 1\n";
  std::string error;
  bool skinned = std::find(_defines.begin(), _defines.end(), "SKINNED") != _defines.end();
  // The skinning source comes before the mesh source because GLSL needs SkinVertex declared before
  // main calls it.
  std::string vertex = header + (skinned ? ShaderSources::skinningVertex : "") + _vertex;
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex, _name, error);
  GLuint fs = vs ? CompileStage(GL_FRAGMENT_SHADER, header + _fragment, _name, error) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    Log::Error("shader " + error);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Slots take effect at linking, so they are bound before glLinkProgram. Binding a name the
  // source does not declare, such as aBoneIndices without SKINNED, is harmless.
  glBindAttribLocation(p, Position, "aPosition");
  glBindAttribLocation(p, Normal, "aNormal");
  glBindAttribLocation(p, TexCoord, "aTexCoord");
  glBindAttribLocation(p, VertexColor, "aColor");
  glBindAttribLocation(p, Local, "aLocal");
  glBindAttribLocation(p, Shape, "aShape");
  glBindAttribLocation(p, BoneIndices, "aBoneIndices");
  glBindAttribLocation(p, BoneWeights, "aBoneWeights");
  glLinkProgram(p);
  // The linked program no longer needs the stage objects; GL frees them once they are detached or
  // the program goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {0};
    glGetProgramInfoLog(p, sizeof log - 1, nullptr, log);
    Log::Error("shader " + _name + " does not link: " + log);
    glDeleteProgram(p);
    return false;
  }
  _program = p;
  _generation = GraphicsContext::generation();
  // Locations hold for one linked program only, so those of an earlier one are dropped.
  _locations.clear();
  return true;
}

bool Shader::Use() {
  if (!GraphicsContext::current()) return false;
  if (!_program || _generation != GraphicsContext::generation()) {
    _program = 0;
    // A failure is remembered, so a broken shader is not compiled and logged again at every draw.
    if (_failed) return false;
    if (!Compile()) {
      _failed = true;
      return false;
    }
  }
  glUseProgram(_program);
  return true;
}

int Shader::Location(const char* uniform) {
  auto it = _locations.find(uniform);
  if (it != _locations.end()) return it->second;
  int loc = glGetUniformLocation(_program, uniform);
  // A missing uniform is cached too, as -1, so GL is asked only once per name.
  _locations[uniform] = loc;
  return loc;
}

// False until a program exists, so call Use first.
bool Shader::HasUniform(const char* uniform) { return _program && Location(uniform) >= 0; }

void Shader::SetMatrix(const char* uniform, const Matrix4& m) {
  if (int l = Location(uniform); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(m));
}
void Shader::SetVector(const char* uniform, const Vector4& v) {
  if (int l = Location(uniform); l >= 0) glUniform4f(l, v.x, v.y, v.z, v.w);
}
void Shader::SetVector3(const char* uniform, const Vector3& v) {
  if (int l = Location(uniform); l >= 0) glUniform3f(l, v.x, v.y, v.z);
}
void Shader::SetFloat(const char* uniform, float v) {
  if (int l = Location(uniform); l >= 0) glUniform1f(l, v);
}
void Shader::SetInt(const char* uniform, int v) {
  if (int l = Location(uniform); l >= 0) glUniform1i(l, v);
}
void Shader::SetVectorArray(const char* uniform, const Vector4* values, int count) {
  // count is in vectors, not floats. With a count of 0 values is not read.
  if (int l = Location(uniform); l >= 0 && count > 0) glUniform4fv(l, count, glm::value_ptr(values[0]));
}

}  // namespace platform
