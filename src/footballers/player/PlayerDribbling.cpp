// With the ball: taking it, carrying it at his feet or in a keeper's hands, shielding it, and the
// skill moves' flick.
#include "footballers/player/Player.h"

#include <algorithm>

#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/input/InputManager.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// A dribbler standing still shields the ball from a rival this near (m) once he faces more than
// the angle (degrees) off the way away from him; his turn rate and the ball's spin while he turns.
constexpr float kShieldDistance = 4;
constexpr float kShieldAngle = 20;
constexpr float kShieldTurnSpeed = 4;
constexpr float kShieldBallTurn = 1.5f;
// A key let go this recently (s) before he takes the ball still kicks first time.
constexpr float kKeyCarryTime = 1.25f;
// After a kick-off pass he dribbles back for the first time (s) and makes no long or normal pass
// for the second; an escape pass delays his own escape pass by the third.
constexpr float kKickoffBackTime = 1.5f;
constexpr float kKickoffNoPassTime = 1;
constexpr float kEscapePassDelay = 1.5f;
// The user's automatic dribbler facing more than this (degrees) off the attack keeps his way for
// the time (s) when the lane ahead (m) is blocked and the one he faces (m) is free; both lanes
// are this wide (m).
constexpr float kAutoBackAngle = 90;
constexpr float kAutoBackTime = 0.5f;
constexpr float kAutoBackBlockedLength = 8;
constexpr float kAutoBackFreeLength = 6;
constexpr float kAutoBackLaneWidth = 5;
// A ball he keeps too long in his hands is kicked long (m, scatter m).
constexpr float kGkClearDistance = 50;
constexpr float kGkClearRadius = 15;
// The keeper with the ball in his hands: the user's limit (s), the computer's (s), his walking
// rates, the distance (m) from his line he walks out to, the wait (s) and the room (m) he needs
// before he plays it, the inset (m) of his penalty box.
constexpr float kUserHandsTime = 8;
constexpr float kAIHandsTime = 6;
constexpr float kGkWalkRate = 0.7f;
constexpr float kGkAutoWalkRate = 0.6f;
constexpr float kGkWalkOut = 12.5f;
constexpr float kGkPlayWait = 2.5f;
constexpr float kGkRoom = 4;
constexpr float kGkBoxInset = 0.3f;
constexpr int kGkShortPassChance = 60;
// Dropped to his feet: the ball goes this far (m) ahead, at this speed (m/s) and elevation
// (degrees), and is uncontrollable this long (s).
constexpr float kDropAhead = 5;
constexpr float kDropSpeed = 4;
constexpr float kDropAngle = 10;
constexpr float kDropControlTime = 0.25f;
// The skill flick: at least this fast (m/s), aimed this far ahead (m), the bounce power; skill 1
// and 2 add their speed (m/s) at their elevation (degrees).
constexpr float kFlickLeastSpeed = 5;
constexpr float kFlickAim = 10;
constexpr float kFlickBounce = 20;
constexpr float kFlick1Speed = 2.8f;
constexpr float kFlick1Angle = 38;
constexpr float kFlick2Speed = 2.6f;
constexpr float kFlick2Angle = 30;
float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

// ---- taking the ball ----

void Player::OnTakeBall(BallState state) {
  Ball* b = ball();
  UpdateTakeStats();
  UpdateAssistPlayer();
  _turn.active = false;
  _isTurning = false;
  _controlAndShotActive = false;
  BallState before = b ? b->GetState() : BallState::Free;
  if (bc) bc->TakeBall(state);
  gizmoAreas.clear();
  CloseCountdown();
  if (team && team->isUserControl()) InputManager::ShowButtons(true);
  if (team && team->rivalTeam && team->rivalTeam->isUserControl()) InputManager::ShowButtons(false);
  if (state == BallState::Dribbling) {
    if (motor) motor->sc.direction = GetTargetDirection(true);
    if (locomotion) locomotion->StartDribbling();
  } else if (motor) {
    motor->Stop();
    motor->sc.direction = Vector3(0);
  }
  if (team && team->isUserControl()) {
    OnStartDribblingUser();
    return;
  }
  OnStartDribblingAI(before);
}

void Player::UpdateAssistPlayer() {
  Ball* b = ball();
  if (!team) return;
  Player* kicker = b && b->shot ? b->shot->owner : nullptr;
  bool fromMate = kicker && kicker != this && kicker->team == team && b->shot->shotType != ShotType::Goal;
  bool assist = b && !b->IsOwner(this) && team->isAttacking() && b->isFree() && fromMate;
  team->assistPlayer = assist ? b->owner() : nullptr;
}

void Player::OnStartDribblingUser() {
  _nextSkillTime = 0;
  _keys.shotKeyPressTime = 0;
  _keys.shotKeyAction.clear();
  if (Now() > _keys.shotKeyUpTime + kKeyCarryTime) {
    _keys.shotKey = Key::None;
    _isFastShot = false;
    _keys.shotKeyUpTime = 0;
  }
}

