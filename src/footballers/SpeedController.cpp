/*
 * Keeps one speed value in step with the rate its caller asks for each frame. Moving speeds up or
 * slows down by the frame's time step, Stopping scales the speed by the distance left, and
 * Inaction takes some off for a sharp turn. They all write through SetSpeed, which holds the
 * range.
 */
#include "footballers/SpeedController.h"

#include <cmath>

#include "footballers/MotorOwner.h"
#include "foundation/geometry/Geom.h"
#include "platform/ContentReader.h"
#include "platform/Time.h"

using namespace platform;

void SpeedController::SetSpeed(float value) {
  // A NaN or infinite value becomes 0, and a negative maxSpeed counts as a range of just 0.
  _speed = std::isfinite(value) ? Mathf::Clamp(value, 0.0f, std::max(maxSpeed, 0.0f)) : 0.0f;
}

float SpeedController::GetSpeed(float rate) const { return Mathf::Clamp01(rate) * maxSpeed; }

void SpeedController::Stop() {
  _speed = 0;
  _isStopping = false;
  _stoppingStartSpeed = 0;
}

void SpeedController::Moving(float rate) {
  speedRate = rate;
  _isStopping = false;
  float target = GetSpeed(rate);
  float dt = Time::deltaTime();
  if (rate == 0 || _speed > target)
    SetSpeed(std::max(_speed - deceleration * dt, 0.0f));
  else if (_speed < target)
    SetSpeed(_speed + acceleration * accelerationRate * dt);
  accelerationRate = 1;
}

void SpeedController::Stopping(float remainingDistance, float stoppingDistance, float minSpeed) {
  // The first call fixes the speed that later calls scale: from 6 m/s, with 2 m of 4 m left, the
  // result is 3. Moving or Stop ends that run.
  if (!_isStopping) {
    _stoppingStartSpeed = _speed;
    _isStopping = true;
  }
  // No stopping distance means a stop at once, down to the least speed.
  float share = stoppingDistance > 0 ? remainingDistance / stoppingDistance : 0;
  SetSpeed(std::max(minSpeed, _stoppingStartSpeed * share));
}

void SpeedController::Inaction(Vector3 oldDirection, Vector3 newDirection, float minAgnle) {
  if (_speed <= 0 || Vectors::SqrMagnitude(oldDirection) < 1e-10f || Vectors::SqrMagnitude(newDirection) < 1e-10f)
    return;
  float angle = Geom::VectorAngle(oldDirection, newDirection);
  // A 90 degree turn at 5 m/s leaves 2.5 with the divisor 180, but 4 with 450.
  float divisor = player && player->isBallControlling() ? 450.0f : 180.0f;
  if (angle > minAgnle) SetSpeed(std::max(_speed - angle * _speed / divisor, 0.0f));
}

void SpeedController::Read(const ContentReader& r) {
  r.Get("maxSpeed", maxSpeed);
  r.Get("acceleration", acceleration);
  r.Get("deceleration", deceleration);
}
