/*
 * Moves an official over the ground towards a destination. The caller sets the destination, look
 * point, speed share and stopping distance, lifts the stop flag and calls Loop once a frame. Loop
 * turns before it moves, because DoMove compares the path with the facing DoRotate has just
 * chosen. The speed controller's result becomes a velocity along the path and also feeds the
 * animator.
 */
#include "match/officials/RefereeMotor.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/officials/Referee.h"
#include "platform/Animator.h"
#include "platform/ContentReader.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
float Now() { return static_cast<float>(platform::Time::time()); }
float Dt() { return static_cast<float>(platform::Time::deltaTime()); }
// A turn of the path by more than this many degrees costs speed.
constexpr float kInactionAngle = 30;
// An assistant this near his sampled destination keeps watching play, metres.
constexpr float kSideLookDistance = 2;
// Slower than this share of his top speed, or nearer than this, he side-steps.
constexpr float kSideStepSpeedShare = 0.5f;
constexpr float kSideStepDistance = 2.5f;
constexpr float kFrontAngle = 90;
}  // namespace

void RefereeMotor::Read(const platform::ContentReader& r) {
  r.Get("speedDampTime", speedDampTime);
  r.Get("rotationSpeed", rotationSpeed);
  sc.Read(r);
}

void RefereeMotor::OnCreate() {
  animator = GetComponent<platform::Animator>();
  referee = GetComponent<Referee>();
}

Vector3 RefereeMotor::moveDirection() const {
  float l = glm::length(_velocity);
  // Standing still gives a zero direction instead of a division by zero.
  return l > 1e-5f ? _velocity / l : Vector3(0);
}

Vector3 RefereeMotor::destinationDirection() const {
  return VectorXZ::Normalize(destination - transform().position());
}

Vector3 RefereeMotor::lookPointDirection() const { return VectorXZ::Normalize(lookPoint - transform().position()); }

float RefereeMotor::remainingDistance() const { return VectorXZ::Distance(transform().position(), destination); }

// Leaves the stop flag alone, so after an arrival the next Loop sets off again as soon as the
// destination moves away.
void RefereeMotor::StopInPlace() {
  sc.Stop();
  _velocity = Vector3(0);
  if (animator) {
    animator->SetBool("Moving", false);
    animator->SetBool("Motion", false);
  }
}

void RefereeMotor::Stop() {
  _isStop = true;
  StopInPlace();
}

void RefereeMotor::Go(Vector3 destinationPoint, Vector3 look, float stopping) {
  _isStop = false;
  destination = destinationPoint;
  lookPoint = look;
  stoppingDistance = stopping;
}

void RefereeMotor::Loop() {
  if (_isStop) return;
  DoRotate();
  DoMove();
}

Vector3 RefereeMotor::GetLookDirection(float frontAngle) const {
  float a = Geom::VectorAngle(lookPointDirection(), destinationDirection());
  // With a front angle of 90, a look point 60 degrees off the path gives a walk facing ahead, 100
  // degrees a side-step facing the look point, and 120 degrees a backward walk.
  if (a < frontAngle) return destinationDirection();
  if (a > kBackAngle) return -destinationDirection();
  return lookPointDirection();
}

void RefereeMotor::Rotate(Vector3 dir, float speed) {
  if (speed <= 0 || glm::length(dir) < 1e-5f) return;
  platform::Transform& t = transform();
  // At speed 5, a frame of 0.02 seconds covers a tenth of the remaining turn; the clamp keeps a
  // long frame from turning past the target.
  float f = std::clamp(Dt() * speed, 0.0f, 1.0f);
  t.SetRotation(platform::Rotations::Slerp(t.rotation(), platform::Rotations::LookRotation(dir), f));
}

void RefereeMotor::SetVelocity(Vector3 velocity) {
  _velocity = Vector3(velocity.x, 0, velocity.z);
  platform::Transform& t = transform();
  t.SetPosition(t.position() + _velocity * Dt());
}

void RefereeMotor::DoRotate() {
  // Sampling keeps the facing from flickering when speed or distance hovers at a threshold. The
  // start value of -1 makes the first call take a sample.
  if (Now() > _updateTime + kSampleTime) {
    _updateTime = Now();
    _lastSpeed = sc.speed();
    _lastDistance = remainingDistance();
  }
  Vector3 dir;
  bool side = referee && referee->isSide();
  if (sc.speed() <= 0 || (side && _lastDistance < kSideLookDistance)) dir = lookPointDirection();
  else if (_lastSpeed < sc.maxSpeed * kSideStepSpeedShare || _lastDistance < kSideStepDistance)
    dir = GetLookDirection(kFrontAngle);
  else dir = destinationDirection();
  targetBodyDirection = dir;
  Rotate(dir, rotationSpeed);
}

void RefereeMotor::DoMove() {
  float remaining = remainingDistance();
  // Stopping short of the exact point keeps a whole frame's step from carrying him past it and
  // back again.
  if (remaining < kArriveDistance) {
    StopInPlace();
    return;
  }
  Vector3 n = destinationDirection();
  float a = Geom::VectorAngle(targetBodyDirection, n);
  // The cross product's height gives the angle its sign, which only the animator's "Direction"
  // uses; the rest works with the size.
  if (glm::dot(glm::cross(targetBodyDirection, n), Vector3(0, 1, 0)) < 0) a = -a;
  sc.Inaction(moveDirection(), n, kInactionAngle);
  if (remaining < stoppingDistance) {
    sc.Stopping(remaining, stoppingDistance, kMinStoppingSpeed);
  } else {
    // The lower limit wins: a requested share of 0.8 falls to 0.6 when the path lies 120 degrees
    // off his facing, but stays 0.8 at 60 degrees.
    sc.Moving(std::min(speedRate, std::fabs(a) < kBackAngle ? 1.0f : kBackSpeedRate));
  }
  SetVelocity(n * sc.speed());
  if (!animator) return;
  animator->SetBool("Moving", true);
  animator->SetBool("Motion", false);
  animator->SetFloat("Direction", a);
  animator->SetFloat("DirectionA", std::fabs(a));
  animator->SetFloat("AngularSpeed", 0);
  animator->SetFloat("Speed", sc.speed(), speedDampTime, Dt());
}
