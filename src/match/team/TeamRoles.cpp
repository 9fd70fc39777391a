// The roles a few footballers hold besides their place in the shape: the ball player, the
// stopper, the helpers, the user's pressing rotation, the presser at a restart and the
// shootout takers.
#include <algorithm>
#include <cmath>

#include "footballers/player/Player.h"
#include "foundation/geometry/Area.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {
// The defenders leave a direct free kick this near goal (m) alone this long (s) after it.
constexpr float kFreekickLeave = 0.5f, kFreekickNear = 30;
// A pass into the rival's area is left to its receiver this long (s); a pass this fast (m/s) is
// chased only after the wait (s), or at once in the own area.
constexpr float kReceiverWait = 0.2f, kFastPass = 9, kFastPassWait = 0.3f;
// The keeper stays out of the chase this far (m) from where he would take the ball while that
// is this far (m) from his goal; he takes it alone within the near distance (m), and a high ball
// (m) in his ball area. A shot this fast (m/s) is his alone.
constexpr float kKeeperFar = 5, kKeeperGoalFar = 25, kKeeperNear = 3, kKeeperHighBall = 2.5f;
constexpr float kKeeperShot = 10;
// The keeper leaves a ball a rival reaches this much sooner (m).
constexpr float kKeeperRivalMargin = 2;
// Renewal periods (s) of the stopper and the helpers.
constexpr float kStopperPeriod = 0.5f, kHelperPeriod = 0.5f;
// A stopper guards within this distance (m, along the pitch) of his goal line, in a corridor
// this long and wide (m) from the ball towards the goal; he stands this share of the way from
// the goal to the attack, never nearer than the least distance (m) to it.
constexpr float kStopperRange = 40, kStopperCorridor = 15, kStopperCorridorWidth = 10;
constexpr float kStopperShare = 0.65f, kStopperLeast = 6;
// The user's rotation exempts this many former pressers before it starts again (one in the own
// defensive area).
constexpr std::size_t kRotationLimit = 2, kRotationLimitOwnArea = 1;
// At a restart the presser is the one nearest to this far (m) along the attack.
constexpr float kRestartPressAhead = 10;
// Helper reach (m): at a stoppage; near the own goal; a full back, wide midfielder and winger on
// and off the ball's wing; anyone else. Centre backs and centre forwards stay when the attack is
// this near (m) the attacked goal.
constexpr float kHelperReachStopped = 50, kHelperReachDeep = 40;
constexpr float kFullBackReach = 30, kFullBackFarReach = 20;
constexpr float kWideMidReach = 25, kWideMidFarReach = 20;
constexpr float kWingerReach = 20, kWingerFarReach = 10;
constexpr float kOtherReach = 25;
constexpr float kCentreStays = 30;

float Now() { return static_cast<float>(platform::Time::time()); }
bool Contains(const std::vector<Player*>& list, const Player* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}
void SetAction(Player* p, PlayerAction a) {
  if (p) p->action.action = a;
}
}  // namespace

// ---- ball player ----

