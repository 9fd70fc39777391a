// His kicks: one road for every kick, the user's or the computer's. The request is prepared
// (limb, speed, elevation), the kick animation starts and the ball leaves at its contact frame.
#include "footballers/player/Player.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "app/App.h"
#include "data/GameSettings.h"
#include "data/players/PlayerAttributes.h"
#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/GkController.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Animator.h"
#include "platform/Log.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// A kick along the ground shorter than this is a short one (m); from the hands the shorter
// limit; a throw not lofted becomes a lob beyond its own limit.
constexpr float kShortKickDistance = 24;
constexpr float kShortHandKickDistance = 15;
constexpr float kHandLobDistance = 20;
// A throw-in longer than this is lofted (m).
constexpr float kThrowInLobDistance = 15;
// Running faster than this (m/s) the kick is a moving one; faster than the sudden speed with
// the target more than the sudden angle (degrees) behind his facing, a sudden one.
constexpr float kMovingShotSpeed = 2;
constexpr float kSuddenShotSpeed = 4;
constexpr float kSuddenShotAngle = 105;
// A header at goal from farther than this (m) is taken on the chest.
constexpr float kLongestHeaderShot = 16;
// Shots longer than this (m) get an aiming error.
constexpr float kDeflectedShotDistance = 9;
// Speed ranges (m/s): passes, and other kicks; lobs have the higher floor.
constexpr float kLobMinSpeed = 12;
constexpr float kMinSpeed = 6;
constexpr float kPassMaxSpeed = 22;
constexpr float kShotMaxSpeed = 25;
// The user's shot bar: strength x multiplier over each range.
constexpr float kUserStrengthRate = 1.8f;
constexpr float kUserGoalAngleRate = 1.5f;
constexpr float kUserKickMinSpeed = 12, kUserKickMaxSpeed = 22;
constexpr float kUserGoalMinSpeed = 16, kUserGoalMaxSpeed = 25;
constexpr float kUserLobMaxAngle = 30, kUserKickMaxAngle = 20, kUserGoalMaxAngle = 20;
// His body lets the struck ball go for this long (s).
constexpr float kKickOffTime = 0.2f;
// A straight move along his facing while the kick is wound up (m).
constexpr float kWindUpMove = 2;
// Kicks longer than this (m) and faster than the curve speed (m/s) curve in flight.
constexpr float kCurveDistance = 15;
constexpr float kCurveSpeed = 18;
// A shootout penalty aimed farther than this from the goal's centre (m) may curve.
constexpr float kPenaltyCurveOffset = 2;
// Motor rates while the kick is wound up.
constexpr float kThrowInRate = 0, kHandKickRate = 0.1f, kFirstTimeRate = 0.2f, kSuddenRate = 0.2f;
constexpr float kMovingKickRate = 0.5f, kStandingKickRate = 0.1f;
// How far (degrees) the kick may point off his facing before he turns: from the hands, at a
// set piece, a header, otherwise; and his turn rates.
constexpr float kHandTurn = 15, kSetPieceTurn = 20, kHeaderTurn = 30, kKickTurn = 60;
constexpr float kSuddenTurnSpeed = 4, kTurnSpeed = 5;
// At a set piece he runs on this far past the run point (m), stopping this short of it.
constexpr float kSetPieceRunOn = 2.5f, kSetPieceStop = 1;
// The kicking foot steps to the ball: done within this (m), at these rates (m/s); the shot
// point is kept at least this far to the foot's side (m); the body's turn rate.
constexpr float kFootReach = 0.3f;
constexpr float kMovingStepSpeed = 6, kStandingStepSpeed = 3;
constexpr float kFootSideOffset = 0.1f;
constexpr float kStepTurnSpeed = 6;
// Kick-animation choice: speeds (m/s) and elevations (degrees).
constexpr float kFastKick = 18, kFastChestLob = 16, kSlowGroundShot = 16, kLowShotAngle = 11;
constexpr float kPassFacingAngle = 25, kQuickPassAngle = 30, kQuickPassRival = 2;
constexpr float kPenaltyLowAngle = 10, kPenaltyMidAngle = 16, kFreekickLowAngle = 18, kFreekickMidAngle = 25;
constexpr float kMidAngleChance = 60;
// Delays from the trigger to the ball leaving him (s).
constexpr float kShootoutDelay = 0.77f, kHeadDelay = 0.06f, kThrowInDelay = 0.5f, kGkKickDelay = 0.8f;
constexpr float kShortThrowDelay = 0.6f, kThrowDelay = 0.8f, kSuddenDelay = 0.15f, kStrongKickDelay = 0.16f;
constexpr float kLobPassDelay = 0.08f, kShortPassDelay = 0.06f, kPassDelay = 0.13f, kShotDelay = 0.13f;

