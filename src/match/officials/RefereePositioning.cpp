/*
 * Works out where a match official should stand, run to and look. During play, GetMoveTarget and
 * the two gaze methods compute their answers afresh from the ball, the teams and the last game
 * event, branching on the current move action and on whether he is an assistant or the centre
 * referee. At a restart, OnSystemEvent instead puts him straight on a spot and leaves him in Stay.
 * The assistants' points hang on initialPoint, initialDirection and the minPoint to maxPoint
 * range, and OnShootout overwrites the first two for the goal in use.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/officials/Referee.h"
#include "match/officials/RefereeMotor.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
// The centre referee keeps to the wing away from the ball: this far sideways of the attacking
// side's midfield line and this far behind it, drawn part of the way towards play, never nearer
// than kMinBallDistance to the attack point.
constexpr float kWingStrip = 20;
constexpr float kSideOffset = 12;
constexpr float kBehindLine = 2;
constexpr float kMinBallDistance = 10;
// Shares of the way from his wing spot to the attack point: 0 would leave him on the wing, 1 would
// put him on the ball.
constexpr float kKeeperRate = 0.3f, kStoppedNearGoalRate = 0.2f, kPlayRate = 0.5f;
constexpr float kStoppedNearGoalDistance = 25;
// A ball within this distance of his way sends him this far sideways round it.
constexpr float kEscapeBallDistance = 3;
constexpr float kEscapeSideStep = 7;
constexpr float kEscapeMinMove = 1.5f;
// An assistant this near the taker of a stopped ball steps back along the line.
constexpr float kTakerClearance = 2;
// Restart spots, metres from the target goal and sideways.
constexpr float kCornerCornerStep = 1.5f;
constexpr float kAssistantFreekickAhead = 15;
constexpr float kCentreKickoffBack = 2;
constexpr float kAttackDefendOut = 35, kAttackDefendSide = 10;
constexpr float kCornerOut = 18, kCornerSide = 6;
constexpr float kPenaltyOut = 13, kPenaltySide = 8;
constexpr float kFreekickNearOut = 20, kFreekickFarOut = 24, kFreekickNear = 20, kFreekickSide = 8;
constexpr float kFreekickClearance = 10;
// Shootout spots.
constexpr float kShootoutLineSide = 9.2f, kFreekicksLineSide = 10.5f;
constexpr float kShootoutOut = 9, kShootoutSide = 6, kShootoutFacing = 7;
constexpr float kFreekicksSide = 7;

bool PlayRuns(const GameSystem& s) { return s.isGameContinue(); }

// Looks at the ball while play runs, at the kick-off after a goal and when leaving the pitch;
// else at the restart's spot.
Vector3 PlayFocus(const GameSystem& s, const Ball* b) {
  if ((PlayRuns(s) || s.isCentre() || s.isExit()) && b) return b->position();
  return s.lastEvent ? s.lastEvent->ballPoint : Vector3(0);
}
}  // namespace

// Only x counts, so two points level with each other across the pitch are equally far from the
// goal. The absolute value makes it work for a goal at either end.
float Referee::AlongPitch(const Goal& goal, Vector3 p) { return std::fabs(goal.position.x - p.x); }

// Finds the active outfield player nearest to the team's own goal by x and returns his ground
// position. The -1 in best means nobody found yet, in which case the goal itself is the line; a
// team without a goal gives the origin.
Vector3 Referee::DefenceLine(const Team& team) {
  Vector3 line(0);
  float best = -1;
  for (Player* p : team.players) {
    if (!p || p->isGoalkeeper() || !p->isActive() || !team.goal) continue;
    float d = AlongPitch(*team.goal, p->position());
    if (best < 0 || d < best) best = d, line = VectorXZ::XZ(p->position());
  }
  return best < 0 && team.goal ? team.goal->position : line;
}

// Takes the mean position of the active midfielders, or of all active outfield players when there
// are none. The goal's position is the last resort before the origin, so GetCentralPoint has a
// base even for an empty side.
Vector3 Referee::MidfieldLine(const Team& team) {
  std::vector<Vector3> points;
  for (Player* p : team.players)
    if (p && p->isActive() && p->isMidfielder()) points.push_back(VectorXZ::XZ(p->position()));
  if (points.empty())
    for (Player* p : team.players)
      if (p && p->isActive() && !p->isGoalkeeper()) points.push_back(VectorXZ::XZ(p->position()));
  if (points.empty()) return team.goal ? team.goal->position : Vector3(0);
  return Geom::GetCenter(points);
}

// While play is stopped the event's ball point counts, not the ball, which may still be moving or
// carried to the spot. The result is flattened to the ground and clamped to the game area, so a
// ball out of play doesn't draw the officials off the pitch.
Vector3 Referee::AttackPoint(const GameSystem& s) {
  Ball* b = s.ball();
  Vector3 p = s.isGameStop() && s.lastEvent ? s.lastEvent->ballPoint : (b ? b->position() : Vector3(0));
  p = VectorXZ::XZ(p);
  if (Pitch* pitch = s.pitch()) p = pitch->gameArea.Clamp(p, 0);
  return p;
}

Vector3 Referee::GetMoveTarget() const {
  switch (_moveAction) {
    case MoveAction::Destination: return _destinationPoint;
    case MoveAction::Positioning: return GetPositioningPoint();
    case MoveAction::Stay: break;
  }
  return position();
}

Vector3 Referee::GetPositioningPoint() const {
  GameSystem* s = system();
  // At a kick-off, on leaving the pitch or without a game system he holds his place, as his own
  // position is the target.
  if (!s || s->isCentre() || s->isExit()) return position();
  Vector3 attack = AttackPoint(*s);
  return isSide() ? GetAssistantPoint(*s, attack) : GetCentralPoint(*s, attack);
}

Vector3 Referee::GetAssistantPoint(const GameSystem& s, Vector3 attack) const {
  Team* t = team();
  Vector3 line = attack;
  if (t && goal) {
    if (t->isAttacking()) {
      line = DefenceLine(*t);
      if (AlongPitch(*goal, attack) < AlongPitch(*goal, line)) line = attack;
    } else if (OffsideManager* o = offside()) {
      line = o->validLinePosition();
    }
  }
  float lo = std::min(minPoint.x, maxPoint.x), hi = std::max(minPoint.x, maxPoint.x);
  // Only x follows play, held within his stretch of the touchline; z stays that of initialPoint,
  // so he never runs onto the pitch from here.
  Vector3 p(std::clamp(line.x, lo, hi), 0, initialPoint.z);
  if (s.isGameStop() && glm::length(attack - p) < kTakerClearance && goal) p += goal->directions.back * kTakerClearance;
  return p;
}

Vector3 Referee::GetCentralPoint(const GameSystem& s, Vector3 attack) const {
  // In a stoppage the side the event names decides the spot, even before it has the ball. Without
  // one, team1 stands in, and without that he stays put.
  Team* attackers = s.lastEvent && s.isGameStop() ? s.lastEvent->useTeam : team();
  if (!attackers) attackers = s.team1;
  if (!attackers) return position();
  GoalDirections dirs = attackers->directions();
  Vector3 b = MidfieldLine(*attackers) + dirs.back * kBehindLine;
  Vector3 c1 = b + dirs.left * kSideOffset, c2 = b + dirs.right * kSideOffset;
  bool central = std::fabs(attack.z) <= kWingStrip / 2;
  Vector3 q;
  // With the ball out on a wing he takes the spot farther from it. Within 10 of the middle he
  // takes the spot nearer to himself, so a ball swaying across the centre line doesn't send him
  // from side to side.
  if (!central) q = glm::length(c1 - attack) > glm::length(c2 - attack) ? c1 : c2;
  else q = glm::length(c1 - position()) < glm::length(c2 - position()) ? c1 : c2;
  Ball* ballNow = s.ball();
  Player* owner = ballNow ? ballNow->owner() : nullptr;
  float rate = kPlayRate;
  if (owner && owner->isGoalkeeper() && ballNow->isHolding()) rate = kKeeperRate;
  else if (s.isGameStop() && attackers->goal && AlongPitch(*attackers->goal, attack) < kStoppedNearGoalDistance)
    rate = kStoppedNearGoalRate;
  // Example with forward along +x, the midfield centre at the origin and the ball at x 20, z 15:
  // the wing spot is x -2, z -12, and a rate of 0.5 moves it to x 9, z 1.5. That is about 17 from
  // the ball, so the minimum distance below changes nothing.
  q += (attack - q) * rate;
  float lo = std::min(minPoint.x, maxPoint.x), hi = std::max(minPoint.x, maxPoint.x);
  q.x = std::clamp(q.x, lo, hi);
  Vector3 away = q - attack;
  // Pushes the target out to exactly 10 from the attack point. When both coincide there is no
  // direction to normalize, so he goes behind the attack instead.
  if (glm::length(away) < kMinBallDistance)
    q = attack + (glm::length(away) > 1e-5f ? glm::normalize(away) : dirs.back) * kMinBallDistance;
  return GetEscapePoint(VectorXZ::XZ(q));
}

Vector3 Referee::GetEscapePoint(Vector3 target) const {
  // Projects the ball onto his straight way to the target. For a way from x 0 to x 20 and a ball
  // at x 10, z 1, the foot c is x 10, z 0; the ball is 1 off the way, so he is sent to x 10, z -7,
  // the side farther from it. Nothing is stored: once he has passed the ball, the foot lies behind
  // him and the plain target returns.
  Ball* b = ball();
  if (!b) return target;
  Vector3 from = position();
  Vector3 ballAt = VectorXZ::XZ(b->position());
  Vector3 way = VectorXZ::XZ(target - from);
  Vector3 d = glm::length(way) < 1e-5f ? Vector3(0) : glm::normalize(way);
  Vector3 c = from + d * glm::dot(ballAt - from, d);
  bool between = glm::dot(c - from, d) >= 0 && glm::length(c - from) <= glm::length(way);
  if (glm::length(c - ballAt) >= kEscapeBallDistance || !between) return target;
  Vector3 e1 = c + Geom::RotateDirection(d, 90) * kEscapeSideStep;
  Vector3 e2 = c + Geom::RotateDirection(d, -90) * kEscapeSideStep;
  Vector3 e = glm::length(e1 - ballAt) > glm::length(e2 - ballAt) ? e1 : e2;
  // A detour point he has all but reached would stop him there, so the real target is used. This
  // also covers a target equal to his own position, where d is zero and there is no side to step
  // to.
  return glm::length(e - from) < kEscapeMinMove ? target : e;
}

Vector3 Referee::GetBodyTarget() const {
  // Showing a card outranks every move action: he turns to the booked player whatever else he is
  // doing.
  if (isCardAction && cardPlayer) return cardPlayer->position();
  switch (_moveAction) {
    case MoveAction::Destination: return _bodyTarget;
    case MoveAction::Positioning: {
      // An assistant keeps facing the way he was set up while he runs along the line; only his
      // head follows the ball.
      if (isSide()) return position() + initialDirection;
      GameSystem* s = system();
      return s ? PlayFocus(*s, ball()) : position() + direction();
    }
    case MoveAction::Stay: break;
  }
  return position() + direction();
}

Vector3 Referee::GetHeadTarget() const {
  Vector3 ahead = (head ? head->position() : position()) + direction();
  if (isCardAction) return ahead;
  if (_moveAction == MoveAction::Destination) return Vector3(0);
  GameSystem* s = system();
  Ball* b = ball();
  if (!s) return ahead;
  GameEvent* e = s->lastEvent.get();
  if (!s->isShootoutModeActive()) {
    // Once the ball is ready but the restart hasn't been timed in, the centre referee watches the
    // spot, even in Stay. This test must come before the next one, which would leave him looking
    // ahead in that state.
    if (isCentral() && s->isGameStop() && !s->isTimeStarted && e && e->isBallReady) return e->ballPoint;
    if (!isFlagSignalActive() && (isSide() || _moveAction != MoveAction::Stay)) return PlayFocus(*s, b);
    return ahead;
  }
  if (isFlagSignalActive()) return ahead;
  if (s->isGameStop() && !s->isTimeStarted && !s->isShootoutStarted && e && e->usePlayer) return e->usePlayer->position();
  if (isCentral()) return b ? b->position() : ahead;
  if (s->isShootoutCompleted && s->referee) return s->referee->position();
  return s->activeGoal ? s->activeGoal->position : ahead;
}

// Averages the active defenders, then the midfielders if no defender is left. Players in the wall
// are left out, as they would pull the mean towards the ball and away from the rest of the defence
// he is to watch.
Vector3 Referee::GetDefenceCenter(const Team& team) const {
  GameSystem* s = system();
  const GameEvent* e = s ? s->lastEvent.get() : nullptr;
  auto inWall = [e](const Player* p) {
    return e && std::find(e->wallPlayers.begin(), e->wallPlayers.end(), p) != e->wallPlayers.end();
  };
  for (bool defenders : {true, false}) {
    std::vector<Vector3> points;
    for (Player* p : team.players)
      if (p && p->isActive() && !inWall(p) && (defenders ? p->isDefender() : p->isMidfielder()))
        points.push_back(p->position());
    if (!points.empty()) return Geom::GetCenter(points);
  }
  // Nobody to take the mean of: the goal the restart attacks, else the team's own.
  Goal* target = e ? e->targetGoal() : nullptr;
  if (!target) target = team.goal;
  return target ? target->position : position();
}

// ---- restart spots ----

void Referee::OnSystemEvent(const GameEvent& evnt) {
  // Ends any run in progress before he is placed; otherwise the old move target would pull him off
  // the restart spot.
  SetMoveAction(MoveAction::Stay);
  if (isSide()) PlaceAssistant(evnt);
  else PlaceCentral(evnt);
}

void Referee::PlaceAssistant(const GameEvent& e) {
  Goal* target = e.targetGoal();
  bool atMine = target && target == goal;
  float lo = std::min(minPoint.x, maxPoint.x), hi = std::max(minPoint.x, maxPoint.x);
  switch (e.action) {
    case GameAction::Centre: SetPosition(initialPoint); break;
    case GameAction::Corner:
      if (!atMine) SetPosition(initialPoint);
      else if (e.wing == Side::Left) {
        // For a corner from the left the flag spot is shifted 1.5 back or forward along the goal's
        // direction, whichever ends up farther from the taker, to leave him room.
        Vector3 a = cornerPoint + goal->directions.back * kCornerCornerStep;
        Vector3 b = cornerPoint + goal->directions.forward * kCornerCornerStep;
        SetPosition(glm::length(a - e.usePoint) > glm::length(b - e.usePoint) ? a : b);
      } else SetPosition(cornerPoint);
      break;
    case GameAction::Penalty:
      SetPosition(atMine ? Vector3(goal->penaltyPoint.x, 0, initialPoint.z) : initialPoint);
      break;
    case GameAction::Freekick: {
      if (!atMine) {
        SetPosition(initialPoint);
        break;
      }
      Vector3 g = e.goalDirection();
      // Stands 15 ahead of the ball towards the goal, within his range: a ball at x 20 with g.x of
      // 1 gives 35, or hi if that is smaller.
      SetPosition({std::clamp(e.ballPoint.x + g.x * kAssistantFreekickAhead, lo, hi), 0, initialPoint.z});
      break;
    }
    // Other events leave both his place and his direction as they were, which is why this returns
    // instead of breaking out to SetDirection.
    default: return;
  }
  SetDirection(initialDirection);
}

void Referee::PlaceCentral(const GameEvent& e) {
  Goal* target = e.targetGoal();
  GameSystem* s = system();
  switch (e.action) {
    case GameAction::Centre: {
      if (Game::isMatch()) {
        Ball* b = ball();
        // The side of the player on the ball comes first; the event's side serves only when nobody
        // has it.
        Team* t = b && b->owner() ? b->owner()->team : e.useTeam;
        SetPosition(initialPoint + (t ? t->directions().back : Vector3(0)) * kCentreKickoffBack);
      } else if (Game::isAttackAndDefend() && s && s->activeGoal) {
        SetPosition(s->activeGoal->GetPoint(kAttackDefendOut) + Vector3(0, 0, kAttackDefendSide));
      }
      LookAt(e.ballPoint);
      return;
    }
    case GameAction::Corner:
      if (!target) break;
      SetPosition(target->GetPoint(kCornerOut) + target->directions.right * kCornerSide);
      if (e.otherTeam) LookAt(GetDefenceCenter(*e.otherTeam));
      return;
    case GameAction::Penalty:
      if (!target) break;
      SetPosition(target->GetPoint(kPenaltyOut) + target->directions.right * kPenaltySide);
      LookAt(target->position);
      return;
    case GameAction::Freekick: {
      if (!target) break;
      Vector3 p = target->GetPoint(e.attackDistance() < kFreekickNear ? kFreekickNearOut : kFreekickFarOut);
      Vector3 spot = p + target->directions.right * kFreekickSide;
      Vector3 wall = e.GetWallPoint();
      auto crowded = [&](Vector3 v) {
        return glm::length(v - e.usePoint) < kFreekickClearance || glm::length(v - e.ballPoint) < kFreekickClearance ||
               glm::length(v - wall) < kFreekickClearance;
      };
      // The right of the goal is preferred. If that spot is within 10 of the taker, the ball or
      // the wall, he goes to the left, which is taken as it is.
      if (crowded(spot)) spot = p + target->directions.left * kFreekickSide;
      SetPosition(spot);
      if (e.otherTeam) LookAt(GetDefenceCenter(*e.otherTeam));
      return;
    }
    default: break;
  }
  // Reached by other events and by restarts without a target goal: he keeps his place and turns to
  // the middle of the coordinates.
  LookAt(Vector3(0));
}

// ---- shootout spots ----

void Referee::OnShootout() {
  GameSystem* s = system();
  Goal* g = s ? s->activeGoal : nullptr;
  if (!g) return;
  const GameEvent* e = s->lastEvent.get();
  if (s->isPenalties) {
    if (isSide()) {
      initialPoint = g->position + g->directions.left * kShootoutLineSide;
      initialDirection = g->directions.right;
    } else {
      // He stands 9 out and 6 to the right, facing the point 7 out in front of the goal, so he
      // looks 2 inwards for every 6 across.
      initialPoint = g->GetPoint(kShootoutOut) + g->directions.right * kShootoutSide;
      initialDirection = VectorXZ::Normalize(g->GetPoint(kShootoutFacing) - initialPoint);
    }
  } else if (Game::isFreeKicks() && e) {
    if (isSide()) {
      initialPoint = g->position + g->directions.left * kFreekicksLineSide;
      initialDirection = g->directions.right;
    } else {
      Vector3 wall = e->GetWallPoint();
      initialPoint = Geom::GetCenter(e->ballPoint, wall) + g->directions.right * kFreekicksSide;
      initialDirection = VectorXZ::Normalize(wall - initialPoint);
    }
  }
  // In a shootout of neither kind initialPoint is unchanged, so he goes back to his usual spot.
  // Position, Stay and the motor stop go together, so no earlier run carries on.
  initialPoint = VectorXZ::XZ(initialPoint);
  SetPosition(initialPoint);
  SetDirection(initialDirection);
  SetMoveAction(MoveAction::Stay);
  if (motor) motor->Stop();
}
