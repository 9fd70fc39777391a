#pragma once
#include "ui/UIComponent.h"

namespace platform {
class Text;
}

// The frame counter: frames counted over each half second of real time, shown as a rate.
class FPS : public UIComponent {
 public:
  static FPS* current;
  static void Reset() { current = nullptr; }

  int currentFps() const { return _currentFps; }

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  float _fpsMeasurePeriod = 0.5f;
  int _fpsAccumulator = 0;
  float _fpsNextPeriod = 0;
  int _currentFps = 0;
  platform::Text* _text = nullptr;
};
