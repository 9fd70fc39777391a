// While play is stopped: the restart's taker walks up, signals ready, waits and takes the set
// piece; the others take their places, press or help, jostle in the box before corners and free
// kicks, celebrate a goal and walk off at the end of a half.
#include "footballers/player/Player.h"

#include <algorithm>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/TouchControl.h"
#include "footballers/input/InputManager.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// The taker reaches his use point within this distance (m) and walks there at this rate.
constexpr float kSpotReach = 0.25f;
constexpr float kWalkUpRate = 0.7f, kWalkUpStop = 1;
// A body action runs out to within this distance (m) of its end.
constexpr float kActionOutStop = 2;
// A computer taker waits this much longer (s) while a rival stands this near the ball spot (m).
constexpr float kCrowdedWait = 1, kCrowdedSpot = 5;
// In a shootout the taker walks up at this rate, stopping this short (m); the run-up ends this
// near the run point (m) and starts at this acceleration rate.
constexpr float kShootoutWalkRate = 0.8f, kShootoutWalkStop = 2;
constexpr float kRunPointReach = 1.3f;
constexpr float kRunUpAcceleration = 2;
// The user's taker has this long (s) from being ready to starting his kick.
constexpr float kUserTakerTime = 12;
// Walking to a spot at a stoppage: the rate before and after the wait, the stop (m), and the
// distance (m) from which he looks at the ball spot instead of where he walks.
constexpr float kSysRateWaiting = 0.5f, kSysRate = 0.7f, kSysStop = 1.5f, kSysLookDistance = 2.5f;
// The taker looks at his use point until this near it (m).
constexpr float kTakerLookDistance = 1;
// Players whose positioning point is inside the spot circle are moved out of it this long (s)
// after the stoppage.
constexpr float kSpotClearTime = 2;
// Jostling in the box: who does it (spot this near the penalty spot, m), how often he moves (s),
// at what rate and stop (m); an arrival is this near (m).
constexpr float kJostleRange = 10, kJostlePeriod = 0.6f, kJostleRate = 0.8f, kJostleStop = 1, kArrived = 0.25f;
// At the end of a half: this near the exit (m) he stops, and he leaves this long (s) after his
// exit time.
constexpr float kExitReach = 6, kExitDelay = 1, kExitStop = 1;
// The first presser of a computer side stands this far (m) from the ball towards the goal it
// attacks, farther when the ball is in his rival's penalty area; the pressers and helpers walk
// at this rate and stop.
constexpr float kPressSysDistance = 10, kPressSysBoxDistance = 15, kPressSysRate = 0.8f, kPressSysStop = 1.5f;
// The user's presser: the look ahead along his joystick (m), the margin (m) of the spot circle
// he sees, the margin (m) inside the pitch, his rate and stop.
constexpr float kUserPressAhead = 6, kSpotShowMargin = 1.5f, kUserPressInside = 1, kUserPressRate = 0.7f,
                kUserPressStop = 1;
// A helper keeps to his own positioning point while a team-mate stands this near (m) the
// helper point.
constexpr float kHelperTaken = 4;
// A celebration ends this near (m) its target.
constexpr float kHappyArrived = 1;

float Now() { return static_cast<float>(Time::time()); }
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

void Player::OnSysUpdate() {
  GameSystem* s = system();
  if (isSadness() || isGkActioning() || (bc && bc->isBodyControlling())) return;
  if (isActioning()) {
    if (isFalling() || isStumbling() || isSliding() || isTackling()) GoTo(_movePoint, _movePoint, 1, kActionOutStop);
    return;
  }
  if (!s) return;
  GameEvent* e = s->lastEvent.get();
  Ball* b = ball();
  if (!e || !b) return;
  if (e->action == GameAction::Exit && OnExitAction()) return;
  bool taker = e->usePlayer == this;
  if (!s->isTimeStarted && isShoting() && !taker) {
    OnShoting();
    return;
  }
  if (isHappiness()) {
    OnHappiness();
    return;
  }
  bool shootout = s->isShootoutModeActive();
  if (shootout && taker && e->action != GameAction::Exit) {
    OnShootoutUseAction();
    return;
  }
  if (taker && isUserControl()) MoveUserShotTarget();
  if (shootout) {
    // The shootout's kicker and keeper are driven by the shootout itself.
    if (!taker) GoTo(IsZero(action.systemPoint) ? action.positioningPoint : action.systemPoint, e->ballPoint, kSysRate, 1);
    return;
  }
  if (taker && s->isGameStop() && s->isTimeStarted && e->action != GameAction::Exit) {
    OnUseAction(*s, *e, *b);
    return;
  }
  OnStoppageRole(*s, *e);
}

