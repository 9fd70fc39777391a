// How he moves: steering and animating along a direction, turning the body, and root motion.
#include "footballers/player/Player.h"

#include <cmath>

#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "platform/Animator.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// A body turn his locomotion records holds his way for at most this long (s), until he faces
// within this angle (degrees) of it; while the locomotion plays a turn he drifts along his way
// (m/s), faster through a turn wider than the drift angle (degrees).
constexpr float kTurnLongest = 1;
constexpr float kTurnDoneAngle = 5;
constexpr float kTurnDriftAngle = 45;
constexpr float kTurnDrift = 1.0f;
constexpr float kWideTurnDrift = 2.0f;
// The body moves at these speed rates during a body action and a first touch of the body, the
// latter turning at its speed; otherwise the body turns to his way at the dribbling speed (faster
// while pushing the ball) or at the running speed scaled by difficulty.
constexpr float kActionBodyRate = 0.8f;
constexpr float kBodyControlRate = 0.9f;
constexpr float kBodyControlTurnSpeed = 2;
constexpr float kDribbleTurnSpeed = 2.0f;
constexpr float kPushTurnSpeed = 2.5f;
constexpr float kRunTurnSpeed = 3;
constexpr float kRunTurnAmateur = 0.8f;
constexpr float kRunTurnPro = 1.0f;
// Slower than this (m/s) a dribbler counts as dribbling on the spot.
constexpr float kStandingSpeed = 1;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::OnAnimatorMove(Animator& anim) {
  GameSystem* s = system();
  if (!s || !s->isActive || Game::isPaused() || Game::isPlayback()) return;
  if (!IsRootMotionAllowed() || !motor) return;
  motor->SetVelocity(motor->GetUnscaledAnimatorVelocity());
  transform().SetRotation(anim.rootRotation());
}

bool Player::IsRootMotionAllowed() const {
  GameSystem* s = system();
  if (isSkill()) return true;
  if (s && s->isShootoutModeActive() && isShoting()) return true;
  if (isGoalkeeper() && (isHolding() || isGkActioning())) return true;
  bool bodyControl = bc && bc->isBodyControlling();
  return s && s->isGameContinue() && (isDribbling() || isPressPlayer()) && !bodyControl && !isActioning();
}

void Player::DoLocomotion(Vector3 direction, float speedRate, bool isMoving) {
  if (!motor) return;
  SpeedController& sc = motor->sc;
  GameSystem* s = system();
  bool dribbling = isDribbling();
  bool sprinting = false;
  if (dribbling && speedRate >= motor->sprintSpeedRate) {
    sprinting = true;
    if (s && s->timeActive && sprintTime > motor->maxSprintTime) {
      speedRate = motor->runSpeedRate;
      sprinting = false;
    }
  }
  bool turning = locomotion && locomotion->IsTurning();
  bool motionActive = bc && bc->ballMotionActive;
  if (IsZero(direction)) {
    sc.Moving(0);
    sc.SetIsStopping(true);
    sc.targetDirection = this->direction();
  } else {
    float threshold = dribbling ? motor->turnFwdAngle : motor->turnBackAngle;
    float g = Geom::VectorAngle(direction, this->direction());
    sc.targetDirection = direction;
    if (g > threshold && turning && !_turn.active) {
      _turn.active = true;
      _turn.startTime = Now();
      _turn.targetAngle = g;
    }
    Vector3 next = direction;
    if (_turn.active) {
      _turn.active = turning && Now() < _turn.startTime + kTurnLongest && g > kTurnDoneAngle;
      if (_turn.active && !(dribbling && motionActive)) next = sc.direction;
    }
    sc.direction = next;
    if (isMoving) {
      sc.Moving(speedRate);
      sc.SetIsStopping(false);
    }
  }
  float angle = 0;
  if (sc.isMoving()) {
    angle = Geom::VectorAngle(this->direction(), sc.direction) * Geom::UpSign(this->direction(), sc.direction);
  } else {
    sc.direction = Vector3(0);
  }
  if (locomotion) locomotion->Move(sc.speed(), angle);
  TurnBody(angle, dribbling, sprinting, motionActive);
  if (turning) {
    float drift = angle < kTurnDriftAngle ? kTurnDrift : kWideTurnDrift;
    SetPosition(position() + sc.targetDirection * (drift * Time::deltaTime()));
  }
}

void Player::TurnBody(float angle, bool dribbling, bool sprinting, bool motionActive) {
  SpeedController& sc = motor->sc;
  bool bodyControl = bc && bc->isBodyControlling();
  if (isActioning()) {
    motor->MoveBody(_moveDirection, kActionBodyRate, 0);
  } else if (bodyControl) {
    motor->MoveBody(sc.direction, kBodyControlRate, kBodyControlTurnSpeed);
  } else if (std::fabs(angle) < motor->turnBackAngle) {
    float speed = dribbling ? (motionActive ? kPushTurnSpeed : kDribbleTurnSpeed)
                            : kRunTurnSpeed * GetDifValue(kRunTurnAmateur, kRunTurnPro);
    Rotate(sc.direction, speed);
  }
  float dt = Time::deltaTime();
  if (dribbling) {
    dribblingTime += dt;
    if (sprinting) sprintTime += dt;
    staticDribblingTime = sc.speed() < kStandingSpeed ? staticDribblingTime + dt : 0;
  } else if (isHolding()) {
    holdingTime += dt;
  }
}
