#include "footballers/player/Player.h"

#include <algorithm>
#include <cmath>

#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/LookController.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/GkController.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/RandomX.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/camera/CameraController.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/Time.h"

using namespace platform;

namespace {
constexpr int kShotLayer = 6;
constexpr int kActionLayer = 7;
// Seconds the taker stands with the ball on the spot before he starts play.
constexpr float kRestartWait = 1.0f;
// The presser's gap to the attacker on the way to the own goal, and his speed rate.
constexpr float kPressGap = 1.5f;
constexpr float kPressSpeedRate = 0.85f;
// The stopper waits this far in front of the attacker, towards the own goal.
constexpr float kStopperGap = 8.0f;
// A positioning target farther than this (m) is run to at least at the far rate.
constexpr float kFarTarget = 8;
constexpr float kFarTargetSpeedRate = 0.6f;
// The tackling body wins the ball within touch.
constexpr float kTackleTouch = 0.7f;
// How close and low a free ball must be for him to take it at his feet.
constexpr float kTakeDistance = 0.7f;
constexpr float kTakeHeight = 0.5f;

// A dribbler standing still shields the ball from a rival this near (m) once he faces more than
// the angle (degrees) off the way away from him; his turn rate and the ball's spin while he turns.
constexpr float kShieldDistance = 4;
constexpr float kShieldAngle = 20;
constexpr float kShieldTurnSpeed = 4;
constexpr float kShieldBallTurn = 1.5f;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
GameSystem* System() { return Game::system.get(); }
Ball* TheBall() { return Game::ball.get(); }
}  // namespace

void Player::OnCreate() {
  BasePlayer::OnCreate();
  if (motor) {
    motor->player = this;
    motor->sc.player = this;
  }
  if (locomotion) locomotion->player = this;
}

// ---- timed states ----

bool Player::isSkill() const { return Now() < _skillEndTime; }
bool Player::IsSkill(float time) const { return Now() < _skillStartTime + time; }
bool Player::isFalling() const { return _fallingTime > 0 && Now() < _fallingTime + 1.75f; }
bool Player::isStumbling() const { return _stumblingTime > 0 && Now() < _stumblingTime + 0.9f; }
bool Player::isSliding() const { return _slidingTime > 0 && Now() < _slidingTime + 0.6f; }
bool Player::isTackling() const { return _tacklingTime > 0 && Now() < _tacklingTime + 0.5f; }

bool Player::isShoting() const {
  if (_shotTime <= 0) return false;
  float now = Now();
  return now < _shotTime + 0.25f || (now < _shotTime + 2.5f && IsLayerActive(kShotLayer));
}

bool Player::isActioning() const {
  if (_actionTime <= 0) return false;
  float now = Now();
  return now < _actionTime + 0.25f || (now < _actionTime + 2.5f && IsLayerActive(kActionLayer));
}

bool Player::isHandShoting() const { return isShoting() && _isHandShot; }

bool Player::isHappiness() const {
  GameSystem* s = System();
  return _happinessTime > 0 && Now() < _happinessTime + 3 && s && s->lastEvent && s->lastEvent->actionPlayer;
}

bool Player::isSadness() const { return Now() < _sadnessTime; }
bool Player::isWaitExit() const { return _exitTime > 0 && Now() < _exitTime + 1; }

bool Player::IsTurning(float time, float angle) const {
  return Now() < _turnStartTime + time && angle < _turnTargetAngle;
}

// ---- frame ----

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
  GameSystem* s = System();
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
  Ball* b = TheBall();
  bool on = false;
  if (b && !isCollisionDisabled()) {
    bool motionHigh = isDribbling() && bc && bc->ballMotionActive && b->height() > 0.2f;
    bool near = DistanceToBall() < 4 && !b->isHolding() && !isDribbling() && !isShoting() && !b->isSkill() &&
                (!b->isDribbling() || b->isPotentialFree() || !(team && team->isAttacking()));
    on = motionHigh || near;
  }
  CollidersEnabled(on);
}