// The taker's turn once the wait is over: his kick's wind-up and the restart it makes, the
// user's keys or the built-in taker of the restart's kind.
void Player::OnUseAction(GameSystem& s, GameEvent& e, Ball& b) {
  // His kick of this restart: wound up, waiting for its release however short its animation,
  // or gone.
  bool kicked = _shotTime > 0 && _shotTime >= e.eventTime;
  if (kicked && (isShoting() || _shotActive || b.isFree())) {
    if (isShoting()) OnShoting();
    if (_shotActive || !b.isFree()) return;
    if (e.action == GameAction::Freekick) s.HideWallLine();
    s.ContinueGame();
    if (_shot) tracer.Start(*_shot);
    if (TouchControl* touch = TouchControl::current) touch->shotOk = true;
    return;
  }
  if (isUserControl()) {
    bool timeUp = e.isPlayerReady && Now() > e.playerReadyTime + kUserTakerTime;
    if (!timeUp) {
      UserKick();
      if (e.isPlayerReady && !isShoting() && !e.isShoting) ShowCountdown(Now() - e.playerReadyTime, kUserTakerTime);
      else CloseCountdown();
      return;
    }
    CloseCountdown();
  }
  switch (e.action) {
    case GameAction::Centre: UseCentreAI(1); break;
    case GameAction::Corner: UseCornerAI(1.5f); break;
    case GameAction::Penalty: UsePenaltyAI(2); break;
    case GameAction::Out: UseOutAI(1.5f); break;
    case GameAction::ThrowIn: UseThrowInAI(2); break;
    case GameAction::Offside:
    case GameAction::Freekick: UseFreekickAI(2); break;
    // Any other restart (a dropped ball) is played on from the spot after a moment.
    default:
      if (DoUseAction(1, false)) TakeSetPiece(nullptr);
      break;
  }
}

// Everybody but the taker at his turn: the user's presser, then, while the players take their
// places, the pressers, helpers and the rest; at corners and free kicks the players in the box
// jostle once they are placed.
void Player::OnStoppageRole(GameSystem& s, GameEvent& e) {
  bool defending = team && team == e.otherTeam;
  bool attacking = team && team == e.useTeam;
  if (defending && team->isUserControl() && team->press1Player == this) {
    OnPressSysUser();
    return;
  }
  if (s.isPositioning) {
    if (defending && !team->isUserControl() && team->press1Player == this && !isGoalkeeper()) OnPressSys();
    else if (attacking && std::find(team->helperPlayers.begin(), team->helperPlayers.end(), this) != team->helperPlayers.end())
      OnHelperSys();
    else OnPositioningSys(false);
    return;
  }
  bool jostling = (e.action == GameAction::Corner || e.action == GameAction::Freekick) && e.usePlayer != this &&
                  !isGoalkeeper() && !isWallPlayer();
  Goal* g = e.targetGoal();
  if (jostling && g && VectorXZ::Distance(action.systemPoint, g->penaltyPoint) < kJostleRange) {
    action.sysPositioningTime = Now();
    OnPositioningSys(true);
  } else if (!IsZero(action.systemPoint) && e.usePlayer != this && !isWallPlayer()) {
    GoTo(action.systemPoint, e.ballPoint, kSysRate, kSysStop);
  }
}

// ---- the taker's steps ----

// True once he may kick now.
bool Player::DoUseAction(float waitTime, bool runAndShoting) {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e) return false;
  Team* rivals = rivalTeam();
  if (!isUserControl() && rivals && rivals->ScanMyPlayers(e->ballPoint, kCrowdedSpot, nullptr, nullptr))
    waitTime += kCrowdedWait;
  if (!e->isPlayerReady) {
    if (GoUsePoint()) {
      s->PlayerReady();
      if (bc) bc->TakeBall(e->action == GameAction::ThrowIn ? BallState::Holding : BallState::Dribbling);
    }
    return false;
  }
  if (s->isShootoutModeActive()) return s->IsPlayerWaitDone(waitTime);
  bool tapShown = TouchControl::current && TouchControl::current->isActive();
  if (isAutoControl() && tapShown) return !runAndShoting || GoBallPoint();
  return s->IsPlayerWaitDone(waitTime) && (!runAndShoting || GoBallPoint());
}

bool Player::GoUsePoint() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  Ball* b = ball();
  if (!e || !b) return false;
  if (VectorXZ::Distance(position(), e->usePoint) <= kSpotReach) {
    if (motor) {
      motor->Stop();
      motor->SetLookPoint(e->runPoint);
    }
    b->ResetPosition(e->ballPoint + Vector3(0, b->radius, 0));
    return true;
  }
  if (s->isShootoutModeActive()) GoTo(e->usePoint, e->ballPoint, kShootoutWalkRate, kShootoutWalkStop);
  else GoTo(e->usePoint, e->usePoint, kWalkUpRate, kWalkUpStop);
  return false;
}

bool Player::GoBallPoint() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e) return false;
  if (VectorXZ::Distance(position(), e->runPoint) <= kRunPointReach) return true;
  if (motor) motor->sc.accelerationRate = kRunUpAcceleration;
  GoTo(e->runPoint, e->runPoint, 1, 0);
  e->isShoting = e->isShotStarting = true;
  return false;
}

