// Where his head looks, in play and as a set-piece taker.
#include "footballers/player/Player.h"

#include <algorithm>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/LookController.h"
#include "footballers/player/GkController.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"

using namespace platform;

namespace {
// A set-piece taker looks only once he is slower than this (m/s), this far (m) along his aim.
constexpr float kTakerLookSpeed = 1;
constexpr float kAimLookDistance = 5.0f;

// Only the horizontal part counts, so a vector pointing straight up is zero here too.
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
}  // namespace

// The stored point is cleared on each call, so a zero lookPoint means that no target was chosen;
// in that case lc gets no call at all.
void Player::DoLook() {
  lookPoint = Vector3(0);
  Vector3 point{0};
  if (!ChooseLookPoint(point)) return;
  lookPoint = point;
  if (lc) lc->Look(point);
}

// The first matching rule wins, so the order sets the priority: states that rule out a look come
// first, then the taker, the wall, and open play. The point is written only when the result is
// true.
bool Player::ChooseLookPoint(Vector3& point) const {
  GameSystem* s = system();
  Ball* b = ball();
  if (!s || !b) return false;
  GameEvent* e = s->lastEvent.get();
  // A missing renderer does not count as a hidden head.
  bool headHidden = headRenderer && !headRenderer.enabled();
  bool bodyControl = bc && bc->isBodyControlling();
  if ((s->isGameStop() && e && e->action == GameAction::Exit) || isGoExit || headHidden || isHandShoting() ||
      isFalling() || isSadness() || isSkill() || isGkActioning() || bodyControl)
    return false;
  // Once his shot has begun, the taker skips this branch and falls through to the general rules
  // below.
  if (s->isGameStop() && e && e->usePlayer == this && !isShoting()) return ChooseSysLookPoint(point);
  if (Game::isFreeKicks() && e && std::find(e->wallPlayers.begin(), e->wallPlayers.end(), this) != e->wallPlayers.end()) {
    point = b->position();
    return true;
  }
  if (isDribbling() || isHolding()) return false;
  if (isHappiness()) {
    Player* scorer = e ? e->actionPlayer : nullptr;
    // The scorer has nobody to look at but himself, so he gets no target.
    if (!scorer || scorer == this) return false;
    point = scorer->transform().position();
    return true;
  }
  if (isSliding() || isTackling() || (gkc && gkc->isReady) || s->isGameContinue()) {
    point = b->position();
    return true;
  }
  // With an event present this is its fixed ball point, which does not follow the moving ball.
  point = e ? e->ballPoint : b->position();
  return true;
}

// The set-piece taker's look before his kick.
bool Player::ChooseSysLookPoint(Vector3& point) const {
  GameSystem* s = system();
  // Dereferenced unchecked: the caller must have made sure that lastEvent is set, as
  // ChooseLookPoint does.
  GameEvent& e = *s->lastEvent;
  Goal* rival = rivalGoal();
  if (s->isShootoutModeActive()) {
    bool still = !motor || !motor->sc.isMoving();
    // Standing still, he looks halfway to the goal: with 11 m between the two points, that is 5.5
    // m from the ball.
    point = still && s->activeGoal ? (e.ballPoint + s->activeGoal->position) * 0.5f : e.ballPoint;
    return true;
  }
  if (!e.isBallReady || !motor || motor->moveSpeed() >= kTakerLookSpeed) return false;
  // A computer side always gets a zero aim here, so its taker uses the fallbacks below.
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
      // The aim is not normalized: length 1 looks 5 m ahead, length 0.5 only 2.5 m.
      point = position() + kAimLookDistance * (zeroAim ? direction() : a);
      return true;
    default:
      if (zeroAim) {
        if (!rival) return false;
        point = rival->position;
      } else {
        point = e.ballPoint + kAimLookDistance * a;
      }
      return true;
  }
}
