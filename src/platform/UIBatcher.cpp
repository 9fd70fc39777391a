/*
 * Batches interface triangles on the CPU and streams them to OpenGL ES. Begin opens a frame and
 * decides whether drawing is possible; Add appends vertices for as long as the texture and clip
 * state stay the same; Flush uploads and draws what has gathered, and End sends the last batch.
 * The pending floats, texture and clip form one unit, so they change together. When Begin finds no
 * usable context or shader, Add and Flush do nothing for that frame.
 */
#include "platform/UIBatcher.h"

#include <GLES3/gl3.h>

#include "platform/GraphicsContext.h"
#include "platform/Shader.h"

namespace platform {

namespace {
// Add's packing order and the attribute offsets in Begin must agree with this count: the groups
// start at 0, 3, 5, 9 and 11, and 11 + 4 = 15.
constexpr int kFloats = 15;  // position 3, uv 2, colour 4, local 2, shape 4
}

UIBatcher::UIBatcher() : _shader(Shader::Find("UI")) {}

UIBatcher::~UIBatcher() {
  // GL names mean something only in the context that made them. After a context change the same
  // numbers could belong to other objects, so they are dropped without a delete.
  if (_vao && _generation == GraphicsContext::generation() && GraphicsContext::current()) {
    GLuint vao = _vao, vbo = _vbo;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
  }
}

void UIBatcher::Begin(int width, int height) {
  _width = width;
  _height = height;
  _drawCalls = 0;
  _data.clear();
  _texture.reset();
  _clipped = false;
  _ready = GraphicsContext::current() && _shader && _shader->Use();
  if (!_ready) return;
  // Runs on the first usable frame and again after the graphics context has been replaced, since
  // the old names are not valid there.
  if (!_vao || _generation != GraphicsContext::generation()) {
    GLuint vao = 0, vbo = 0;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    _vao = vao;
    _vbo = vbo;
    _generation = GraphicsContext::generation();
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    GLsizei stride = kFloats * sizeof(float);
    auto attrib = [&](int slot, int count, int offset) {
      glEnableVertexAttribArray(slot);
      glVertexAttribPointer(slot, count, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(static_cast<uintptr_t>(offset * sizeof(float))));
    };
    // Each pointer call records the array buffer bound at that moment in the vertex array, so _vbo
    // has to be bound first.
    attrib(Shader::Position, 3, 0);
    attrib(Shader::TexCoord, 2, 3);
    attrib(Shader::VertexColor, 4, 5);
    attrib(Shader::Local, 2, 9);
    attrib(Shader::Shape, 4, 11);
    glBindVertexArray(0);
  }
  _shader->SetMatrix("uProjection", glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height),
                                               -10000.0f, 10000.0f));
  _shader->SetInt("uTexture", 0);
  // With no depth test, later triangles cover earlier ones, so the order of Add calls is the paint
  // order.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha uses a source factor of one so that blending keeps an opaque target opaque: 0.5 over 1
  // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UIBatcher::Add(const std::vector<UIVertex>& vertices, const std::shared_ptr<Texture>& texture, bool clipped,
                    Rect clip) {
  if (!_ready || vertices.empty()) return;
  // Rectangles are compared only when both batches are clipped; an unclipped call ignores what its
  // clip holds.
  bool sameClip = clipped == _clipped && (!clipped || clip == _clip);
  // Flush draws with the stored texture and clip, so it must run before they are overwritten
  // below.
  if (!_data.empty() && (texture != _texture || !sameClip)) Flush();
  _texture = texture ? texture : Texture::White();
  _clipped = clipped;
  _clip = clip;
  for (const UIVertex& v : vertices) {
    float f[kFloats] = {v.position.x, v.position.y, v.position.z, v.uv.x,    v.uv.y,    v.color.r, v.color.g, v.color.b,
                        v.color.a,    v.local.x,    v.local.y,    v.shape.x, v.shape.y, v.shape.z, v.shape.w};
    _data.insert(_data.end(), f, f + kFloats);
  }
}

void UIBatcher::Flush() {
  if (_data.empty() || !_ready) return;
  _shader->Use();
  _texture->Bind(0);
  if (_clipped) {
    glEnable(GL_SCISSOR_TEST);
    // glScissor rejects negative sizes, so an inverted rectangle is clamped to zero and draws
    // nothing.
    glScissor(static_cast<GLint>(std::floor(_clip.x)), static_cast<GLint>(std::floor(_clip.y)),
              static_cast<GLsizei>(std::ceil(std::max(_clip.width, 0.0f))),
              static_cast<GLsizei>(std::ceil(std::max(_clip.height, 0.0f))));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_data.size() * sizeof(float)), _data.data(), GL_STREAM_DRAW);
  // The draw count is in vertices: a quad's 90 floats make 90 / 15 = 6.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_data.size() / kFloats));
  glBindVertexArray(0);
  ++_drawCalls;
  _data.clear();
}

void UIBatcher::End() {
  Flush();
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace platform
