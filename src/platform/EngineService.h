#pragma once

namespace platform {

class Engine;

// A part of the engine with its own steps in the frame (window and input, physics, animation,
// audio, rendering). Services run in the order they were added.
class EngineService {
 public:
  virtual ~EngineService() = default;
  // Start of a frame, before any game code: window events, input.
  virtual void BeginFrame(Engine&) {}
  // After the game's fixed-step hooks, once per fixed step.
  virtual void FixedStep(Engine&) {}
  // After the frame hooks and routines, before the after-animation hooks.
  virtual void Animate(Engine&) {}
  // After all game code of the frame.
  virtual void Render(Engine&) {}
  virtual void EndFrame(Engine&) {}
};

}  // namespace platform
