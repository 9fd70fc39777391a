/*
 * Counts frames in OnFrame and, once the period is over, writes the rounded rate to the text.
 */
#include "ui/FPS.h"

#include <cmath>
#include <string>

#include "platform/Text.h"
#include "platform/Time.h"

FPS* FPS::current = nullptr;

namespace {
float Now() { return static_cast<float>(platform::Time::realtimeSinceStartup()); }
}  // namespace

void FPS::OnCreate() {
  Initialize();
  current = this;
}

void FPS::OnStart() {
  _text = GetComponent<platform::Text>();
  _fpsNextPeriod = Now() + _fpsMeasurePeriod;
}

void FPS::OnDestroy() {
  if (current == this) current = nullptr;
}

void FPS::OnFrame() {
  ++_fpsAccumulator;
  if (Now() <= _fpsNextPeriod) return;
  // With a period of 0.5, 31 frames give 62.
  _currentFps = static_cast<int>(std::nearbyint(_fpsAccumulator / _fpsMeasurePeriod));
  _fpsAccumulator = 0;
  // Stepping from the old deadline instead of from Now keeps late frames from adding up to a
  // drift.
  _fpsNextPeriod += _fpsMeasurePeriod;
  if (_text) _text->text = "FPS\n" + std::to_string(_currentFps);
}
