#pragma once
#include "platform/EngineService.h"

namespace platform {

class Engine;

// The game window (SDL2 with an OpenGL ES 3 context) and its events. Each frame it pumps the
// window's events into Input (keys, mouse and touches in pixels with the origin at the lower
// left, typed text), keeps Screen up to date and shows the drawn frame. Headless, or without
// graphics, there is no window: Screen is the options' size and injected input still takes
// effect each frame. Closing the window quits the engine.
class WindowService : public EngineService {
 public:
  explicit WindowService(Engine& engine);
  ~WindowService() override;
  WindowService(const WindowService&) = delete;
  WindowService& operator=(const WindowService&) = delete;

  bool hasWindow() const { return _window != nullptr; }
  void BeginFrame(Engine& engine) override;
  void EndFrame(Engine& engine) override;

 private:
  bool Open(Engine& engine);
  void Pump(Engine& engine);
  void UpdateScreen();

  void* _window = nullptr;
  int _windowWidth = 0, _windowHeight = 0;
};

}  // namespace platform
