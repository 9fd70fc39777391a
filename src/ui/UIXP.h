#pragma once
#include "competitions/Points.h"
#include "ui/UIComponent.h"

namespace platform {
class Text;
}

// The experience counter of the match: the points the user's side has earned so far, faded in
// again at every change.
class UIXP : public UIComponent {
 public:
  // Alpha per second of the counter's fade-in.
  static constexpr float kFadeSpeed = 1;
  static UIXP* current;
  static void Reset() { current = nullptr; }

  platform::Text* text = nullptr;

  // The points of that kind at the current difficulty go to the match's experience.
  static void AddXP(Points type);
  // The result's points at full time.
  static void AddResultXP();
  // Shows the match's experience, fading in.
  void Refresh();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
};
