#pragma once
#include "footballers/BasePlayer.h"

// The in-match footballer: what the ball and the match ask of his actions.
class Player : public BasePlayer {
 public:
  // A skill move runs.
  bool isSkill() const;
  // A body turn started less than time seconds ago and angle is below its target angle.
  bool IsTurning(float time, float angle) const;

  // Recorded by his actions.
  void StartSkill(float duration);
  void StartTurn(float targetAngle);

 private:
  float _skillEndTime = 0;
  float _turnTime = 0;
  float _turnAngle = 0;
};