void Player::OnStartDribblingAI(BallState ballState) {
  float now = Now();
  _isGoalPass = false;
  _timeDribbling = _timeShoting1 = _timeShoting2 = _timeShoting3 = 0;
  _timeEscPassing = _timeCrossPassing = _timeLongPassing = 0;
  _timeNormalPassing = GetPassingTime(true);
  _menaceId = GetMenaceId();
  _isAttackPass = GetAttackPassState();
  _targetAIdirection = motor && !IsZero(motor->sc.direction) ? motor->sc.direction : direction();
  Ball* b = ball();
  bool passToMe = b && b->shot && b->shot->passPlayer == this;
  if (ballState == BallState::Free && passToMe) {
    switch (b->shot->passType) {
      case PassType::Goal: _isGoalPass = true; break;
      case PassType::Kickoff:
        _menaceId = 0;
        _isAttackPass = false;
        _backDrbTime = now + kKickoffBackTime;
        _timeLongPassing = _timeNormalPassing = now + kKickoffNoPassTime;
        _targetBackdirection = directions().back;
        break;
      case PassType::Escape: _timeEscPassing = now + kEscapePassDelay; break;
      default: break;
    }
  }
  Goal* own = goal();
  Goal* rival = rivalGoal();
  bool inBoxes = (own && InArea(own->penaltyArea)) || (rival && InArea(rival->penaltyArea));
  if (!(team && team->isUserTeam() && isAutoControl()) || ballState != BallState::Free || inBoxes) return;
  Vector3 attack = GetAttackDirection();
  if (Geom::VectorAngle(direction(), attack) > kAutoBackAngle &&
      RivalInLane(frontPoint(), attack, kAutoBackBlockedLength, kAutoBackLaneWidth) &&
      !RivalInLane(frontPoint(), direction(), kAutoBackFreeLength, kAutoBackLaneWidth)) {
    _backDrbTime = now + kAutoBackTime;
    _targetBackdirection = direction();
  }
}

// ---- dribbling ----

void Player::OnDribblingUser() {
  if (!motor) return;
  bool sprint = InputManager::GetKeyHeld(Key::PressSprint);
  Vector3 input = InputManager::GetDirection();
  Vector3 run = OnBallMotion(input);
  DoLocomotion(run, sprint ? motor->sprintSpeedRate : motor->runSpeedRate, true);
  if (animator) animator->SetBool(AnimParam::Input, !IsZero(run));
  ShieldBall(input);
}

// Standing with the ball while a rival who may tackle is near, he turns his back to him and the
// ball turns with him; the dribbling layer shows it while TurnDir is 1.
void Player::ShieldBall(Vector3 input) {
  int turnDir = 0;
  Team* rivals = rivalTeam();
  Ball* b = ball();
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

// ---- the keeper with the ball in his hands ----

void Player::OnGkDribblingUser() {
  DoLocomotion(InputManager::GetDirection(), kGkWalkRate, true);
  Goal* own = goal();
  if (holdingTime >= kUserHandsTime) {
    CloseCountdown();
    if (ai)
      if (auto k = ai->GetFwdShotData(directions().forward, kGkClearDistance, kGkClearRadius)) ShotByAI(k);
    return;
  }
  ShowCountdown(holdingTime, kUserHandsTime);
  if (!own) return;
  Vector3 ahead = position() + direction();
  Pitch* p = pitch();
  if (own->outLArea.InArea(ahead) || own->outRArea.InArea(ahead)) {
    SetPosition(own->penaltyArea.Clamp(position(), -kGkBoxInset));
  } else if (!InArea(own->penaltyArea) && p && p->gameArea.InArea(position())) {
    DropBallFromHands();
    CloseCountdown();
  }
}

void Player::OnGkDribblingAI() {
  if (team && !team->dribblingActive) {
    DoLocomotion(Vector3(0), 0, false);
    return;
  }
  if (holdingTime > kAIHandsTime) {
    if (ai)
      if (auto k = ai->GetFwdShotData(directions().forward, kGkClearDistance, kGkClearRadius)) ShotByAI(k);
    return;
  }
  Goal* own = goal();
  float rate = team && team->isUserTeam() && isAutoControl() ? kGkAutoWalkRate : kGkWalkRate;
  if (own && own->DistanceX(position()) < kGkWalkOut) {
    DoLocomotion(directions().forward, rate, true);
  } else {
    DoLocomotion(Vector3(0), 0, false);
    bool settled = bc && Now() > bc->controlTime + kGkPlayWait;
    if (settled && !IsOtherPlayerWithin(kGkRoom) && ai)
      if (auto k = ai->GetGkPassOrShotData(kGkShortPassChance)) ShotByAI(k);
  }
  if (own && !isShoting()) SetPosition(own->penaltyArea.Clamp(position(), -kGkBoxInset));
}

// He puts the ball down ahead and plays on with it at his feet.
void Player::DropBallFromHands() {
  Ball* b = ball();
  if (!b) return;
  b->StartHit(this, kDropSpeed, kDropAngle, position() + direction() * kDropAhead);
  b->ApplyControlDuration(kDropControlTime);
}

void Player::ShowCountdown(float elapsed, float fullTime) const {
  if (GameSystem* s = system())
    for (MatchHud* hud : s->huds()) hud->ShowCountdown(elapsed, fullTime);
}

void Player::CloseCountdown() const {
  if (GameSystem* s = system())
    for (MatchHud* hud : s->huds()) hud->CloseCountdown();
}

// ---- skill moves ----

void Player::DoSkillHit() {
  Ball* b = ball();
  if (!b || !b->shot || !isDribbling() || !b->IsOwner(this) || b->shot->lastTouched != this || !motor) return;
  AreaData* rivalZones = rivalArea();
  float speed = std::max(motor->sc.speed(), kFlickLeastSpeed);
  if (rivalZones && InArea(rivalZones->gkBox2)) speed = kFlickLeastSpeed;
  bool first = _skillId == 1;
  b->StartHit(this, speed + (first ? kFlick1Speed : kFlick2Speed), first ? kFlick1Angle : kFlick2Angle,
              position() + direction() * kFlickAim);
  if (bc) bc->SkillHitStarted();
  b->ApplyBounce(kFlickBounce);
  b->shot->isSkillHit = true;
}
