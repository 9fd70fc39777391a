#pragma once
#include "platform/Engine.h"

// A headless engine drawing small off-screen frames at a fixed 0.1 s step, without audio.
inline platform::EngineOptions RenderOptions(bool splash = false) {
  platform::EngineOptions o;
  o.headless = true;
  o.audio = false;
  o.splash = splash;
  o.width = 320;
  o.height = 180;
  o.fixedFrameTime = 0.1;
  return o;
}
