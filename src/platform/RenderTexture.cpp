/*
 * Backs a texture with a framebuffer so that it can be drawn into, sampled and read back. Ensure
 * creates the GPU objects on first need and again once the texture handle is no longer valid;
 * binding and reading go through it. The colour texture passes to the base class by AdoptHandle,
 * while the framebuffer and depth buffer are released here.
 */
#include "platform/RenderTexture.h"

#include <GLES3/gl3.h>

#include "platform/GraphicsContext.h"
#include "platform/Log.h"

namespace platform {

RenderTexture::RenderTexture(int width, int height, bool depth) : Texture(width, height, false), _depth(depth) {
  filterMode = FilterMode::Bilinear;
}

RenderTexture::~RenderTexture() { DeleteTarget(); }

void RenderTexture::DeleteTarget() {
  // GL names mean something only in the context that made them, so without a valid one they are
  // just forgotten.
  if (GpuValid() && GraphicsContext::current()) {
    GLuint fb = _framebuffer, rb = _depthBuffer;
    if (fb) glDeleteFramebuffers(1, &fb);
    if (rb) glDeleteRenderbuffers(1, &rb);
  }
  _framebuffer = _depthBuffer = 0;
}

bool RenderTexture::Ensure() {
  if (!GraphicsContext::current()) return false;
  if (GpuValid() && _framebuffer) return true;
  _framebuffer = _depthBuffer = 0;
  GLuint tex = 0, fb = 0, rb = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &fb);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  if (_depth) {
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _width, _height);
    // One packed renderbuffer serves both depth and stencil.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, rb);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("render texture " + std::to_string(_width) + "x" + std::to_string(_height) + " is incomplete");
    glDeleteFramebuffers(1, &fb);
    glDeleteTextures(1, &tex);
    if (rb) glDeleteRenderbuffers(1, &rb);
    return false;
  }
  AdoptHandle(tex);
  _framebuffer = fb;
  _depthBuffer = rb;
  _dirty = false;
  return true;
}

bool RenderTexture::BindTarget() {
  if (!Ensure()) return false;
  BindFramebuffer(_framebuffer, _width, _height);
  return true;
}

void RenderTexture::BindFramebuffer(unsigned framebuffer, int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

// Needs four bytes per pixel in _pixels, so 64x64 fills 16384; rows arrive bottom first.
void RenderTexture::ReadPixels() {
  if (!Ensure()) return;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void RenderTexture::Bind(int unit) {
  // The unit is selected before Ensure, whose creation path binds a texture and would otherwise
  // disturb whichever unit was active.
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!Ensure()) return;
  glBindTexture(GL_TEXTURE_2D, _handle);
  ApplySampling();
}

}  // namespace platform
