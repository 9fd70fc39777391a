/*
 * Connects an SDL window to the engine's Screen, Input and graphics context. The constructor
 * publishes the requested size and, unless headless or without graphics, tries to open a window;
 * _window is set only when every step has succeeded, and the frame methods and destructor test it.
 * BeginFrame drains the SDL queue into Input before Input starts its own frame, and EndFrame
 * presents the picture. Positions from SDL, which run from the top left, are turned into pixels
 * from the lower left on the way in.
 */
#include "platform/WindowService.h"

#include <SDL.h>

#include <string>

#include "platform/Engine.h"
#include "platform/GraphicsContext.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace platform {

namespace {
SDL_Window* Win(void* w) { return static_cast<SDL_Window*>(w); }

// Letters, digits and function keys are mapped by their distance from the first of the run, so 'c'
// becomes KeyCode::A + 2. This needs those KeyCode values to be consecutive, as SDL's are. Keys
// without a counterpart give None, which Pump drops.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

// SDL numbers the buttons left, middle, right, while Input is given left 0, right 1, middle 2.
// Other buttons give -1 and are ignored by Pump.
int MouseButton(Uint8 b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; }
}  // namespace

WindowService::WindowService(Engine& engine) {
  const EngineOptions& o = engine.options();
  // Set before any window exists, so Screen has a size even when the window is not wanted or
  // cannot be opened.
  Screen::Set(o.width, o.height, 96);
  if (o.headless || !o.graphics) return;
  if (!Open(engine)) Log::Warning("no window: drawing off-screen instead");
}

WindowService::~WindowService() {
  if (!_window) return;
  // The graphics context lets go of the window before the window is destroyed.
  GraphicsContext::DetachWindow();
  SDL_DestroyWindow(Win(_window));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Returns false on failure after undoing the steps already taken, leaving _window null; the
// constructor then carries on without a window.
bool WindowService::Open(Engine& engine) {
  // Touches stay touches and the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("window system unavailable: ") + SDL_GetError());
    return false;
  }
  // SDL applies these attributes when the window and context are created, so they must come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  const EngineOptions& o = engine.options();
  SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    Log::Error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  if (!GraphicsContext::AttachWindow(w)) {
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // UpdateScreen below reads _window, so it has to be stored first.
  _window = w;
  SDL_StartTextInput();
  UpdateScreen();
  return true;
}

void WindowService::UpdateScreen() {
  int w = 0, h = 0;
  // On high-density displays the drawable is larger than the window's own units. Screen takes the
  // drawable size, and the window size is kept so that Pump can scale mouse positions.
  SDL_GL_GetDrawableSize(Win(_window), &w, &h);
  SDL_GetWindowSize(Win(_window), &_windowWidth, &_windowHeight);
  float dpi = 96;
  int display = SDL_GetWindowDisplayIndex(Win(_window));
  float ddpi = 0;
  // 96 stays in use when the display is unknown or reports no usable density.
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) dpi = ddpi;
  if (w != Screen::width() || h != Screen::height() || dpi != Screen::dpi()) Screen::Set(w, h, dpi);
}

void WindowService::Pump(Engine& engine) {
  // Pixels per window unit: a 1600 x 1200 drawable in an 800 x 600 window gives 2 and 2, so a
  // mouse at (100, 50) lands on (200, 1200 - 100) = (200, 1100). A window size of zero falls back
  // to 1 to avoid dividing by it.
  float sx = _windowWidth > 0 ? static_cast<float>(Screen::width()) / _windowWidth : 1;
  float sy = _windowHeight > 0 ? static_cast<float>(Screen::height()) / _windowHeight : 1;
  auto pixel = [&](int x, int y) {
    return Vector2(x * sx, static_cast<float>(Screen::height()) - y * sy);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: engine.Quit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine.Quit();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreen();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // Input sees only real presses and releases. Repeated characters from a held key still
        // arrive as SDL_TEXTINPUT.
        if (e.key.repeat) break;
        if (KeyCode k = MapKey(e.key.keysym.sym); k != KeyCode::None) Input::PressKey(k, e.type == SDL_KEYDOWN);
        break;
      case SDL_MOUSEMOTION: Input::MoveMouse(pixel(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (int b = MouseButton(e.button.button); b >= 0) {
          // The position goes first, so the press is registered where the click happened.
          Input::MoveMouse(pixel(e.button.x, e.button.y));
          Input::PressMouse(b, e.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
      case SDL_MOUSEWHEEL: {
        // SDL marks the deltas as flipped under natural scrolling; negating them gives the same
        // sign in both modes.
        float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::ScrollMouse(Vector2(e.wheel.x, e.wheel.y) * flip);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window from the top left, so no unit
        // scaling is needed: y = 0.25 on a 1200 pixel screen becomes 0.75 * 1200 = 900.
        Vector2 p(e.tfinger.x * Screen::width(), (1 - e.tfinger.y) * Screen::height());
        Input::TouchEvent(static_cast<int>(e.tfinger.fingerId), p, e.type == SDL_FINGERDOWN, e.type == SDL_FINGERUP);
        break;
      }
      case SDL_TEXTINPUT: Input::TypeText(e.text.text); break;
      default: break;
    }
  }
}

void WindowService::BeginFrame(Engine& engine) {
  if (_window) Pump(engine);
  // Runs with or without a window, and after Pump, so this frame's events are already in Input.
  Input::BeginFrame(Time::unscaledDeltaTime());
}

void WindowService::EndFrame(Engine&) {
  if (_window) GraphicsContext::SwapWindow();
}

}  // namespace platform
