#pragma once
#include "platform/Engine.h"

// A headless engine drawing off-screen frames of the given size at a fixed step, without audio
// or splash.
inline platform::EngineOptions RenderOptions(int width = 320, int height = 180, double frameTime = 0.1) {
  platform::EngineOptions o;
  o.headless = true;
  o.audio = false;
  o.splash = false;
  o.width = width;
  o.height = height;
  o.fixedFrameTime = frameTime;
  return o;
}
