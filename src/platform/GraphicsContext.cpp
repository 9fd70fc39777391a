/*
 * Keeps the off-screen and window contexts in one process-wide state, where a window context takes
 * precedence while it exists. Asking for the off-screen context drops the window's first, whereas
 * attaching a window leaves the off-screen one alive for later use. The generation rises when
 * either context is created and when a window context is deleted, so a number remembered across
 * such a change no longer matches.
 */
#include "platform/GraphicsContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <string>

#include "platform/Log.h"

namespace platform {

namespace {
struct State {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext headless = EGL_NO_CONTEXT;
  SDL_Window* window = nullptr;
  SDL_GLContext windowContext = nullptr;
  unsigned generation = 0;
  // Set on the first failed setup and not cleared, so later UseHeadless calls return false without
  // trying or logging again.
  bool headlessFailed = false;
};

State& S() {
  static State state;
  return state;
}

bool Fail(const std::string& why) {
  Log::Error("off-screen graphics unavailable: " + why);
  S().headlessFailed = true;
  return false;
}

bool CreateHeadless() {
  State& s = S();
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (!getPlatformDisplay) return Fail("no eglGetPlatformDisplayEXT");
  s.display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (s.display == EGL_NO_DISPLAY) return Fail("no surfaceless display");
  EGLint major = 0, minor = 0;
  if (!eglInitialize(s.display, &major, &minor)) return Fail("eglInitialize failed");
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return Fail("no OpenGL ES API");
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                  EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  // eglChooseConfig can succeed with no match, hence the count test. The second try drops the
  // pbuffer demand; if that fails too, a null config is passed, which works only where EGL allows
  // contexts without one.
  if (!eglChooseConfig(s.display, configAttribs, &config, 1, &count) || count == 0) {
    const EGLint anyAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_NONE};
    if (!eglChooseConfig(s.display, anyAttribs, &config, 1, &count) || count == 0) config = nullptr;
  }
  const EGLint contextAttribs[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  s.headless = eglCreateContext(s.display, config, EGL_NO_CONTEXT, contextAttribs);
  if (s.headless == EGL_NO_CONTEXT) return Fail("eglCreateContext failed");
  ++s.generation;
  return true;
}
}  // namespace

bool GraphicsContext::UseHeadless() {
  State& s = S();
  if (s.windowContext) DetachWindow();
  if (s.headless == EGL_NO_CONTEXT) {
    if (s.headlessFailed || !CreateHeadless()) return false;
  }
  // No surface is bound, so drawing needs a framebuffer object as its target.
  return eglMakeCurrent(s.display, EGL_NO_SURFACE, EGL_NO_SURFACE, s.headless) == EGL_TRUE;
}

bool GraphicsContext::AttachWindow(void* sdlWindow) {
  State& s = S();
  if (s.windowContext) DetachWindow();
  s.window = static_cast<SDL_Window*>(sdlWindow);
  s.windowContext = SDL_GL_CreateContext(s.window);
  if (!s.windowContext) {
    Log::Error(std::string("no OpenGL ES 3 context for the window: ") + SDL_GetError());
    s.window = nullptr;
    return false;
  }
  SDL_GL_MakeCurrent(s.window, s.windowContext);
  SDL_GL_SetSwapInterval(1);
  ++s.generation;
  return true;
}

void GraphicsContext::DetachWindow() {
  State& s = S();
  if (!s.windowContext) return;
  // Releases the context before deleting it, while the window pointer is still held.
  SDL_GL_MakeCurrent(s.window, nullptr);
  SDL_GL_DeleteContext(s.windowContext);
  s.windowContext = nullptr;
  s.window = nullptr;
  ++s.generation;
}

void GraphicsContext::SwapWindow() {
  if (S().windowContext) SDL_GL_SwapWindow(S().window);
}

bool GraphicsContext::current() {
  const State& s = S();
  if (s.windowContext) return true;
  // EGL tracks the current context per thread, so the off-screen answer depends on the calling
  // thread.
  return s.headless != EGL_NO_CONTEXT && eglGetCurrentContext() == s.headless;
}

unsigned GraphicsContext::generation() { return S().generation; }

}  // namespace platform
