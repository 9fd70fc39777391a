#pragma once
#include "platform/Component.h"

namespace platform {
class Animator;
}
class CharacterMotor;
class MotorOwner;

// The animator's locomotion parameters while the footballer's own code steers him by root
// motion (dribbling, pressing), and whether the animator is in a turn.
class CharacterLocomotion : public platform::Component {
 public:
  // Authored damping times (s) and the divisor that turns a turn angle into "AngularSpeed".
  float speedDampTime = 0.1f;
  float directionDampTime = 0.2f;
  float angularSpeedDampTime = 0.2f;
  float angularSpeedRate = 90;

  MotorOwner* player = nullptr;
  platform::Animator* animator = nullptr;
  CharacterMotor* motor = nullptr;

  // Layer 1 while he dribbles and his last ball control is more than 0.1 s old, else layer 0.
  int GetAnimLayer() const;
  // Raises the speed controller's speed to speed (never lowers it) and shows it as "Speed".
  void SetSpeed(float speed);
  void StartDribbling();
  void StartPress();
  // One frame of root-motion parameters: the speed and the signed angle from his facing to the
  // wanted direction.
  void Move(float speed, float angle);
  bool IsTurning() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  void SetFlags(bool moving, bool motion);
};
