// While play is stopped: the restart's taker and everyone else's spot.
#include "footballers/player/Player.h"

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/TouchControl.h"
#include "match/team/Team.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "platform/Time.h"

using namespace platform;

namespace {
// Seconds the taker stands with the ball on the spot before he starts play.
constexpr float kRestartWait = 1.0f;
// While play is stopped everyone walks to his spot at this rate and stops a metre from it; the
// taker reaches the ball spot within this distance (m); a body action runs out at full rate to
// within its stop (m).
constexpr float kStoppageRate = 0.7f;
constexpr float kStoppageStop = 1;
constexpr float kSpotReach = 0.25f;
constexpr float kActionOutStop = 2;
// A computer taker waits this much longer (s) while a rival stands this near the ball spot (m).
constexpr float kCrowdedWait = 1, kCrowdedSpot = 5;
// In a shootout the taker walks up at this rate, stopping this short (m); the run-up ends this
// near the run point (m) and starts at this acceleration rate.
constexpr float kShootoutWalkRate = 0.8f, kShootoutWalkStop = 2;
constexpr float kRunPointReach = 1.3f;
constexpr float kRunUpAcceleration = 2;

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
  if (isShoting()) {
    OnShoting();
    return;
  }
  if (!s) return;
  GameEvent* e = s->lastEvent.get();
  Ball* b = ball();
  if (!e || !b) return;
  if (e->usePlayer == this && s->isShootoutModeActive() && e->action != GameAction::Exit) {
    OnShootoutUseAction();
    return;
  }
  if (e->usePlayer == this && isUserControl()) MoveUserShotTarget();
  // At the end of a half nobody restarts play.
  if (e->usePlayer == this && e->action != GameAction::Exit && !s->isShootoutModeActive()) {
    OnUseAction(*s, *e, *b);
    return;
  }
  Vector3 spot = IsZero(action.systemPoint) ? action.positioningPoint : action.systemPoint;
  GoTo(spot, e->ballPoint, kStoppageRate, kStoppageStop);
}

// The taker walks to the ball spot and takes the ball at his feet; once he has stood there a
// moment and the restart's wait is over he starts play by carrying it.
void Player::OnUseAction(GameSystem& s, GameEvent& e, Ball& b) {
  Vector3 spot = IsZero(e.usePoint) ? e.ballPoint : e.usePoint;
  if (!e.isPlayerReady) {
    if (VectorXZ::Distance(position(), spot) > kSpotReach) {
      GoTo(spot, e.ballPoint, kStoppageRate, kStoppageStop);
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

// The taker's steps toward his kick: true once he may kick now.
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
    if (motor) motor->SetLookPoint(e->runPoint);
    b->ResetPosition(e->ballPoint + Vector3(0, b->radius, 0));
    return true;
  }
  if (s->isShootoutModeActive()) GoTo(e->usePoint, e->ballPoint, kShootoutWalkRate, kShootoutWalkStop);
  else GoTo(e->usePoint, e->usePoint, kStoppageRate, kStoppageStop);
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
