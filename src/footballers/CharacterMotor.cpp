/*
 * Turns a destination and a look point into a body facing, a speed and a step across the ground.
 * Go stores the order, and each Loop checks whether he may move, turns him and then moves him. The
 * turn comes first because DoMove measures its angle from the facing that DoRotate leaves in
 * _targetBodyDirection. The speed lives in sc, which is updated before SetVelocity uses it. Moves
 * end in SetVelocity, which works in the XZ plane and chooses between the character controller and
 * a direct change of position.
 */
#include "footballers/CharacterMotor.h"

#include <cmath>

#include "data/players/PlayerAttributes.h"
#include "footballers/AnimParam.h"
#include "footballers/MotorOwner.h"
#include "footballers/PlayerAnimatorParameters.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/CharacterController.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace platform;

namespace {
constexpr float kArrivalDistance = 0.2f;
// Serves two rules that belong together: beyond this angle GetLookDirection turns his back to the
// destination, and DoMove caps the speed of such a walk.
constexpr float kBackwardsAngle = 105;
constexpr float kBackwardsSpeedCap = 0.6f;

float Now() { return static_cast<float>(Time::time()); }
}  // namespace

// Only stores the order; the movement begins with the next Loop.
void CharacterMotor::Go(Vector3 destination, Vector3 lookPoint, float stoppingDistance) {
  _isStop = false;
  _destination = destination;
  _lookPoint = lookPoint;
  _stoppingDistance = stoppingDistance;
}

// He stays stopped until Go clears the flag; setting a new destination alone does not start him.
void CharacterMotor::Stop() {
  _isStop = true;
  sc.Stop();
  SetVelocity(Vector3(0));
  SetMotionFlags(false, false);
}

void CharacterMotor::Loop() {
  if (_isStop || !player || player->isSkill() || !ShouldMove()) return;
  // While shooting he goes on moving but keeps the last chosen facing.
  if (!player->isShoting()) DoRotate();
  DoMove();
}

// In a stopped game only a goalkeeper's action holds him back. In a running game the tests for
// holding, dribbling and the like come first and win; pressing or acting then also blocks him,
// except during a tackle, slide, stumble or fall.
bool CharacterMotor::ShouldMove() const {
  const MotorOwner& p = *player;
  if (p.isGameStop()) return !p.isGkActioning();
  if (!p.isGameContinue() || p.isMovingBody() || p.isHolding() || p.isDribbling() || p.isGkActioning()) return false;
  bool free = !p.isPressPlayer() && !p.isActioning();
  return free || p.isTackling() || p.isSliding() || p.isStumbling() || p.isFalling();
}

void CharacterMotor::DoRotate() {
  // Speed and distance are sampled at intervals of more than half a second. ChooseFacing compares
  // these samples with its limits, so small changes from frame to frame do not flip the facing to
  // and fro.
  if (Now() - _updateTime > 0.5f) {
    _updateTime = Now();
    _lastSpeed = sc.speed();
    _lastDistance = remainingDistance();
  }
  _targetBodyDirection = ChooseFacing();
  player->Rotate(_targetBodyDirection, rotationSpeed);
}

// The first case that fits wins, and ball control comes before all others. At speed and far from
// the destination he faces where he runs; when slow, close or near his position he may face the
// look point. With a maxSpeed of 8, a sampled speed of 3 is under half and counts as slow. At 80
// degrees between the two directions he faces the destination with the ball 10 away, but the look
// point with it 20 away.
Vector3 CharacterMotor::ChooseFacing() const {
  const MotorOwner& p = *player;
  if (p.isBallControlling()) return p.ballDirection();
  if (!sc.isMoving()) return lookPointDirection();
  if (p.isGoalkeeper()) return GetLookDirection(75);
  if (p.isGameStop() && p.isDribbling()) return GetLookDirection(75);
  bool nearPoint = _lastDistance < 4 && (p.isPositioning() || p.isStopperPlayer());
  if (nearPoint || _lastSpeed < 0.5f * sc.maxSpeed || _lastDistance < 2.5f)
    return GetLookDirection(p.DistanceToBallXZ() < 15 ? 95 : 75);
  return destinationDirection();
}

