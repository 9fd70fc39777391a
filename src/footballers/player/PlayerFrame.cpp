// His frame in play: the fixed order of its steps, the timed actions that own it, a free ball
// at his feet, and the late step after animation.
#include "footballers/player/Player.h"

#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/LookController.h"
#include "footballers/player/GkController.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/camera/CameraController.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Animator.h"

using namespace platform;

namespace {
// How close and low a free ball must be for him to take it at his feet; within this far (m) he
// looks for a first touch of a free ball.
constexpr float kTakeDistance = 0.7f;
constexpr float kTakeHeight = 0.5f;
constexpr float kFirstTouchRange = 10;
// His capsules are on for a ball he pushes higher than this (m), and for a ball within reach
// (m) that is not his or his side's under control.
constexpr float kHighPushHeight = 0.2f;
constexpr float kCapsuleReach = 4;
// Falling or stumbling he goes on at this speed rate and stops this near (m) his move's end; a
// tackle or slide that touched the ball goes on like that too, one that did not at full rate to
// within a metre; a body action moves him at its rate.
constexpr float kStaggerRate = 0.7f;
constexpr float kStaggerStop = 2;
constexpr float kTackleRate = 1;
constexpr float kTackleStop = 1;
constexpr float kActionMoveRate = 0.6f;
// His footprints are laid only this near (m) the camera.
constexpr float kFootprintRange = 25;
}  // namespace

void Player::DoUpdate() {
  stats.Loop();
  UpdateAnimatorFlags();
  UpdateColliders();
  if (tracer.isActive) CheckShotTrace();
  if (_sysActionActive) {
    if (_onSysAction) _onSysAction();
    return;
  }
  if (gkc) gkc->Loop();
  GameSystem* s = system();
  if (!s || s->isGameStop() || s->isShootoutModeActive())
    OnSysUpdate();
  else
    OnUpdate();
  if (motor) motor->Loop();
}

void Player::UpdateAnimatorFlags() {
  animParams.holding = isHolding();
  animParams.dribbling = isDribbling() && !(bc && bc->isStatic);
  if (!animator) return;
  animator->SetBool(AnimParam::Holding, animParams.holding);
  animator->SetBool(AnimParam::Dribbling, animParams.dribbling);
}

void Player::UpdateColliders() {
  Ball* b = ball();
  bool on = false;
  if (b && !isCollisionDisabled()) {
    bool motionHigh = isDribbling() && bc && bc->ballMotionActive && b->height() > kHighPushHeight;
    bool near = DistanceToBall() < kCapsuleReach && !b->isHolding() && !isDribbling() && !isShoting() && !b->isSkill() &&
                (!b->isDribbling() || b->isPotentialFree() || !(team && team->isAttacking()));
    on = motionHigh || near;
  }
  CollidersEnabled(on);
}

void Player::CheckShotTrace() {
  GameSystem* s = system();
  Ball* b = ball();
  if (!s || !b) return;
  auto markGoal = [&] {
    tracer.isSuccess = true;
    tracer.isGoal = true;
    tracer.type = TraceType::GoalShot;
    tracer.endPoint = tracer.isPostCollided ? tracer.collidedPoint : b->position();
  };
  bool shootout = s->isShootoutModeActive() || Game::isShootoutGame();
  if (shootout && s->isShootoutCompleted) {
    tracer.Stop();
    if (s->shootoutStatus == ShootoutStatus::Goal) markGoal();
  } else if (!shootout && s->isGameStop()) {
    tracer.Stop();
    // The side that restarts after a goal is the one that conceded it.
    bool ownGoal = s->lastEvent && s->lastEvent->useTeam == team;
    if (b->shot && b->shot->owner == this && s->IsState(GameState::Goal) && !ownGoal) markGoal();
  } else {
    bool shotOwner = b->shot && b->shot->owner == this;
    if (!b->isFree() || (!shotOwner && !tracer.isGoalShot())) {
      tracer.Stop();
      if (!tracer.isGoalShot()) {
        if (b->owner() == this && isDribbling()) return;
        Player* owner = b->owner();
        if (owner && owner != this && owner->team == team) tracer.isSuccess = true;
      }
    }
  }
  if (tracer.isActive) return;
  if (tracer.isGoalShot())
    tracer.CompleteShotTrace();
  else
    tracer.CompletePassTrace();
}

