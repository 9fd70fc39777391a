#pragma once
#include "platform/Math.h"

class BasePlayer;

// The scalar speed of a motor, ramped by acceleration and deceleration.
class SpeedController {
 public:
  float maxSpeed = 7;
  float acceleration = 6;
  float deceleration = 10;
  float speedRate = 1;
  float accelerationRate = 1;
  platform::Vector3 direction{0};
  platform::Vector3 targetDirection{0};
  bool isStopping = false;
  float stoppingStartSpeed = 0;
  // The footballer this speed belongs to; null for a match official.
  BasePlayer* player = nullptr;

  float speed() const { return _speed; }
  // Clamped to 0..maxSpeed.
  void SetSpeed(float value);
  bool isMoving() const { return _speed > 0; }

  void Moving(float rate);
  void Stopping(float remainingDistance, float stoppingDistance, float minSpeed);
  // Loses speed on a turn sharper than minAngle degrees.
  void Inaction(platform::Vector3 oldDirection, platform::Vector3 newDirection, float minAngle);
  void Stop();

 private:
  float _speed = 0;
};
