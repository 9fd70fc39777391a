#pragma once
#include "ui/TimerType.h"
#include "ui/UIComponent.h"

namespace platform {
class Text;
}

// A countdown bar for a time limit, with the remaining whole seconds when it has a text. At
// kick-off each of the match's two timers takes the role its kind has in the mode: the current
// timer, the scoreboard's attack clock, or none (it goes).
class UITimer : public UIComponent {
 public:
  static UITimer* current;
  static void Reset() { current = nullptr; }

  TimerType timerType = TimerType::Normal;
  platform::Image* fill = nullptr;
  platform::Text* time = nullptr;

  void OnGameStarted();
  void ResetTime();
  // One frame of a limit of fullTime seconds: shows the bar and uses up the frame's match time.
  void DoTime(float fullTime);
  // The limit is used up.
  bool isFullTime() const;
  void Close();
  float elapsedTime() const { return _elapsedTime; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  float _elapsedTime = 0;
};
