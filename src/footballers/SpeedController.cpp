#include "footballers/SpeedController.h"

#include <algorithm>

#include "footballers/BasePlayer.h"
#include "platform/Time.h"

void SpeedController::SetSpeed(float value) { _speed = std::clamp(value, 0.0f, std::max(maxSpeed, 0.0f)); }

void SpeedController::Moving(float rate) {
  isStopping = false;
  float target = std::clamp(rate, 0.0f, 1.0f) * maxSpeed;
  float dt = platform::Time::deltaTime();
  if (_speed < target) _speed = std::min(_speed + acceleration * accelerationRate * dt, maxSpeed);
  else if (_speed > target || rate == 0) _speed = std::max(_speed - deceleration * dt, 0.0f);
  accelerationRate = 1;
}

void SpeedController::Stopping(float remainingDistance, float stoppingDistance, float minSpeed) {
  if (!isStopping) {
    isStopping = true;
    stoppingStartSpeed = _speed;
  }
  float ratio = stoppingDistance > 0 ? remainingDistance / stoppingDistance : 0;
  _speed = std::max(minSpeed, stoppingStartSpeed * ratio);
}

void SpeedController::Inaction(platform::Vector3 oldDirection, platform::Vector3 newDirection, float minAngle) {
  if (_speed <= 0 || glm::length(oldDirection) <= 1e-5f || glm::length(newDirection) <= 1e-5f) return;
  float a = platform::Vectors::Angle(oldDirection, newDirection);
  if (a <= minAngle) return;
  float d = player && player->isBallControlled() ? 450.0f : 180.0f;
  _speed = std::max(_speed - a * _speed / d, 0.0f);
}

void SpeedController::Stop() {
  _speed = 0;
  isStopping = false;
}