// ---- the others ----

Vector3 Player::GetLookPointSys(float lookedDistance) const {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!motor || !e) return position();
  return motor->remainingDistance() < lookedDistance ? e->ballPoint : motor->destination();
}

void Player::OnPressSys() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e || !motor) return;
  if (Game::isAttackAndDefend()) {
    OnPositioningSys(false);
    return;
  }
  if (!Game::isMatch()) return;
  Goal* own = goal();
  bool inBox = own && own->penaltyArea.InArea(e->ballPoint);
  Vector3 to = e->ballPoint + e->goalDirection() * (inBox ? kPressSysBoxDistance : kPressSysDistance);
  if (Pitch* p = pitch()) to = p->gameArea.Clamp(to, -kUserPressInside);
  to.y = 0;
  motor->SetSpeedRate(kPressSysRate);
  motor->Go(to, GetLookPointSys(kSysLookDistance), kPressSysStop);
}

void Player::OnPressSysUser() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e || !motor) return;
  Vector3 input = InputManager::GetDirection();
  Vector3 target = position() + input;
  if (e->isPlayerReady && s->InSpotArea(target) && s->InSpotArea(target + input * kUserPressAhead)) {
    Vector3 i1{0}, i2{0};
    if (Geom::SegmentCircleIntersection(target, e->usePoint, e->ballPoint, s->spotRadius(), i1, i2) == 2) target = i2;
    Vector3 out = VectorXZ::Normalize(target - e->ballPoint);
    if (IsZero(out)) out = VectorXZ::Normalize(position() - e->ballPoint);
    target = e->ballPoint + out * s->spotRadius();
  }
  s->ShowSpotArea(VectorXZ::Distance(position(), e->ballPoint) < s->spotRadius() + kSpotShowMargin);
  if (Pitch* p = pitch()) target = p->gameArea.Clamp(target, -kUserPressInside);
  target.y = 0;
  GoTo(target, e->ballPoint, kUserPressRate, kUserPressStop);
}

void Player::OnHelperSys() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e || !motor || !team) return;
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  Vector3 to = e->helperPoint;
  for (Player* p : team->players)
    if (p != this && p != owner && VectorXZ::Distance(p->position(), e->helperPoint) < kHelperTaken) {
      to = action.positioningPoint;
      break;
    }
  motor->SetSpeedRate(kPressSysRate);
  motor->Go(to, GetLookPointSys(kSysLookDistance), kPressSysStop);
}

void Player::OnPositioningSys(bool isDynamic) {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e || !motor) return;
  float now = Now();
  if (isDynamic) {
    if (motor->remainingDistance() < kArrived || now > _positioningTime) {
      _positioningTime = now + kJostlePeriod;
      GoTo(action.systemPoint + VectorXZ::RandomDirection(), e->ballPoint, kJostleRate, kJostleStop);
    }
    return;
  }
  if (e->action == GameAction::Exit) {
    Pitch* p = pitch();
    if (!p) return;
    if (VectorXZ::Distance(position(), p->exitPoint) < kExitReach) {
      motor->Stop();
      return;
    }
    if (now < _exitTime + kExitDelay || isSadness() || _exitSpeedRate <= 0) return;
    GoTo(p->exitPoint, p->exitPoint, _exitSpeedRate, kExitStop);
    return;
  }
  float rate = s->isTimeStarted ? kSysRate : kSysRateWaiting;
  if (e->usePlayer == this) {
    bool far = VectorXZ::Distance(position(), e->usePoint) > kTakerLookDistance;
    GoTo(e->usePoint, far ? e->usePoint : e->ballPoint, rate, kSysStop);
    return;
  }
  // A player already placed on his spot for this stoppage goes back to it.
  Vector3 to = IsZero(action.systemPoint) ? action.positioningPoint : action.systemPoint;
  if (now > e->eventTime + kSpotClearTime && s->InSpotArea(to)) {
    Vector3 out = VectorXZ::Normalize(to - e->ballPoint);
    if (IsZero(out)) out = VectorXZ::Normalize(position() - e->ballPoint);
    to = e->ballPoint + out * s->spotRadius();
  }
  to.y = 0;
  motor->SetSpeedRate(rate);
  motor->Go(to, GetLookPointSys(kSysLookDistance), kSysStop);
}

void Player::OnHappiness() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  Pitch* p = pitch();
  Player* scorer = e ? e->actionPlayer : nullptr;
  if (!scorer || !motor) return;
  Vector3 to = scorer == this ? (p ? p->centrePoint : Vector3(0)) : scorer->position();
  GoTo(to, to, 1, kHappyArrived);
  if (VectorXZ::Distance(position(), to) < kHappyArrived + kArrived) _happinessTime = 0;
}