void Team::SelectBallPlayers() {
  GameSystem* s = system();
  Ball* b = ball();
  if (!goBallActive || !s || !b) return;
  bool defending = isDefending();
  float sinceKick = Now() - b->shot->time;
  if (defending && b->isGoalShot() && s->isGameContinue() && !s->isShootoutModeActive() &&
      s->IsAction(kFreekickLeave, GameAction::Freekick) && s->lastEvent && s->lastEvent->distanceToGoal() < kFreekickNear)
    return;
  bool pass = b->isPassState();
  bool ownAreaPass = defending && pass && area && area->def.InArea(b->position());
  bool rivalAreaPass = !defending && pass && rivalArea() && rivalArea()->def.InArea(b->position());
  Player* receiver = b->shot->passPlayer;
  if (!defending && pass && receiver && receiver->team == this && receiver->isActive()) {
    if (rivalAreaPass && sinceKick <= kReceiverWait) return;
    SetAction(receiver, PlayerAction::GoBall);
    return;
  }
  if (pass && b->moveSpeed() >= kFastPass && !(ownAreaPass || (!isAmateur() && sinceKick > kFastPassWait))) return;
  // The keeper on the pitch, also when the sheet named none.
  Player* gk = goalkeeper && Contains(players, goalkeeper) ? goalkeeper : nullptr;
  if (!gk) {
    auto it = std::find_if(players.begin(), players.end(), [](const Player* p) { return p->isGoalkeeper(); });
    gk = it == players.end() ? nullptr : *it;
  }
  Vector3 takePoint = gk ? gk->GetBallTakePoint(1) : b->positionXZ();
  float keeperDistance = gk ? gk->Distance(takePoint) : 1e9f;
  bool keeperOut = ownAreaPass || (keeperDistance >= kKeeperFar && goal && goal->Distance(takePoint) >= kKeeperGoalFar);
  Player* candidate = FindBallPlayer(keeperOut ? gk : nullptr);
  if (!candidate) return;
  if (b->isGoalShot() && b->moveSpeed() > kKeeperShot) {
    if (candidate == gk) SetAction(gk, PlayerAction::GoBall);
  } else {
    SetAction(candidate, PlayerAction::GoBall);
    if (gk && candidate == gk) {
      SetAction(FindBallPlayer(gk), PlayerAction::GoBall);
    } else if (gk && !ownAreaPass && area && area->gkBox1.InArea(takePoint)) {
      SetAction(gk, PlayerAction::GoBall);
    } else if (gk && ownAreaPass && keeperDistance < kKeeperNear && b->maxHeight() > kKeeperHighBall && area &&
               area->gkBall.InArea(takePoint)) {
      SetAction(gk, PlayerAction::GoBall);
    }
    if (gk && gk->isBallPlayer() && defending && !b->isGoalShot() && rivalTeam)
      if (Player* rival = rivalTeam->GetBallPlayer())
        if (keeperDistance > rival->GetBallTakeDistance(1) + kKeeperRivalMargin) SetAction(gk, PlayerAction::Positioning);
    if (gk && candidate != gk && keeperDistance < kKeeperNear && gk->isBallPlayer() &&
        keeperDistance < candidate->GetBallTakeDistance(1))
      SetAction(candidate, PlayerAction::Positioning);
  }
  if (s->isShootoutModeActive() && gk && gk->isBallPlayer() && defending && area && !area->gkBall.InArea(takePoint))
    SetAction(gk, PlayerAction::Positioning);
}

// ---- stopper ----

void Team::SelectStopperPlayer() {
  if (!pressActive) {
    stopperPlayer = nullptr;
    return;
  }
  if (Now() > stopperPlayerSelectTime + kStopperPeriod) DefineStopperPlayer();
}

void Team::DefineStopperPlayer() {
  stopperPlayer = nullptr;
  stopperPlayerSelectTime = Now();
  Ball* b = ball();
  if (isAmateur() || !b || !goal || !pm || goal->DistanceX(b->position()) >= kStopperRange) return;
  Vector3 start = b->positionXZ();
  Area corridor;
  corridor.CreateByDir(start, pm->GetAttackDirection(*goal, start), kStopperCorridor, kStopperCorridorWidth);
  std::vector<Player*> exempts;
  if (goalkeeper) exempts.push_back(goalkeeper);
  if (press1Player) exempts.push_back(press1Player);
  Player* candidate = GetNearMyPlayer(GetStopperPoint(), exempts);
  if (candidate && !ScanMyPlayers(corridor, goalkeeper, candidate)) stopperPlayer = candidate;
}

Vector3 Team::GetStopperPoint() const {
  if (!goal || !pm) return Vector3(0);
  Vector3 from = VectorXZ::XZ(goal->position);
  Vector3 attack = pm->GetAttackPoint();
  float d = VectorXZ::Distance(from, attack);
  return Geom::MovePoint(from, attack, std::max(d * kStopperShare, kStopperLeast));
}

// ---- helpers ----