// With a frontAngle of 75, an angle of 60 makes him face the destination, 90 makes him face the
// look point and move sideways, and 150 makes him walk backwards, facing directly away from the
// destination.
Vector3 CharacterMotor::GetLookDirection(float frontAngle) const {
  Vector3 toDestination = destinationDirection();
  float angle = Geom::VectorAngle(lookPointDirection(), toDestination);
  if (angle < frontAngle) return toDestination;
  if (angle > kBackwardsAngle) return -toDestination;
  return lookPointDirection();
}

void CharacterMotor::DoMove() {
  float remaining = remainingDistance();
  if (remaining < kArrivalDistance) {
    Arrive();
    return;
  }
  Vector3 d = destinationDirection();
  // The sign tells the animator to which side he moves; the speed cap below uses the size alone.
  float a = Geom::VectorAngle(_targetBodyDirection, d) * Geom::UpSign(_targetBodyDirection, d);
  // Must come before SetVelocity, which replaces the velocity that moveDirection() is derived
  // from.
  sc.Inaction(moveDirection(), d, 30);
  // Inside the stopping distance Stopping takes over from Moving. Walking backwards, a rate of
  // 0.75 is cut to 0.6, while a jog at 0.45 is already below the cap and stays.
  if (remaining < _stoppingDistance)
    sc.Stopping(remaining, _stoppingDistance, 1);
  else
    sc.Moving(std::min(_speedRate, std::fabs(a) < kBackwardsAngle ? 1.0f : kBackwardsSpeedCap));
  SetVelocity(d * sc.speed());
  WriteMoveParameters(sc.speed(), a);
}

// While the ball is being controlled the speed stays and the body is not moved this frame.
void CharacterMotor::Arrive() {
  if (!player->isBallControlling()) {
    sc.Stop();
    SetVelocity(Vector3(0));
  }
  // The flags drop even when ball control keeps the speed.
  SetMotionFlags(false, false);
}

void CharacterMotor::SetMotionFlags(bool moving, bool motion) {
  if (player) {
    PlayerAnimatorParameters& params = player->animatorParameters();
    params.moving = moving;
    params.motion = motion;
  }
  if (animator) {
    animator->SetBool(AnimParam::Moving, moving);
    animator->SetBool(AnimParam::Motion, motion);
  }
}

void CharacterMotor::WriteMoveParameters(float speed, float angle) {
  SetMotionFlags(true, false);
  if (animator) {
    animator->SetFloat(AnimParam::Direction, angle);
    animator->SetFloat(AnimParam::DirectionA, std::fabs(angle));
    animator->SetFloat(AnimParam::AngularSpeed, 0);
    // Only "Speed" is damped here; the angles are written directly, which is why the record below
    // gets 0 for the other damping times.
    animator->SetFloat(AnimParam::Speed, speed, speedDampTime, Time::deltaTime());
  }
  // player is used without a test because Loop has already returned if there is none.
  PlayerAnimatorParameters& params = player->animatorParameters();
  params.speed = speed;
  params.direction = angle;
  params.directionA = std::fabs(angle);
  params.angularSpeed = 0;
  params.speedDampTime = speedDampTime;
  params.angularSpeedDampTime = 0;
  params.directionDampTime = 0;
}

// The rate scales this velocity only, not the speed kept in sc. The direction is not normalized,
// so its length scales the movement too.
void CharacterMotor::MoveBody(Vector3 direction, float rate, float turnSpeed) {
  if (player) player->Rotate(direction, turnSpeed);
  sc.Inaction(moveDirection(), direction, 90);
  SetVelocity(direction * sc.speed() * rate);
}

