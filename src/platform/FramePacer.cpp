#include "platform/FramePacer.h"

#include <GLES3/gl3.h>

#include "platform/GraphicsContext.h"

namespace platform {

namespace {
// Long enough for any real frame; a driver that never signals does not hang the game.
constexpr GLuint64 kWaitNanoseconds = 2'000'000'000;
}  // namespace

FramePacer::~FramePacer() { Forget(); }

void FramePacer::Forget() {
  bool ours = _generation == GraphicsContext::generation() && GraphicsContext::current();
  for (void* f : _fences)
    if (ours) glDeleteSync(static_cast<GLsync>(f));
  _fences.clear();
}

void FramePacer::WaitForRoom() {
  if (!GraphicsContext::current()) return;
  // Fences of an earlier context are gone with it.
  if (_generation != GraphicsContext::generation()) {
    _fences.clear();
    _generation = GraphicsContext::generation();
  }
  while (static_cast<int>(_fences.size()) >= _framesAhead) {
    auto oldest = static_cast<GLsync>(_fences.front());
    glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
    glDeleteSync(oldest);
    _fences.pop_front();
  }
}

void FramePacer::MarkFrame() {
  if (!GraphicsContext::current() || _generation != GraphicsContext::generation()) return;
  if (GLsync f = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) _fences.push_back(f);
}

}  // namespace platform
