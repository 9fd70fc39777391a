#pragma once

namespace platform {

// The process's one OpenGL ES 3 context: an off-screen one (no display needed) or one made for
// the game window. GPU objects remember the generation they were made in, so that objects of a
// context that is gone are made again instead of used or deleted.
class GraphicsContext {
 public:
  // Makes the off-screen context current, creating it on first use; false with a logged reason.
  static bool UseHeadless();
  // Makes a context for an SDL window current (the window's own drawable is framebuffer 0).
  static bool AttachWindow(void* sdlWindow);
  static void DetachWindow();
  static void SwapWindow();
  static bool current();
  static unsigned generation();
};

}  // namespace platform