// The vertical part is dropped, and the body moves within this call, so a second call in the same
// frame moves him again.
void CharacterMotor::SetVelocity(Vector3 velocity) {
  _velocity = VectorXZ::XZ(velocity);
  Vector3 step = _velocity * Time::deltaTime();
  CharacterController* controller = player ? player->characterController() : nullptr;
  // Collision is decided afresh before every step. A controller exists here only if player does,
  // and IsCollisionWanted depends on that. With collision off the position is set directly.
  if (controller) controller->SetEnabled(IsCollisionWanted());
  if (controller && controller->enabled())
    controller->Move(step);
  else
    transform().SetPosition(transform().position() + step);
}

// Needs a running game, a ball within 10 or a free one due to fall within 5, and another player
// within 0.6.
bool CharacterMotor::IsCollisionWanted() const {
  const MotorOwner& p = *player;
  if (!p.isGameContinue()) return false;
  bool nearBall = p.DistanceToBall() < 10 || (p.isBallFree() && VectorXZ::Distance(position(), p.ballFallPoint()) < 5);
  return nearBall && CheckPlayerCollision(0.6f);
}

// The step taken now covers only the added velocity; the sum is stored afterwards. From (3, 0, 0),
// adding (0, 0, 1) moves him by (0, 0, 1) times the frame time and leaves (3, 0, 1) as his
// velocity.
void CharacterMotor::AddVelocity(Vector3 velocity) {
  Vector3 before = _velocity;
  SetVelocity(velocity);
  _velocity = VectorXZ::XZ(before + velocity);
}

bool CharacterMotor::CheckPlayerCollision(float radius) const { return player && player->IsOtherPlayerWithin(radius); }

Vector3 CharacterMotor::GetUnscaledAnimatorVelocity() const {
  if (!animator) return Vector3(0);
  // A scale of 1.1 gives a factor of 0.9, close to the true inverse for sizes near 1.
  return animator->velocity() * (Vector3(2) - transform().localScale());
}

Vector3 CharacterMotor::position() const { return VectorXZ::XZ(transform().position()); }

Vector3 CharacterMotor::moveDirection() const {
  float length = glm::length(_velocity);
  // A velocity near zero gives a zero direction instead of a division by zero.
  return length > 1e-5f ? _velocity / length : Vector3(0);
}

Vector3 CharacterMotor::destinationDirection() const { return VectorXZ::Normalize(_destination - position()); }

Vector3 CharacterMotor::lookPointDirection() const { return VectorXZ::Normalize(_lookPoint - position()); }

float CharacterMotor::remainingDistance() const { return VectorXZ::Distance(position(), _destination); }

void CharacterMotor::Read(const ContentReader& r) {
  r.Get("turnFwdAngle", turnFwdAngle);
  r.Get("turnBackAngle", turnBackAngle);
  r.Get("speedDampTime", speedDampTime);
  r.Get("rotationSpeed", rotationSpeed);
  r.Get("jogSpeedRate", jogSpeedRate);
  r.Get("runSpeedRate", runSpeedRate);
  r.Get("sprintSpeedRate", sprintSpeedRate);
  r.Get("maxSprintTime", maxSprintTime);
  // A missing "sc" leaves the speed controller's values alone; one that is not an object is
  // reported and not read.
  if (const Json* fields = r.Field("sc")) {
    if (fields->is_object()) sc.Read(r.Entry(*fields));
    else r.Damaged("sc", "an object of fields");
  }
}

void CharacterMotor::OnCreate() {
  for (auto& c : object().components())
    if (auto* owner = dynamic_cast<MotorOwner*>(c.get()); owner && !player) player = owner;
  if (!player) Log::Warning("motor on " + name() + " has no footballer to move");
  animator = GetComponent<Animator>();
  // Has to follow the search above, which is what sets player.
  sc.player = player;
}

void CharacterMotor::OnStart() {
  sc.accelerationRate = 1;
  // Attributes replace the authored maxSprintTime; without them the authored values stay.
  if (const PlayerAttributes* attributes = player ? player->playerAttributes() : nullptr) {
    sc.maxSpeed = attributes->GetSpeedValue();
    sc.acceleration = attributes->GetAccelerationValue();
    maxSprintTime = attributes->GetSprintTime();
  }
  // He begins at rest and waits for the first Go.
  Stop();
}
