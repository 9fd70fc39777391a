#include "platform/Time.h"

#include <algorithm>

namespace platform {

Time::State Time::_state;

void Time::Reset() { _state = State{}; }

void Time::BeginFrame(double realDelta) {
  // Long stalls (a breakpoint, a slow load) must not make the game jump ahead.
  double dt = std::min(realDelta, 1.0 / 3.0);
  _state.realtime += realDelta;
  _state.unscaledDeltaTime = static_cast<float>(dt);
  _state.unscaledTime += dt;
  _state.deltaTime = static_cast<float>(dt * _state.timeScale);
  _state.frameDeltaTime = _state.deltaTime;
  _state.time += _state.deltaTime;
  ++_state.frameCount;
}

void Time::BeginFixedStep() {
  _state.inFixedStep = true;
  _state.deltaTime = _state.fixedDeltaTime;
}

void Time::EndFixedStep() {
  _state.inFixedStep = false;
  _state.deltaTime = _state.frameDeltaTime;
}

}  // namespace platform
