/*
 * Takes the body to _destination, turning it first and moving it second in each frame, because
 * Move measures its angle from the body direction that Rotate has just chosen. The speed is held
 * by sc; Travel applies it through the controller or, without one, straight to the transform.
 * While the player dribbles neither step runs. MoveBody gives a caller the same turn and travel
 * along a direction, with no destination.
 */
#include "devscenes/CharacterMotor2.h"

#include <algorithm>
#include <cmath>

#include "devscenes/Player2.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/CharacterController.h"
#include "platform/ContentReader.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
constexpr float kSpeedSampleTime = 1;      // s between samples of the speed the body turns by
constexpr float kSlowShare = 0.6f;         // below this share of top speed he may face his look point
constexpr float kFrontAngle = 75, kBackAngle = 105;  // degrees: look point ahead, behind
constexpr float kInactionAngle = 30, kMoveBodyInactionAngle = 45;  // degrees of a sharp change
constexpr float kBackwardsRate = 0.6f;     // speed rate when the way lies behind his body
}  // namespace

void CharacterMotor2::Read(const ContentReader& r) {
  r.Get("speedDampTime", speedDampTime);
  r.Get("rotationSpeed", rotationSpeed);
  if (const Json* fields = r.Map("sc")) sc.Read(r.Entry(*fields));
}

void CharacterMotor2::OnCreate() {
  player = GetComponent<Player2>();
  animator = GetComponent<Animator>();
  controller = GetComponent<CharacterController>();
}

void CharacterMotor2::OnStart() {
  // With his own position as destination he stands until he is given another, instead of setting
  // off for the origin; the look point just ahead keeps his facing.
  _destination = transform().position();
  _lookPoint = transform().position() + bodyDirection();
}

void CharacterMotor2::OnFrame() {
  if (player && player->isDribbling) return;
  Rotate();
  Move();
}

float CharacterMotor2::moveSpeed() const { return glm::length(controller ? controller->velocity() : _velocity); }
Vector3 CharacterMotor2::bodyDirection() const { return VectorXZ::Normalize(transform().forward()); }
Vector3 CharacterMotor2::moveDirection() const {
  return VectorXZ::Normalize(controller ? controller->velocity() : _velocity);
}
Vector3 CharacterMotor2::destinationDirection() const {
  return VectorXZ::Normalize(_destination - transform().position());
}
Vector3 CharacterMotor2::lookPointDirection() const { return VectorXZ::Normalize(_lookPoint - transform().position()); }
float CharacterMotor2::remainingDistance() const { return VectorXZ::Distance(_destination, transform().position()); }

Vector3 CharacterMotor2::GetLookDirection() const {
  Vector3 look = lookPointDirection(), way = destinationDirection();
  // When he stands on either point there is no angle to measure, so the way decides, and it may
  // itself be zero.
  if (glm::length(look) == 0 || glm::length(way) == 0) return way;
  float angle = VectorXZ::Angle(look, way);
  // With the look point 40 degrees off the way he faces the way, at 90 he faces the look point and
  // moves sideways, and at 150 he turns his back to the way and runs backwards.
  if (angle < kFrontAngle) return way;
  if (angle > kBackAngle) return -way;
  return look;
}

void CharacterMotor2::Rotate() {
  _speedTime += Time::deltaTime();
  // The speed is sampled once a second, not each frame, so the choice of facing does not flicker
  // when he runs close to the slow limit.
  if (_speedTime >= kSpeedSampleTime) {
    _speedTime = 0;
    _lastSpeed = sc.speed();
  }
  // Standing, he faces the look point. With a top speed of 8, a sample below 4.8 lets
  // GetLookDirection choose, and from 4.8 up he faces his way.
  if (!sc.isMoving()) _targetBodyDirection = lookPointDirection();
  else if (_lastSpeed < kSlowShare * sc.maxSpeed) _targetBodyDirection = GetLookDirection();
  else _targetBodyDirection = destinationDirection();
  TurnBody(_targetBodyDirection, rotationSpeed);
}

void CharacterMotor2::Move() {
  // Arrival is tested before any steering: this close, small steps could swing the direction
  // about, so speed and velocity are zeroed and the animator told that he stands.
  if (remainingDistance() < kArrived) {
    sc.Stop();
    _velocity = Vector3(0);
    SetAnimator(false, 0);
    return;
  }
  Vector3 dir = destinationDirection();
  float angle = VectorXZ::SignedAngle(_targetBodyDirection, dir);
  // This has to come before Travel, which changes the velocity that moveDirection reads as his old
  // heading.
  sc.Inaction(moveDirection(), dir, kInactionAngle);
  if (remainingDistance() < _stoppingDistance) sc.Stopping(remainingDistance(), _stoppingDistance, 1);
  else sc.Moving(std::abs(angle) >= kBackAngle ? kBackwardsRate : std::min(_speedRate, 1.0f));
  Travel(dir, sc.speed());
  SetAnimator(true, angle);
}

void CharacterMotor2::SetAnimator(bool moving, float angle) {
  if (!animator || !animator->isInitialized()) return;
  animator->SetBool("Moving", moving);
  animator->SetBool("Motion", false);
  animator->SetFloat("Direction", angle);
  animator->SetFloat("DirectionA", std::abs(angle));
  animator->SetFloat("AngularSpeed", 0);
  // Only the speed is damped, so the gait eases while the angles change at once.
  animator->SetFloat("Speed", moving ? sc.speed() : 0, speedDampTime, Time::deltaTime());
}

void CharacterMotor2::TurnBody(Vector3 direction, float rate) {
  // A zero direction gives nothing to look along, so he keeps his present facing.
  if (glm::length(direction) == 0 || rate <= 0) return;
  Quaternion want = Rotations::LookRotation(direction);
  // At rate 6 a 0.02 s frame covers 0.12 of the turn that is left, so the turn slows as it nears
  // its end.
  transform().SetRotation(Rotations::Slerp(transform().rotation(), want, std::clamp(rate * Time::deltaTime(), 0.0f, 1.0f)));
}

void CharacterMotor2::Travel(Vector3 direction, float speed) {
  Vector3 step = direction * speed * Time::deltaTime();
  // Kept for moveSpeed and moveDirection, which fall back on it when there is no controller.
  _velocity = direction * speed;
  if (controller) controller->Move(step);
  else transform().SetPosition(transform().position() + step);
}

void CharacterMotor2::Go(Vector3 destination, Vector3 lookPoint, float stoppingDistance) {
  _destination = destination;
  _lookPoint = lookPoint;
  _stoppingDistance = stoppingDistance;
}

void CharacterMotor2::Stop() {
  sc.Stop();
  // Without this the next Move would find the old destination still ahead and set him off again.
  _destination = transform().position();
}

void CharacterMotor2::MoveBody(Vector3 direction, float speedRate, float rotation) {
  sc.Inaction(moveDirection(), direction, kMoveBodyInactionAngle);
  TurnBody(direction, rotation);
  // The rate scales this step only and leaves the speed in sc as it was. Travel multiplies the
  // direction as given, so it should have unit length.
  Travel(direction, sc.speed() * speedRate);
}