float Now() { return static_cast<float>(Time::time()); }

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Round half to even, as the chance weights are rounded.
int RoundEven(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void Player::ShotByAI(std::shared_ptr<KickData> data) {
  if (!data) return;
  _isFastShot = false;
  _isCurveShot = true;
  _shotStrength = 0;
  PrepareAndStartShot(std::move(data), false);
}

void Player::PrepareAndStartShot(std::shared_ptr<KickData> data, bool userShot) {
  Ball* b = ball();
  if (!data || !b) return;
  if (!IsFinite(data->shotTarget())) {
    Log::Warning("A kick aimed at no real point is dropped");
    return;
  }
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  _shot = std::move(data);
  _shot->owner = this;
  _isUserShot = userShot;
  _shotTime = Now();
  _isShortShot = _isGkKick = _isThrowIn = _isSuddenShot = false;
  _isHandShot = isHolding();
  _isStaticShot = s && s->isGameStop();
  float speed = motor ? motor->sc.speed() : 0;
  _isMovingShot = speed > kMovingShotSpeed;
  DefineShotLimb();

  KickData& k = *_shot;
  if (Game::isMatch() && s && s->IsAction(GameAction::Centre)) {
    k.passType = PassType::Kickoff;
  } else if (s && s->IsAction(GameAction::ThrowIn)) {
    _isThrowIn = true;
    k.isLob = k.shotDistance() > kThrowInLobDistance;
    k.passFwdDirection = Vector3(0);
  } else if (_isHandShot) {
    _isGkKick = userShot ? _shotKey == Key::Shoot : k.isShot();
  }
  bool handKick = _shotLimb == Limb::Hand && !_isGkKick;
  if (userShot && _isGkKick) k.isLob = true;
  if (!k.isLob) _isShortShot = k.shotDistance() < (handKick ? kShortHandKickDistance : kShortKickDistance);
  if (handKick && !k.isLob && !_isThrowIn && k.shotDistance() > kHandLobDistance) k.isLob = true;

  if (userShot && Game::isShootoutGame())
    DefineUserShootoutParams();
  else if (k.isPass())
    DefinePassParams();
  else
    DefineShotParams();

  bool bodyLimb = _shotLimb == Limb::Foot || _shotLimb == Limb::Knee || _shotLimb == Limb::Chest;
  _isSuddenShot = speed > kSuddenShotSpeed && bodyLimb && !_isHandShot &&
                  GetPointAngle(k.shotTarget()) > kSuddenShotAngle;

  bool shootout = s && s->isShootoutModeActive();
  if (bc) {
    if (handKick) bc->SelectHand();
    else if (_isGkKick) bc->SetFoot(Foot::Left);
    else bc->SelectFoot(k.shotTarget());
    if (_isStaticShot && !shootout && e && bc->foot() != effectiveFoot) e->runPoint = e->reverseRunPoint;
    bc->EndBallMotion();
  }
  _shotActive = true;
  _isMoveBody = _shotLimb == Limb::Foot && !_isStaticShot && !_isHandShot && !_isGkKick && !_isSuddenShot;
  b->SetShoting();
  if (!shootout) StartMoving(direction(), kWindUpMove, 0);
  StartShot();
}

void Player::DefineShotLimb() {
  Ball* b = ball();
  if (isHolding()) {
    _shotLimb = Limb::Hand;
  } else if (_controlAndShotActive && bc && bc->isControlling()) {
    _shotLimb = bc->controlLimb;
  } else {
    float h = b ? b->height() : 0;
    if (!bc || bc->LessMaxReachHeight(h, static_cast<int>(Limb::Foot))) _shotLimb = Limb::Foot;
    else if (bc->LessMaxReachHeight(h, static_cast<int>(Limb::Knee))) _shotLimb = Limb::Knee;
    else if (bc->LessMaxReachHeight(h, static_cast<int>(Limb::Chest))) _shotLimb = Limb::Chest;
    // Only a first touch out of control heads the ball on.
    else _shotLimb = _controlAndShotActive ? Limb::Head : Limb::Chest;
  }
  if (_shot && _shot->isGoalShot() && _shotLimb == Limb::Head && _shot->shotDistance() > kLongestHeaderShot)
    _shotLimb = Limb::Chest;
}

void Player::DefinePassParams() {
  if (!_shot) return;
  PlayerAI::GetNormalShotParams(*_shot, _isShortShot, _shotSpeed, _shotAngle);
  _shotSpeed = std::clamp(_shotSpeed, _shot->isLob ? kLobMinSpeed : kMinSpeed, kPassMaxSpeed);
}

void Player::DefineShotParams() {
  if (!_shot) return;
  if (_shot->isGoalShot()) {
    DefineGoalShotParams();
    std::ostringstream line;
    line << "Goal shot: distance " << _shot->shotDistance() << " speed " << _shotSpeed << " angle " << _shotAngle;
    Log::Info(line.str());
  } else if (!_isUserShot || _isGkKick) {
    PlayerAI::GetNormalShotParams(*_shot, _isShortShot, _shotSpeed, _shotAngle);
  } else {
    _shotSpeed = PlayerAI::StrengthToValue(_shotStrength, kUserStrengthRate, kUserKickMinSpeed, kUserKickMaxSpeed);
    _shotAngle = PlayerAI::StrengthToValue(_shotStrength, kUserStrengthRate, 0,
                                           _shot->isLob ? kUserLobMaxAngle : kUserKickMaxAngle);
  }
  _shotSpeed = std::clamp(_shotSpeed, _shot->isLob ? kLobMinSpeed : kMinSpeed, kShotMaxSpeed);
}

void Player::DefineGoalShotParams() {
  KickData& k = *_shot;
  GameSystem* s = system();
  if (!ai) {
    PlayerAI::GetNormalShotParams(k, _isShortShot, _shotSpeed, _shotAngle);
    return;
  }
  if (!Game::isNormalGame()) {
    ai->AddShootoutDeflection(k);
    if (Game::isPenalties()) ai->GetPenaltyShotParams(_shotSpeed, _shotAngle);
    else ai->GetFreekickShotParams(k, _shotSpeed, _shotAngle);
    return;
  }
  bool penalty = s && s->IsAction(GameAction::Penalty);
  bool freekick = s && s->IsAction(GameAction::Freekick);
  if (penalty) {
    k.isTrickShot = GetTrickShotStatus();
  } else if (!_isStaticShot) {
    AreaData* a = area();
    Player* gk = rivalGoalkeeper();
    if (a && gk && InArea(a->trick) && gk->InArea(a->trick) && GetTrickShotStatus()) ai->MakeTrickGoalShot(k);
  }
  if (k.shotDistance() > kDeflectedShotDistance) {
    if (!_isStaticShot) ai->AddGoalShotDeflection(k);
    else if ((penalty || freekick) && !_isUserShot) ai->AddShootoutDeflection(k);
  }
  if (freekick) {
    ai->GetFreekickShotParams(k, _shotSpeed, _shotAngle);
  } else if (_isUserShot && (penalty || !k.isLob)) {
    _shotSpeed = PlayerAI::StrengthToValue(_shotStrength, kUserStrengthRate, kUserGoalMinSpeed, kUserGoalMaxSpeed);
    _shotAngle = PlayerAI::StrengthToValue(_shotStrength, kUserGoalAngleRate, 0, kUserGoalMaxAngle);
  } else if (_isUserShot || k.isLob) {
    PlayerAI::GetNormalShotParams(k, _isShortShot, _shotSpeed, _shotAngle);
  } else if (penalty) {
    ai->GetPenaltyShotParams(_shotSpeed, _shotAngle);
  } else {
    ai->GetGoalShotParams(k, _shotSpeed, _shotAngle);
  }
}

bool Player::GetTrickShotStatus() const {
  const PlayerAttributes* mine = playerAttributes();
  Player* gk = rivalGoalkeeper();
  const PlayerAttributes* theirs = gk ? gk->playerAttributes() : nullptr;
  int a = mine ? RoundEven(GetDifValue(0.8f, 1.0f) * static_cast<float>(mine->finishing)) : 0;
  int b = theirs ? RoundEven(gk->GetDifValue(0.8f, 1.5f) * static_cast<float>(theirs->goalkeeping)) : 0;
  // Neither side has any skill to weigh: no trick.
  if (std::max(a, 0) + std::max(b, 0) <= 0) return false;
  return Utils::RandomResult({a, b}) == 0;
}

void Player::DefineUserShootoutParams() {
  if (Game::isPenalties() && _shot) _shot->isTrickShot = GetTrickShotStatus();
  _shotSpeed = _shootout.shotSpeed;
  _shotAngle = _shootout.shotAngle;
  std::ostringstream line;
  line << "SO Params : " << _shotSpeed << " " << _shotAngle;
  Log::Info(line.str());
}

// The trigger of the kick animation and the delay to its contact frame.
const char* Player::ChooseShotTrigger(float& delay) {
  const KickData& k = *_shot;
  GameSystem* s = system();
  bool moving = _isMovingShot;
  const char* swing = moving ? "Shot_2" : "Shot_1";
  if (s && s->isShootoutModeActive()) {
    delay = kShootoutDelay;
    bool penalty = s->isPenaltyModeActive() || Game::isPenalties();
    bool freekick = Game::isFreeKicks() || s->IsAction(GameAction::Freekick);
    float low = penalty ? kPenaltyLowAngle : kFreekickLowAngle, mid = penalty ? kPenaltyMidAngle : kFreekickMidAngle;
    if (!penalty && !freekick) return "";
    return _shotAngle < low || (_shotAngle < mid && Utils::RandomPercent(kMidAngleChance)) ? "Kick_1" : "Kick_2";
  }
  if (_shotLimb == Limb::Head) {
    delay = kHeadDelay;
    return k.isPass() || k.isGoalShot() ? "Head_1" : "Head_2";
  }
  if (_isThrowIn) {
    delay = kThrowInDelay;
    return "ThrowIn";
  }
  if (_isGkKick) {
    delay = kGkKickDelay;
    return "Hand_3";
  }
  if (_shotLimb == Limb::Hand) {
    bool shortThrow = _isShortShot && !k.isLob;
    delay = shortThrow ? kShortThrowDelay : kThrowDelay;
    return shortThrow ? "Hand_1" : "Hand_2";
  }
  if (_isSuddenShot) {
    delay = kSuddenDelay;
    return "Shot_3";
  }
  bool footOrKnee = _shotLimb == Limb::Foot || _shotLimb == Limb::Knee;
  bool facing = Geom::VectorAngle(k.shotDirection(), direction()) < kPassFacingAngle;
  if (k.isPass()) {
    if (k.isLob && _shotLimb == Limb::Chest && _shotSpeed > kFastChestLob) {
      delay = kStrongKickDelay;
      return "Shot_4";
    }
    if (k.isLob || (_shotSpeed > kFastKick && footOrKnee)) {
      delay = kLobPassDelay;
      return swing;
    }
    if (_shotLimb == Limb::Knee || _shotLimb == Limb::Chest) {
      bool strong = _shotSpeed > kFastKick;
      delay = strong ? kStrongKickDelay : kShortPassDelay;
      return strong ? "Shot_4" : "Pass_3";
    }
    Team* rivals = rivalTeam();
    Player* near = rivals ? rivals->GetNearMyPlayer(position()) : nullptr;
    bool pressed = near && VectorXZ::Distance(near->position(), position()) < kQuickPassRival;
    if (pressed && GetPointAngle(k.shotTarget()) < kQuickPassAngle && Utils::RandomPercent(50)) {
      delay = kShortPassDelay;
      return "Pass_4";
    }
    delay = kPassDelay;
    return facing ? "Pass_2" : "Pass_5";
  }
  bool chestOrKnee = _shotLimb == Limb::Chest || (_shotLimb == Limb::Knee && Utils::RandomPercent(50));
  if (!k.isLob && _shotSpeed > kFastKick && chestOrKnee) {
    delay = kStrongKickDelay;
    return "Shot_4";
  }
  delay = kShotDelay;
  if (!k.isLob && _shotAngle < kLowShotAngle && _shotSpeed < kSlowGroundShot) return facing ? "Pass_2" : "Pass_5";
  return swing;
}

void Player::StartShot() {
  if (!_shot) return;
  _shotDelay = 0;
  _shotTrigger = ChooseShotTrigger(_shotDelay);
  if (animator && !_shotTrigger.empty()) animator->SetTrigger(_shotTrigger);
  GameSystem* s = system();
  bool release = _shot->isPass() && !(s && s->isShootoutModeActive());
  // A later kick of his replaces this one: its release then does nothing.
  float kickTime = _shotTime;
  Game::StartDelayed(
      *this,
      [this, release, kickTime] {
        if (kickTime != _shotTime || !_shotActive) return;
        release ? DoPass() : DoShot();
      },
      _shotDelay);
}

void Player::DoShot() { Release(false); }

void Player::DoPass() { Release(true); }

void Player::Release(bool pass) {
  _shotActive = false;
  _isMoveBody = false;
  Player* gk = rivalGoalkeeper();
  if (gk && gk->gkc && gk->gkc->isReady) gk->gkc->EndReady();
  Ball* b = ball();
  if (!b || !b->IsOwner(this) || !_shot) return;
  CollisionDisabled(kKickOffTime);
  // A keeper's kick from his hands leaves his foot.
  Limb limb = _isGkKick ? Limb::Foot : _shotLimb;
  if (pass) b->StartPass(*_shot, _shotSpeed, _shotAngle, limb);
  else b->StartShot(*_shot, _shotSpeed, _shotAngle, limb);
  AfterShot();
}

void Player::AfterShot() {
  Ball* b = ball();
  GameSystem* s = system();
  if (!b || !_shot) return;
  const KickData& k = *_shot;
  if (Game::isShootoutGame()) {
    if (_isUserShot) {
      if (_shootout.isCurve) b->StartCurve(_shootout.curveData);
    } else if (Game::isFreeKicks()) {
      if (Utils::RandomPercent(GetDifValue(60, 100))) b->StartCurve(true);
    } else if (Goal* g = rivalGoal(); g && g->Distance(k.shotTarget()) > kPenaltyCurveOffset) {
      if (Utils::RandomPercent(GetDifValue(70, 90))) b->StartCurve(true);
    }
  } else if (_shotLimb == Limb::Foot && !_isGkKick && k.shotDistance() > kCurveDistance) {
    float speed = b->shot->shotSpeed;
    bool swipeOnly = _isUserShot && App::isMobile() && GameSettings::data &&
                     GameSettings::data->curveShotMode != 0 && !_isCurveShot;
    if (k.isPass() && !k.passPlayer->isGoalkeeper() && speed > kCurveSpeed) b->StartCurve(false);
    else if (k.isGoalShot() && !k.isTrickShot && speed > kCurveSpeed && !swipeOnly) b->StartCurve(true);
  }
  if (s && s->isShootoutModeActive()) {
    s->OnShootoutStarted();
    return;
  }
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  OffsideManager* offside = OffsideManager::current;
  if (offside && offside->checkOffside() && offside->IsOffsidePlayer(this)) {
    offside->DoOffside(this);
  } else if (offside && s && s->offsideActive && !k.isGoalShot()) {
    bool noOffsideRestart = _isStaticShot && e &&
                            (e->action == GameAction::Corner || e->action == GameAction::Out ||
                             e->action == GameAction::ThrowIn);
    if (!noOffsideRestart) offside->StartCheckOffside(this);
  }
  if (s && s->isGameContinue()) tracer.Start(k);
}

void Player::OnShoting() {
  if (!_shot) {
    DoLocomotion(Vector3(0), 0, false);
    return;
  }
  if (_isMoveBody) {
    OnMoveBody();
    return;
  }
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (_isGkKick || (_isHandShot && isGoalkeeper())) {
    if (Goal* g = goal()) {
      Vector3 p = position();
      Vector3 c = g->penaltyArea.Clamp(p, -0.3f);
      transform().SetPosition({c.x, p.y, c.z});
    }
  }
  float rate = _isThrowIn ? kThrowInRate
               : _isHandShot ? kHandKickRate
               : _isFastShot ? kFirstTimeRate
               : _isSuddenShot ? kSuddenRate
               : _isMovingShot ? kMovingKickRate
                               : kStandingKickRate;
  float allowed = _isHandShot ? kHandTurn : _isStaticShot ? kSetPieceTurn : _shotLimb == Limb::Head ? kHeaderTurn : kKickTurn;
  Vector3 kick = _shot->shotDirection();
  bool setPiece = _isStaticShot && e;
  if (VectorXZ::Magnitude(kick) > 0 && Geom::VectorAngle(kick, direction()) > allowed) {
    bool woundUp = _isStaticShot && _shotLimb == Limb::Foot && _shotActive;
    if (!woundUp) Rotate(kick, _isSuddenShot ? kSuddenTurnSpeed : kTurnSpeed);
    if (setPiece) {
      Vector3 away = VectorXZ::Normalize(e->runPoint - e->usePoint);
      GoTo(e->runPoint + away * kSetPieceRunOn, e->ballPoint, rate, kSetPieceStop);
    } else {
      Vector3 to = _isSuddenShot ? _movePoint : position() + kick;
      GoTo(to, to, rate, 0);
    }
    return;
  }
  if (setPiece) {
    Vector3 to = e->runPoint + direction() * kSetPieceRunOn;
    GoTo(to, to, rate, kSetPieceStop);
  } else {
    Vector3 to = _isSuddenShot ? _movePoint : position() + direction();
    GoTo(to, to, rate, 0);
  }
}

// The kicking foot steps to the ball and the body follows it, turned to face the ball.
void Player::OnMoveBody() {
  Ball* b = ball();
  if (!b || !bc || bc->footPoints.size() < BallController::kFootPointCount) {
    _isMoveBody = false;
    return;
  }
  bool left = bc->foot() == Foot::Left;
  Transform* bone = bc->footPoints[left ? 1 : 4];
  if (!bone) {
    _isMoveBody = false;
    return;
  }
  Vector3 f = bone->position();
  Vector3 toBall = VectorXZ::XZ(b->position() - f);
  float gap = VectorXZ::Magnitude(toBall);
  if (gap <= kFootReach) {
    _isMoveBody = false;
    return;
  }
  float step = std::min(gap - kFootReach, (_isMovingShot ? kMovingStepSpeed : kStandingStepSpeed) * Time::deltaTime());
  Vector3 move = toBall / gap * step;
  transform().SetPosition(position() + move);
  Vector3 side = VectorXZ::Normalize(Vector3(direction().z, 0, -direction().x));
  float sideways = left ? -kFootSideOffset : kFootSideOffset;
  if (bc->shotPoint) bc->shotPoint->SetPosition(f + move);
  Rotate(VectorXZ::Normalize(b->position() - side * sideways - position()), kStepTurnSpeed);
}


void Player::OnShootoutStart(const ShootoutData& data) {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (_sysActionActive) StopWarmAction();
  if (e) LookAt(e->ballPoint);
  _shootout = data;
  if (e) e->isShoting = e->isShotStarting = true;
  if (s) s->OnUserShootoutBegin();
  ShotByShootoutControl();
}

void Player::ShotByShootoutControl() {
  _isFastShot = false;
  _shotStrength = 0;
  _shotKey = Key::Shoot;
  PrepareAndStartShot(KickData::CreateShotData(this, _shootout.isLob, ShotType::Goal, _shootout.shotTarget), true);
}
