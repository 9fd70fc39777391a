#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class Animator;
}
class CharacterMotor2;
class Player2;

// The prototype footballer's locomotion: hands the animator his speed, his turn and its
// angular speed, damped by the state he is in.
class CharacterLocomotion2 : public platform::Component {
 public:
  float speedDampTime = 0.1f;
  float directionDampTime = 0.2f;
  float angularSpeedDampTime = 0.2f;
  float angularSpeedRate = 90;
  float maxSprintTime = 5;
  float jogSpeedRate = 0.45f;
  float runSpeedRate = 0.75f;
  float sprintSpeedRate = 1;
  Player2* player = nullptr;
  platform::Animator* animator = nullptr;
  CharacterMotor2* motor = nullptr;

  void Move(float speed, float angle);
  void Begin(float startSpeed, platform::Vector3 direction);
  bool IsTurning() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  bool InState(const char* state) const;
  bool InTransition() const;
};