void Player::CheckShotTrace() {
  GameSystem* s = System();
  Ball* b = TheBall();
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
  if (isGkActioning() && !(_tacklingTime > 0 && Now() < _tacklingTime + 0.5f)) return;
  if (OnTimedActions()) return;
  Ball* b = TheBall();
  if (!b) return;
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
    GoTo(_movePoint, _movePoint, 0.7f, 2);
    action.lastAction = PlayerAction::Falling;
    return true;
  }
  if (isStumbling() && !isDribbling()) {
    GoTo(_movePoint, _movePoint, 0.7f, 2);
    action.lastAction = PlayerAction::Stumbling;
    return true;
  }
  bool sliding = isSliding() && !isDribbling();
  bool tackling = !sliding && isTackling() && !isDribbling();
  if (sliding || tackling) {
    float rate = _isBallTouched ? 0.7f : 1;
    float stop = _isBallTouched ? 2 : 1;
    GoTo(_movePoint, _movePoint, rate, stop);
    action.lastAction = sliding ? PlayerAction::Sliding : PlayerAction::Tackling;
    OnCheckFoul();
    return true;
  }
  if (isActioning()) {
    if (motor) motor->MoveBody(_moveDirection, 0.6f, 0);
    return true;
  }
  return false;
}

void Player::OnFreeBall() {
  Ball* b = TheBall();
  if (!b || !bc || isShoting() || !isBallFree()) return;
  bool byHand = bc->IsControllableByHand();
  if (DistanceToBall() < 10 && !bc->isBodyControlling() && !byHand) bc->CheckAndStartBallControl();
  if (b->isFree() && b->isControllable() && !isShoting() && byHand && bc->CheckTakingByHand()) {
    if (gkc) gkc->StartHolding();
    OnTakeBall(BallState::Holding);
    return;
  }
  // A low, controllable ball at his feet is his to dribble.
  if (b->isFree() && b->isControllable() && BallInArea(kTakeDistance, kTakeHeight)) OnTakeBall(BallState::Dribbling);
}

void Player::OnRoles() {
  Ball* b = TheBall();
  if (!team || !b) return;
  bool defending = team->isDefending();
  bool attacking = !defending;
  bool ballInPlay = b->isDribblingOrSkill();
  bool user = team->isUserControl();
  float now = Now();
  bool pressedLately = _pressActionTime > 0 && now < _pressActionTime + GetPressTime();
  if (defending && !isPressPlayer() && !isBallPlayer() && pressedLately) {
    action.action = action.lastAction;
    OnPress();
  } else if (!user && defending && ballInPlay && isPressPlayer()) {
    OnPress();
    _pressActionTime = now;
    action.lastAction = action.action;
  } else if (user && defending && !b->isHolding() && isPressPlayer()) {
    bool sprint = InputManager::GetKeyHeld(Key::PressSprint);
    bool still = IsZero(InputManager::GetDirection());
    if (sprint || still || now < _userKeyPressTime + 0.5f)
      OnPress();
    else
      OnPressUser();
    _pressActionTime = now;
    action.lastAction = action.action;
  } else if (defending && ballInPlay && isStopperPlayer()) {
    OnStopper();
    action.lastAction = PlayerAction::Stopper;
  } else if (attacking && ballInPlay && isHelperPlayer()) {
    OnHelper();
    action.lastAction = PlayerAction::Helper;
  } else if (attacking && ballInPlay && isEscapingPlayer()) {
    OnEscape();
    action.lastAction = PlayerAction::Escape;
  } else if (isBallPlayer()) {
    OnGoBall();
    action.lastAction = PlayerAction::GoBall;
  } else if (isPositioning()) {
    isGoalkeeper() ? OnGkPositioning() : OnPositioning();
    action.lastAction = PlayerAction::Positioning;
  }
}

