#pragma once
#include "platform/Component.h"

// The foot-pivot walk: while Space is held (or nobody is at the controls) the body walks
// towards the ball on its right foot, turning to face it past the foot's sideways offset,
// while the foot swings to and fro.
class TestBody : public platform::Component {
 public:
  static constexpr float kReach = 0.3f;   // m on the ground: the foot has come to the ball
  static constexpr float kSwing = 1.5f;   // the foot's local z swings between -kSwing and kSwing

  platform::Transform* ball = nullptr;
  platform::Transform* footL = nullptr;
  platform::Transform* footR = nullptr;
  float speed = 1.5f;

  bool reached() const;
  void Step(float deltaTime);

  void Read(const platform::ContentReader& r) override;
  void OnFrame() override;

 private:
  int _posDir = 1;
};