void Player::OnUpdate() {
  if (isSadness()) return;
  if (isGkActioning() && !isTackling()) return;
  if (OnTimedActions()) return;
  Ball* b = ball();
  if (!b) return;
  OnTouchControl();
  bool user = team && team->isUserControl();
  if (user && team->isAttacking() && !isShoting() && (isDribbling() || isHolding() || isBallPlayer()))
    OnAttackingKeys();
  else if (user && team && team->isDefending() && !b->isHolding() && isPress1Player())
    OnDefendingKeys();
  OnFreeBall();
  if (isHolding() && !isShoting()) {
    action.lastAction = PlayerAction::Holding;
    user ? OnGkDribblingUser() : OnGkDribblingAI();
    if (!isShoting()) return;
  }
  if (isDribbling() && !isShoting()) {
    action.lastAction = PlayerAction::Dribbling;
    user ? OnDribblingUser() : OnDribblingAI(true);
    if (!isShoting()) return;
  }
  if (isShoting()) {
    OnShoting();
    action.lastAction = PlayerAction::Shoting;
    return;
  }
  OnRoles();
  CheckAutoDefending();
}

// Steps 3 to 8 of the play frame: true when one of them owns the frame.
bool Player::OnTimedActions() {
  if (isSkill()) {
    if (team && team->isUserControl() && isDribbling()) OnAttackingKeys();
    action.lastAction = PlayerAction::Skill;
    return true;
  }
  if (isFalling()) {
    GoTo(_movePoint, _movePoint, kStaggerRate, kStaggerStop);
    action.lastAction = PlayerAction::Falling;
    return true;
  }
  if (isStumbling() && !isDribbling()) {
    GoTo(_movePoint, _movePoint, kStaggerRate, kStaggerStop);
    action.lastAction = PlayerAction::Stumbling;
    return true;
  }
  bool sliding = isSliding() && !isDribbling();
  bool tackling = !sliding && isTackling() && !isDribbling();
  if (sliding || tackling) {
    float rate = _isBallTouched ? kStaggerRate : kTackleRate;
    float stop = _isBallTouched ? kStaggerStop : kTackleStop;
    GoTo(_movePoint, _movePoint, rate, stop);
    action.lastAction = sliding ? PlayerAction::Sliding : PlayerAction::Tackling;
    OnCheckFoul();
    return true;
  }
  if (isActioning()) {
    if (motor) motor->MoveBody(_moveDirection, kActionMoveRate, 0);
    return true;
  }
  return false;
}

void Player::OnFreeBall() {
  Ball* b = ball();
  if (!b || !bc || isShoting() || !isBallFree()) return;
  bool byHand = bc->IsControllableByHand();
  if (DistanceToBall() < kFirstTouchRange && !bc->isBodyControlling() && !byHand)
    bc->CheckAndStartBallControl();
  if (b->isFree() && b->isControllable() && !isShoting() && byHand && bc->CheckTakingByHand()) {
    if (gkc) gkc->StartHolding();
    OnTakeBall(BallState::Holding);
    return;
  }
  // A low, controllable ball at his feet is his to dribble.
  if (b->isFree() && b->isControllable() && BallInArea(kTakeDistance, kTakeHeight)) OnTakeBall(BallState::Dribbling);
}

void Player::GoTo(Vector3 target, Vector3 look, float speedRate, float stoppingDistance) {
  if (!motor) return;
  motor->SetSpeedRate(speedRate);
  motor->Go(target, look, stoppingDistance);
}

void Player::StartMoving(Vector3 moveDirection, float moveDistance, float minSpeed) {
  _moveDirection = moveDirection;
  _movePoint = position() + moveDirection * moveDistance;
  if (!motor) return;
  if (minSpeed > motor->sc.speed()) motor->sc.SetSpeed(minSpeed);
  motor->SetSpeedRate(1);
  motor->Go(_movePoint, 0);
  SetDirection(moveDirection);
}

// ---- after animation ----

void Player::DoLateUpdate() {
  if (Game::isPlayback()) {
    if (lc && lookPoint != Vector3(0)) lc->Look(lookPoint);
  } else if (!Game::isPaused()) {
    Ball* b = ball();
    if (bc && b && b->IsOwner(this)) bc->Loop();
    DoLook();
  }
  if (Game::weather() == Weather::Snowy) {
    CameraController* cam = Game::cam.get();
    bool near = cam && Vectors::Distance(cam->transform().position(), transform().position()) < kFootprintRange;
    if (near) FootprintLoop();
  }
}