void Player::CheckAutoDefending() {
  Ball* b = TheBall();
  if (!team || !b || !team->isDefending()) return;
  if (team->tackleActive && b->isDribblingOrSkill())
    CheckAndStartTackling();
  else if (team->slidingActive && b->isFree() && !isGoalkeeper())
    CheckAndStartSliding();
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

// ---- late frame, root motion, head look ----

void Player::DoLateUpdate() {
  if (Game::isPlayback()) {
    if (lc && lookPoint != Vector3(0)) lc->Look(lookPoint);
  } else if (!Game::isPaused()) {
    Ball* b = TheBall();
    if (bc && b && b->IsOwner(this)) bc->Loop();
    DoLook();
  }
  if (Game::weather() == Weather::Snowy) {
    CameraController* cam = Game::cam.get();
    if (cam && Vectors::Distance(cam->transform().position(), transform().position()) < 25) FootprintLoop();
  }
}

void Player::OnAnimatorMove(Animator& anim) {
  GameSystem* s = System();
  if (!s || !s->isActive || Game::isPaused() || Game::isPlayback()) return;
  if (!IsRootMotionAllowed() || !motor) return;
  motor->SetVelocity(motor->GetUnscaledAnimatorVelocity());
  transform().SetRotation(anim.rootRotation());
}

bool Player::IsRootMotionAllowed() const {
  GameSystem* s = System();
  if (isSkill()) return true;
  if (s && s->isShootoutModeActive() && isShoting()) return true;
  if (isGoalkeeper() && (isHolding() || isGkActioning())) return true;
  bool bodyControl = bc && bc->isBodyControlling();
  return s && s->isGameContinue() && (isDribbling() || isPressPlayer()) && !bodyControl && !isActioning();
}

void Player::DoLook() {
  lookPoint = Vector3(0);
  Vector3 point{0};
  if (!ChooseLookPoint(point)) return;
  lookPoint = point;
  if (lc) lc->Look(point);
}

bool Player::ChooseLookPoint(Vector3& point) const {
  GameSystem* s = System();
  Ball* b = TheBall();
  if (!s || !b) return false;
  GameEvent* e = s->lastEvent.get();
  bool headHidden = headRenderer && !headRenderer.enabled();
  bool bodyControl = bc && bc->isBodyControlling();
  if ((s->isGameStop() && e && e->action == GameAction::Exit) || isGoExit || headHidden || isHandShoting() ||
      isFalling() || isSadness() || isSkill() || isGkActioning() || bodyControl)
    return false;
  if (s->isGameStop() && e && e->usePlayer == this && !isShoting()) return ChooseSysLookPoint(point);
  if (Game::isFreeKicks() && e && std::find(e->wallPlayers.begin(), e->wallPlayers.end(), this) != e->wallPlayers.end()) {
    point = b->position();
    return true;
  }
  if (isDribbling() || isHolding()) return false;
  if (isHappiness()) {
    Player* scorer = e ? e->actionPlayer : nullptr;
    if (!scorer || scorer == this) return false;
    point = scorer->transform().position();
    return true;
  }
  if (isSliding() || isTackling() || (gkc && gkc->isReady) || s->isGameContinue()) {
    point = b->position();
    return true;
  }
  point = e ? e->ballPoint : b->position();
  return true;
}

// The set-piece taker's look before his kick.
bool Player::ChooseSysLookPoint(Vector3& point) const {
  GameSystem* s = System();
  GameEvent& e = *s->lastEvent;
  Goal* rival = rivalGoal();
  if (s->isShootoutModeActive()) {
    bool still = !motor || !motor->sc.isMoving();
    point = still && s->activeGoal ? (e.ballPoint + s->activeGoal->position) * 0.5f : e.ballPoint;
    return true;
  }
  if (!e.isBallReady || !motor || motor->moveSpeed() >= 1) return false;
  Vector3 a = team && team->isUserControl() ? _shotDirection : Vector3(0);
  bool zeroAim = IsZero(a);
  switch (e.action) {
    case GameAction::Penalty:
      if (!rival) return false;
      point = rival->position;
      return true;
    case GameAction::Corner:
      if (!rival) return false;
      point = rival->penaltyPoint;
      return true;
    case GameAction::Centre:
    case GameAction::ThrowIn:
      point = position() + 5.0f * (zeroAim ? direction() : a);
      return true;
    default:
      if (zeroAim) {
        if (!rival) return false;
        point = rival->position;
      } else {
        point = e.ballPoint + 5.0f * a;
      }
      return true;
  }
}

// ---- locomotion ----

void Player::DoLocomotion(Vector3 direction, float speedRate, bool isMoving) {
  if (!motor) return;
  SpeedController& sc = motor->sc;
  GameSystem* s = System();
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
    if (g > threshold && turning && !_turnActive) {
      _turnActive = true;
      _turnStartTime = Now();
      _turnTargetAngle = g;
    }
    Vector3 next = direction;
    if (_turnActive) {
      _turnActive = turning && Now() < _turnStartTime + 1 && g > 5;
      if (_turnActive && !(dribbling && motionActive)) next = sc.direction;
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

// ---- stoppages ----

void Player::OnSysUpdate() {
  GameSystem* s = System();
  if (isSadness() || isGkActioning() || (bc && bc->isBodyControlling())) return;
  if (isActioning()) {
    if (isFalling() || isStumbling() || isSliding() || isTackling()) GoTo(_movePoint, _movePoint, 1, 2);
    return;
  }
  if (isShoting()) {
    OnShoting();
    return;
  }
  if (!s) return;
  GameEvent* e = s->lastEvent.get();
  Ball* b = TheBall();
  if (!e || !b) return;
  // At the end of a half nobody restarts play.
  if (e->usePlayer == this && e->action != GameAction::Exit && !s->isShootoutModeActive()) {
    OnUseAction(*s, *e, *b);
    return;
  }
  Vector3 spot = IsZero(action.systemPoint) ? action.positioningPoint : action.systemPoint;
  GoTo(spot, e->ballPoint, 0.7f, 1);
}

// The taker walks to the ball spot and takes the ball at his feet; once he has stood there a
// moment and the restart's wait is over he starts play by carrying it.
void Player::OnUseAction(GameSystem& s, GameEvent& e, Ball& b) {
  Vector3 spot = IsZero(e.usePoint) ? e.ballPoint : e.usePoint;
  if (!e.isPlayerReady) {
    if (VectorXZ::Distance(position(), spot) > 0.25f) {
      GoTo(spot, e.ballPoint, 0.7f, 1);
      return;
    }
    b.ResetPosition(e.ballPoint);
    e.isPlayerReady = true;
    e.playerReadyTime = Now();
    if (motor) motor->Stop();
    OnTakeBall(BallState::Dribbling);
    return;
  }
  if (Now() < e.playerReadyTime + kRestartWait || !s.isTimeStarted) return;
  s.ContinueGame();
  // The ball he took while play stood still stays on its spot until he takes it in play.
  if (!b.IsOwner(this) || (bc && bc->isStatic)) OnTakeBall(BallState::Dribbling);
}

// ---- kicks, ball possession ----

// No kick is wound up without its release: he slows down while the kick animation runs.
void Player::OnShoting() { DoLocomotion(Vector3(0), 0, false); }

void Player::OnTakeBall(BallState state) {
  _turnActive = false;
  _isTurning = false;
  _controlAndShotActive = false;
  gizmoAreas.clear();
  if (bc) bc->TakeBall(state);
  if (state == BallState::Dribbling && locomotion) locomotion->StartDribbling();
}

void Player::OnDribblingAI(bool motion) {
  if (!motion || !motor) return;
  Goal* g = rivalGoal();
  Vector3 d = g ? VectorXZ::Normalize(g->position - position()) : direction();
  DoLocomotion(d, motor->jogSpeedRate, true);
}

void Player::OnDribblingUser() {
  if (!motor) return;
  bool sprint = InputManager::GetKeyHeld(Key::PressSprint);
  Vector3 input = InputManager::GetDirection();
  DoLocomotion(input, sprint ? motor->sprintSpeedRate : motor->runSpeedRate, true);
  if (animator) animator->SetBool(AnimParam::Input, !IsZero(input));
  ShieldBall(input);
}

// Standing with the ball while a rival who may tackle is near, he turns his back to him and the
// ball turns with him; the dribbling layer shows it while TurnDir is 1.
void Player::ShieldBall(Vector3 input) {
  int turnDir = 0;
  Team* rivals = rivalTeam();
  Ball* b = TheBall();
  Player* rival = rivals && rivals->tackleActive && IsZero(input) ? rivals->GetNearMyPlayer(position()) : nullptr;
  if (b && rival && VectorXZ::Distance(rival->position(), position()) < kShieldDistance) {
    Vector3 away = VectorXZ::Normalize(position() - rival->position());
    if (Geom::VectorAngle(direction(), away) > kShieldAngle) {
      Rotate(away, kShieldTurnSpeed);
      b->Rotate(away * kShieldBallTurn);
      turnDir = 1;
    }
  }
  if (animator) animator->SetInteger(AnimParam::TurnDir, turnDir);
}

// The keeper's controller carries the ball in his hands until he throws, rolls or kicks it.
void Player::OnGkDribblingAI() {
  if (gkc) gkc->OnHoldingAI();
  else DoLocomotion(Vector3(0), 0, false);
}

void Player::OnGkDribblingUser() {
  if (gkc) gkc->OnHoldingUser();
  else DoLocomotion(Vector3(0), 0, false);
}

// The kick keys: which was let go last, when, and how long it was held.
void Player::OnAttackingKeys() {
  for (Key k : {Key::Pass, Key::Through, Key::Shoot}) {
    if (InputManager::GetKeyHeld(k)) _shotKeyPressTime = std::min(_shotKeyPressTime + Time::deltaTime(), 0.4f);
    if (InputManager::GetKeyUp(k)) {
      _shotKey = k;
      _shotKeyUpTime = Now();
    }
  }
}

void Player::OnDefendingKeys() {
  if (InputManager::GetKeyDown(Key::Tackle)) StartTackling(false, false);
  if (InputManager::GetKeyDown(Key::Slide)) StartTackling(true, true);
}

// ---- roles ----

void Player::OnPress() {
  Ball* b = TheBall();
  if (!b || !motor) return;
  if (b->isPotentialFree() && isBallPlayer()) {
    OnGoBall();
    return;
  }
  Goal* own = goal();
  Vector3 attack = b->positionXZ();
  Vector3 toGoal = own ? VectorXZ::Normalize(own->position - attack) : -direction();
  pressTarget = attack + toGoal * GetDifValue(1.6f, 1.0f) * kPressGap;
  Vector3 to = pressTarget - position();
  float r = VectorXZ::Magnitude(to);
  Vector3 dir{0};
  bool moving = true;
  if (r < 0.5f) {
    moving = false;
    if (r > 0.1f) SetPosition(position() + to * std::min(1.0f, 1.5f * Time::deltaTime()));
  } else {
    dir = VectorXZ::Normalize(to);
    if (r < 1) {
      motor->sc.Stopping(r, 1, 2);
      moving = false;
    }
  }
  DoLocomotion(dir, kPressSpeedRate, moving);
}

void Player::OnPressUser() {
  if (!motor) return;
  DoLocomotion(InputManager::GetDirection(), motor->sprintSpeedRate, true);
}

void Player::OnStopper() {
  Ball* b = TheBall();
  Goal* own = goal();
  if (!b || !own) return;
  Vector3 ball = b->positionXZ();
  GoTo(Geom::MovePoint(ball, own->position, kStopperGap), b->position(), 0.95f, 1);
}

void Player::OnHelper() {
  Ball* b = TheBall();
  if (!b || !motor) return;
  if (Now() >= action.positioningTime) {
    GoTo(action.positioningPoint, b->position(), 0.8f, 1.5f);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnEscape() {
  Ball* b = TheBall();
  if (!b || !motor) return;
  if (Now() >= action.positioningTime) {
    GoTo(action.escape.passPoint, b->position(), 0.9f, 1.5f);
    UpdatePositioningTime();
  }
  motor->SetLookPoint(b->position());
}

void Player::OnGoBall() {
  Ball* b = TheBall();
  if (!b || !motor) return;
  if (Now() < _ballCollisionTime + 0.1f && bc && bc->isControlling()) {
    motor->sc.accelerationRate = 1;
    GoTo(position() + direction(), position() + direction(), 0.5f, 0);
    return;
  }
  if (action.lastAction != PlayerAction::GoBall && locomotion) locomotion->SetSpeed(2);
  Vector3 target = b->GetTakePoint(*this);
  motor->sc.accelerationRate = 1.5f;
  GoTo(target, target, 1, 0);
  if (motor->remainingDistance() < 0.6f) motor->SetLookPoint(b->position());
}

void Player::OnGkPositioning() {
  Ball* b = TheBall();
  if (!b) return;
  Vector3 point = action.positioningPoint;
  bool nearBall = VectorXZ::Distance(point, b->position()) < 25;
  GoTo(point, nearBall ? b->position() : point, 1, 1);
}

void Player::OnPositioning() {
  Ball* b = TheBall();
  if (!b || !motor || Now() < action.positioningTime) return;
  Vector3 q = action.positioningPoint;
  float rate = std::clamp(10 / std::max(VectorXZ::Distance(q, b->positionXZ()), 0.01f), 0.4f, 0.8f);
  GoTo(q, b->position(), rate, 1.5f);
  // The run that starts now decides the hurry, not wherever the motor last went.
  if (motor->remainingDistance() > kFarTarget) motor->SetSpeedRate(std::max(rate, kFarTargetSpeedRate));
  UpdatePositioningTime();
}

void Player::UpdatePositioningTime() {
  const Ref<PlayerData>& record = data();
  int ovr = record ? static_cast<int>(record->ovr) : 0;
  int slot = tactics.ovr;
  int g = std::abs(ovr - slot);
  float base = 50;
  if (g >= 16) base = 100;
  int positioning = record && record->attributes ? static_cast<int>(record->attributes->positioning) : 0;
  int rate = ovr > 0 ? slot * positioning / ovr : 0;
  float t = rate > 0 ? std::min(base / static_cast<float>(rate), 1.5f) : 1.5f;
  action.positioningTime = Now() + RandomX::Range(t / 5, t);
}

// ---- tackles ----

void Player::CheckAndStartTackling() {
  Ball* b = TheBall();
  Player* owner = b ? b->owner() : nullptr;
  float now = Now();
  if (!b || !owner || owner == this || now < _tacklingTime + 1) return;
  // A keeper's own tackle belongs to his controller's saves.
  if (isGoalkeeper()) return;
  if (owner->bc && now < owner->bc->controlTime + 0.5f) return;
  if (!BallInViewArea(90, 5) || DistanceToBall() >= 1) return;
  if (team && team->isUserControl()) {
    StartTackling(false, false);
    return;
  }
  bool slide = owner->motor && owner->motor->sc.speed() > 2 && Random::Range(0, 100) < GetSlideRate();
  StartTackling(slide, true);
}

int Player::GetSlideRate() const {
  Ball* b = TheBall();
  Player* owner = b ? b->owner() : nullptr;
  if (owner && area() && owner->InArea(area()->gk)) return 10;
  if (stats.ycards > 0) return 20;
  if (owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < 100) return 30;
  return 20;
}

void Player::CheckAndStartSliding() {
  Ball* b = TheBall();
  if (!b || !team || !motor || Now() < team->lastSlidingTime + 3) return;
  Player* toucher = b->shot ? b->shot->lastTouched : nullptr;
  if (toucher && toucher->team == team) return;
  if (b->maxHeight() > 1 || b->height() > 1 || b->moveSpeedXZ() < 8 || !BallInViewArea(90, 10)) return;
  Vector3 move = b->moveDirectionXZ();
  Vector3 from = b->positionXZ() + move * 0.2f;
  if (Geom::VectorAngle(move, position() - from) > 90) return;
  Vector3 c = b->GetClosestPoint(position());
  float t = DistanceXZ(c) / std::max(motor->sc.maxSpeed, 0.1f) * b->moveSpeedXZ();
  float a = b->DistanceXZ(c);
  if (!(a < t && t < a + 2)) return;
  if (!b->GetMotionArea(0.25f, 4.5f).InArea(position()) || b->GetMotionArea(0.25f, 1.5f).InArea(position())) return;
  Area lane;
  lane.Create(b->positionXZ(), b->GetTakePoint(*this), 1.5f);
  for (Team* side : {team, team->rivalTeam}) {
    if (!side) continue;
    for (Player* p : side->players)
      if (p != this && p != b->owner() && lane.InArea(p->position())) return;
  }
  StartSliding();
}

void Player::StartSliding() {
  Ball* b = TheBall();
  if (!b || !motor) return;
  float now = Now();
  Vector3 take = b->GetTakePoint(*this);
  Player* owner = b->owner();
  _isFoulActive = false;
  _actionTime = _slidingTime = now;
  _isSlide = !(team && team->isAmateur()) && DistanceXZ(take) > 1.2f;
  _isFrontAttack = owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < 100;
  _onAction = [this] { OnTackling(); };
  _isGkAction = _isBallTouched = _isFoulChecked = false;
  if (animator) animator->SetTrigger(_isSlide ? std::string("Slide") : "Steal_" + std::to_string(Random::Range(1, 3)));
  motor->sc.SetSpeed(4);
  Vector3 d = VectorXZ::Normalize(take - position());
  StartMoving(IsZero(d) ? direction() : d, 3, 4);
  if (team) team->lastSlidingTime = now;
}

void Player::StartTackling(bool slide, bool foulActive) {
  Ball* b = TheBall();
  if (!b || !motor) return;
  float now = Now();
  Player* owner = b->owner();
  _isFoulActive = foulActive;
  _actionTime = _tacklingTime = now;
  _isSlide = slide;
  if (slide) _slidingTime = now;
  _isFrontAttack = owner && Geom::VectorAngle(owner->direction(), position() - owner->position()) < 100;
  _onAction = [this] { OnTackling(); };
  _isGkAction = _isBallTouched = _isFoulChecked = false;
  _skillEndTime = 0;
  if (animator) animator->SetTrigger(slide ? std::string("Slide") : "Steal_" + std::to_string(Random::Range(1, 3)));
  if (b->isDribblingOrSkill()) {
    bool running = owner && owner->motor && owner->motor->sc.speed() > 1;
    float speed = running ? 4 : 3;
    motor->sc.SetSpeed(speed);
    Vector3 d = VectorXZ::Normalize(b->GetTakePoint(*this) - position());
    StartMoving(IsZero(d) ? direction() : d, running ? 3.0f : 2.0f, speed);
  } else {
    motor->sc.SetSpeed(4);
    StartMoving(direction(), 3, 4);
  }
}

// The tackling body reaches the ball once: he wins it and its owner stumbles.
void Player::OnCheckFoul() {
  Ball* b = TheBall();
  if (!b || _isBallTouched || !b->isDribbling() || b->IsOwner(this)) return;
  if (DistanceToBallXZ() > kTackleTouch || b->height() > 0.5f) return;
  _isBallTouched = true;
  if (_onAction) _onAction();
}

void Player::OnTackling() {
  Ball* b = TheBall();
  if (!b || !team || !team->isDefending() || b->isHolding()) return;
  Player* owner = b->owner();
  if (owner && owner != this) owner->StartStumbling();
  OnTakeBall(BallState::Dribbling);
}

// ---- scripted and timed actions ----

void Player::StartSkill(int id) {
  static constexpr float kDurations[] = {0.8f, 1.0f, 0.9f};
  if (id < 1 || id > 3 || (bc && !bc->IsBallActionPossible())) return;
  float now = Now();
  _actionTime = 0;
  _skillStartTime = now;
  _skillEndTime = now + kDurations[id - 1];
  if (motor && motor->sc.speed() < 4) motor->sc.SetSpeed(4);
  if (!animator) return;
  animator->SetTrigger("Skill");
  animator->SetInteger("Skill_Id", id);
}

void Player::StartStumbling() {
  float now = Now();
  if (_stumblingTime > 0 && now < _stumblingTime + 0.9f) return;
  _actionTime = _stumblingTime = now;
  _skillEndTime = 0;
  if (animator) animator->SetTrigger("Stumble");
  StartMoving(direction(), 3, 2);
}

void Player::StartFalling() {
  float now = Now();
  if (_fallingTime > 0 && now < _fallingTime + 1.75f) return;
  _actionTime = _fallingTime = now;
  _skillEndTime = 0;
  if (animator) animator->SetTrigger("Fall");
  StartMoving(direction(), 1, 0);
}

void Player::StartHappiness() { _happinessTime = Now(); }

void Player::StartSadness() {
  GameSystem* s = System();
  float delay = isGkActioning() ? 1.25f : (s && s->isShootoutModeActive() ? 0.1f : RandomX::Range(0.1f, 0.8f));
  _sadnessTime = Now() + delay + 3;
  if (motor) motor->SetSpeedRate(0);
  Game::StartDelayed(*this, [this] { PlaySadness(); }, delay);
}

void Player::PlaySadness() {
  if (animator) animator->SetTrigger("Sadness_" + std::to_string(Random::Range(1, 5)));
}

void Player::PersonalSadness(float startTime) {
  _sadnessTime = Now() + startTime + 2.5f;
  if (motor) motor->SetSpeedRate(0);
  Game::StartDelayed(*this, [this] { PlaySadness(); }, startTime);
}

void Player::StartExit() {
  _exitTime = Now() + RandomX::Range(0.25f, 1.25f);
  _exitSpeedRate = static_cast<float>(Random::Range(5, 8)) / 10;
}

void Player::StartAction(const std::string& anim, std::function<void()> callback) {
  _actionTime = Now();
  _sysActionActive = true;
  _onSysAction = std::move(callback);
  SetIdle(false);
  if (animator) animator->Play(anim, kActionLayer);
}

void Player::EndAction() {
  _sysActionActive = false;
  _onSysAction = nullptr;
  SetIdle(true);
}

void Player::StartWallAction() {
  _jumping = false;
  StartAction("WallPos_" + std::to_string(Random::Range(0, 3)), [this] { OnWallAction(); });
}

void Player::StartPostureAction() {
  StartAction("Posture_" + std::to_string(Random::Range(0, 3)), [this] { OnPostureAction(); });
}

void Player::StartWarmAction() {
  Game::StartDelayed(
      *this, [this] { StartAction("Warm_" + std::to_string(Random::Range(1, 4)), [this] { OnPostureAction(); }); },
      RandomX::Range(0.1f, 0.8f));
}

void Player::StartKickWarmAction() {
  StartAction("Warm_" + std::to_string(Random::Range(1, 3)), [this] { OnKickWarmAction(); });
}

void Player::StartJump() {
  _jumping = true;
  Game::StartDelayed(
      *this, [this] { if (animator) animator->Play("Jump_" + std::to_string(Random::Range(1, 3)), kActionLayer); },
      RandomX::Range(0.01f, 0.2f));
}

void Player::StopWarmAction() {
  _sysActionActive = false;
  _onSysAction = nullptr;
  SetIdle(true);
  if (animator) animator->Play("Idle", kActionLayer);
}

// The pose's animation has run back to "Idle" after its first quarter second.
bool Player::IsActionAnimationOver() const { return Now() >= _actionTime + 0.25f && !IsLayerActive(kActionLayer); }

void Player::OnWallAction() {
  GameSystem* s = System();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!_jumping && e && e->isShoting) StartJump();
  if (s && s->isGameContinue() && IsActionAnimationOver()) EndAction();
}

// He stands while the pose plays, and is himself again once it is over.
void Player::OnPostureAction() {
  DoLocomotion(Vector3(0), 0, false);
  if (IsActionAnimationOver()) EndAction();
}

// The shootout kicker warms up until his kick is called or play resumes.
void Player::OnKickWarmAction() {
  DoLocomotion(Vector3(0), 0, false);
  if (isGameContinue()) EndAction();
}

// ---- what the motor asks ----

bool Player::isGameContinue() const { return System() && System()->isGameContinue(); }
bool Player::isGameStop() const { return !isGameContinue(); }
bool Player::isHolding() const { return BasePlayer::isHolding(); }
bool Player::isDribbling() const { return BasePlayer::isDribbling(); }
bool Player::isGkActioning() const { return BasePlayer::isGkActioning(); }
bool Player::isPressPlayer() const { return BasePlayer::isPressPlayer(); }
bool Player::isGoalkeeper() const { return BasePlayer::isGoalkeeper(); }
bool Player::isPositioning() const { return BasePlayer::isPositioning(); }
bool Player::isStopperPlayer() const { return BasePlayer::isStopperPlayer(); }
bool Player::isBallControlling() const { return bc && bc->isControlling(); }
bool Player::isBallBodyControlling() const { return bc && bc->isBodyControlling(); }
float Player::ballControlTime() const { return bc ? bc->controlTime : 0; }
Vector3 Player::ballDirection() const { return BasePlayer::ballDirection(); }
float Player::DistanceToBall() const { return BasePlayer::DistanceToBall(); }
float Player::DistanceToBallXZ() const { return BasePlayer::DistanceToBallXZ(); }
bool Player::isBallFree() const { return BasePlayer::isBallFree(); }

Vector3 Player::ballFallPoint() const {
  Ball* b = TheBall();
  return b ? b->fallPoint() : position();
}

bool Player::IsOtherPlayerWithin(float radius) const {
  for (Team* t : Team::teams)
    for (Player* p : t->players)
      if (p != this && Vectors::Distance(p->transform().position(), transform().position()) < radius) return true;
  return false;
}

void Player::Rotate(Vector3 dir, float speed) { BasePlayer::Rotate(dir, speed); }
const PlayerAttributes* Player::playerAttributes() const { return attributes(); }
PlayerAnimatorParameters& Player::animatorParameters() { return animParams; }
CharacterController* Player::characterController() const { return controller; }
