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
      _turn.active = turning && Now() < _turn.startTime + 1 && g > 5;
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
    float drift = angle < 45 ? 1.0f : 2.0f;
    SetPosition(position() + sc.targetDirection * (drift * Time::deltaTime()));
  }
}

void Player::TurnBody(float angle, bool dribbling, bool sprinting, bool motionActive) {
  SpeedController& sc = motor->sc;
  bool bodyControl = bc && bc->isBodyControlling();
  if (isActioning()) {
    motor->MoveBody(_moveDirection, 0.8f, 0);
  } else if (bodyControl) {
    motor->MoveBody(sc.direction, 0.9f, 2);
  } else if (std::fabs(angle) < motor->turnBackAngle) {
    float speed = dribbling ? (motionActive ? 2.5f : 2.0f) : 3 * GetDifValue(0.8f, 1.0f);
    Rotate(sc.direction, speed);
  }
  float dt = Time::deltaTime();
  if (dribbling) {
    dribblingTime += dt;
    if (sprinting) sprintTime += dt;
    staticDribblingTime = sc.speed() < 1 ? staticDribblingTime + dt : 0;
  } else if (isHolding()) {
    holdingTime += dt;
  }
}