void Team::SelectHelperPlayers(int limit) {
  if (!helperActive) {
    helperPlayers.clear();
    return;
  }
  float now = Now();
  if (now <= helperPlayerSelectTime + kHelperPeriod) return;
  helperPlayers.clear();
  helperPlayerSelectTime = now;
  GameSystem* s = system();
  if (!pm || !s) return;
  AttackInfo attack = pm->GetAttack();
  bool stopped = s->isGameStop();
  Vector3 reference = stopped && s->lastEvent ? s->lastEvent->helperPoint : attack.point;
  std::vector<Player*> exempts{attack.player};
  if (goalkeeper) exempts.push_back(goalkeeper);
  for (Player* p : SortMyPlayers(SortType::Positioning, reference, exempts)) {
    if (static_cast<int>(helperPlayers.size()) >= limit) break;
    float reach = GetHelperReach(*p, attack, stopped);
    bool taken = std::any_of(helperPlayers.begin(), helperPlayers.end(),
                             [&](const Player* h) { return h->tactics.fieldPos == p->tactics.fieldPos; });
    if (!taken && platform::Vectors::Distance(p->action.positioningPoint, reference) < reach) helperPlayers.push_back(p);
  }
}

float Team::GetHelperReach(const Player& p, const AttackInfo& attack, bool stopped) const {
  if (stopped) return kHelperReachStopped;
  FieldPos f = p.tactics.fieldPos;
  if ((f == FieldPos::CB || f == FieldPos::CF) && attack.distance < kCentreStays) return 0;
  bool onSide = attack.side != Side::Center && attack.side == p.fieldSide();
  if (p.isWinger()) {
    if (attack.side != Side::Center && !onSide) return 0;
    if (attack.level == 1) return kHelperReachDeep;
  } else if (attack.level == 1) {
    return kHelperReachDeep;
  }
  if (f == FieldPos::LB || f == FieldPos::RB) return onSide ? kFullBackReach : kFullBackFarReach;
  if (f == FieldPos::LM || f == FieldPos::RM) return onSide ? kWideMidReach : kWideMidFarReach;
  if (f == FieldPos::LW || f == FieldPos::RW) return onSide ? kWingerReach : kWingerFarReach;
  return kOtherReach;
}

// ---- pressing: the user's rotation and the restart's presser ----

Vector3 Team::GetRivalPressDirection(const Player& rival) const { return rival.direction(); }

void Team::SelectNextPressPlayer(bool reset) {
  Ball* b = ball();
  std::size_t limit = b && area && area->def.InArea(b->position()) ? kRotationLimitOwnArea : kRotationLimit;
  if (reset) {
    pressResetTime = Now();
    exemptPressPlayers.clear();
  } else if (exemptPressPlayers.size() > limit) {
    exemptPressPlayers.clear();
  }
  if (goalkeeper && !Contains(exemptPressPlayers, goalkeeper)) exemptPressPlayers.push_back(goalkeeper);
  if (!reset && press1Player && !Contains(exemptPressPlayers, press1Player)) exemptPressPlayers.push_back(press1Player);
  DefinePressPlayers(exemptPressPlayers);
}

void Team::SelectNextPressPlayerSys() {
  GameSystem* s = system();
  GameEvent* e = s ? s->lastEvent.get() : nullptr;
  if (!e) return;
  for (Player* p : players)
    if (p->isPress1Player()) p->action.action = PlayerAction::Positioning;
  Vector3 point = e->ballPoint + e->goalDirection() * kRestartPressAhead;
  std::vector<Player*> exempts = e->wallPlayers;
  if (goalkeeper) exempts.push_back(goalkeeper);
  std::vector<Player*> order = SortMyPlayers(SortType::Position, point, exempts);
  if (order.empty()) return;
  press1Player = order.front();
  if (e->action != GameAction::ThrowIn && goal) {
    float pointDistance = goal->DistanceX(point);
    auto deeper = std::find_if(order.begin(), order.end(),
                               [&](const Player* p) { return goal->DistanceX(p->position()) < pointDistance; });
    if (deeper != order.end()) press1Player = *deeper;
  }
  exemptPressPlayers = {press1Player};
}
