#pragma once
#include "platform/Weak.h"
#include "ui/UIComponent.h"

namespace platform {
class RectTransform;
}
class Ball;

// The minimap: a panel sized to the pitch, with the ball's marker following the ball.
class UIRadar : public UIComponent {
 public:
  static UIRadar* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  // Interface units per metre of pitch, and the panel's margin around the pitch.
  float scale = 1;
  float borderSize = 0;

  // The ball's marker, the radar's child image "ball", follows the ball from now on.
  void AddBall(Ball* ball);
  // The panel takes the pitch's size.
  void UpdateSize();
  platform::RectTransform* ballIcon() const { return _ballIcon; }

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnAfterAnimation() override;

 private:
  platform::Weak<Ball> _ball;
  platform::RectTransform* _ballIcon = nullptr;
};
