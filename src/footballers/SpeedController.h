#pragma once
#include "platform/Math.h"

namespace platform {
class ContentReader;
}
class MotorOwner;

// One scalar speed: acceleration towards a share of the top speed, deceleration, a stop in
// proportion to the distance left, and braking on sharp changes of direction.
class SpeedController {
 public:
  float maxSpeed = 7;       // m/s
  float acceleration = 5;   // m/s²
  float deceleration = 8;   // m/s², authored
  MotorOwner* player = nullptr;  // null for an official's motor
  float speedRate = 0;      // the rate last passed to Moving
  float accelerationRate = 1;  // one-shot multiplier of acceleration; every Moving resets it
  // The current and the wanted ground direction, kept here by the footballer's own locomotion.
  platform::Vector3 direction{0};
  platform::Vector3 targetDirection{0};

  float speed() const { return _speed; }
  // Clamped to [0, maxSpeed].
  void SetSpeed(float value);
  bool isMoving() const { return _speed > 0; }
  bool isStopping() const { return _isStopping; }
  void SetIsStopping(bool value) { _isStopping = value; }
  float stoppingStartSpeed() const { return _stoppingStartSpeed; }

  // clamp(rate, 0, 1) × maxSpeed.
  float GetSpeed(float rate) const;
  void Stop();
  void Moving(float speedRate);
  void Stopping(float remainingDistance, float stoppingDistance, float minSpeed);
  void Inaction(platform::Vector3 oldDirection, platform::Vector3 newDirection, float minAgnle);

  // Authored: "maxSpeed", "acceleration", "deceleration".
  void Read(const platform::ContentReader& r);

 private:
  float _speed = 0;
  bool _isStopping = false;
  float _stoppingStartSpeed = 0;
};
