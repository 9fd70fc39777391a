// GameSystem: the set-up of a kick-off, a centre after a goal, a corner, a penalty and a free
// kick near goal: the ball on its spot, the taker behind it, both sides on their authored spots,
// the wall of a free kick, the camera, and then the clock and the taker.
#include <algorithm>
#include <cmath>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/TouchControl.h"
#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchHud.h"
#include "match/ball/Ball.h"
#include "match/camera/CameraController.h"
#include "match/field/AreaData.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PointManager.h"
#include "match/team/Team.h"
#include "ui/BlackScreen.h"

using platform::Vector3;

namespace {
bool IsZero(Vector3 v) { return VectorXZ::Magnitude(v) < 1e-5f; }
bool Contains(const std::vector<Player*>& list, const Player* p) {
  return std::find(list.begin(), list.end(), p) != list.end();
}

// A free kick nearer than this to the goal line it attacks is aimed by a user taker.
constexpr float kNearFreekickDistance = 35;
// After the set-up: the wait of a kick-off and of any other set piece, the taker's readiness
// after it, and both for a user's aimed set piece.
constexpr float kKickoffWait = 2.5f, kSetPieceWait = 2, kReadyAfterWait = 0.8f;
constexpr float kAimedWait = 1.5f, kAimedReady = 2;
// The user's aim marker: in front of a free kick's ball, and beyond a corner's penalty spot.
constexpr float kFreekickAimDistance = 12, kCornerAimBeyondPenaltySpot = 2;
// The camera looks this far from a corner's or free kick's ball towards the goal.
constexpr float kSetPieceCamDistance = 8;
// The defending keeper of a free kick stands this far towards his far post.
constexpr float kKeeperFarPostShift = 0.8f;
// Nearer than this to the goal line a free kick gets the keeper ready.
constexpr float kKeeperReadyDistance = 30;
// Idle animations at a stoppage: the chance of a warm-up, and then of a posture, in percent.
constexpr float kWarmChance = 50, kPostureChance = 50;

// The wall: this far from the ball, one man per this many metres of its sideways reach, one
// man only beyond this distance from goal, and in attack-and-defend two when it stands this near
// and in this cone in front of the goal.
constexpr float kWallDistance = 9.5f, kWallSpacing = 0.6f, kOneManWallDistance = 30;
constexpr float kAttackWallDistance = 14, kAttackWallAngle = 35;
// A wall of fewer men than this keeps the defenders out of it.
constexpr int kDefendersWallCount = 3;
// The spots are laid out for a wall this far from the goal line; further out the players
// between it and the halfway line move out with it, by at most kMaxWallShift.
constexpr float kWallShiftStart = 9, kMaxWallShift = 12;

// In attack-and-defend only the attacked half is in play, while the spots are laid out for a
// match: a spot in the other half is taken mirrored across the halfway line, so that a pass to
// that player, the kick-off's above all, does not leave play at once.
Vector3 InPlay(const Pitch* pitch, Vector3 spot) {
  if (!Game::isAttackAndDefend() || !pitch || pitch->gameArea.InArea(spot)) return spot;
  Vector3 mirrored = spot;
  mirrored.x = 2 * pitch->centrePoint.x - spot.x;
  return pitch->gameArea.InArea(mirrored) ? mirrored : spot;
}
}  // namespace

// ---- the set-up ----

void GameSystem::DoSetupPoints() {
  if (!lastEvent) return;
  GameEvent& e = *lastEvent;
  isPositioning = false;
  e.isBallReady = true;
  if (TouchControl* touch = TouchControl::current) touch->Hide();
  BlackScreen::Fade(false);
  GameAction layout = e.action;
  if (layout == GameAction::Freekick) layout = e.wing == Side::Center ? GameAction::FreekickCenter : GameAction::FreekickWing;
  Player* taker = e.usePlayer;
  if (taker) {
    SetBallOwner(*taker, e.ballPoint, BallState::Dribbling);
    SetPlayerPosition(*taker, e.usePoint, e.runPoint);
  } else if (Ball* b = ball()) {
    b->ResetPosition(e.ballPoint);
  }
  if (e.useTeam) SetupPlayerPoints(*e.useTeam, e.wing, layout, true);
  if (e.otherTeam) SetupPlayerPoints(*e.otherTeam, e.wing, layout, false);
  if (e.state == GameState::Kickoff) {
    AfterKickoff();
  } else {
    switch (e.action) {
      case GameAction::Centre: AfterCentre(); break;
      case GameAction::Corner: AfterCorner(); break;
      case GameAction::Penalty: StartPlayersIdleAction(false); break;
      case GameAction::Freekick: AfterFreekick(); break;
      default: break;
    }
  }
  // The penalty kick's own set-up and timing take over from here.
  if (e.action == GameAction::Penalty) {
    StartTime(kSetPieceWait);
    PlayerReady(kSetPieceWait + kReadyAfterWait);
    return;
  }
  CameraController* cam = Game::cam.get();
  Vector3 aim{0};
  bool aimed = false;
  if (taker && taker->isUserControl() && e.attackDistance() < kNearFreekickDistance && isGameStop()) {
    Goal* g = e.targetGoal();
    if (e.action == GameAction::Corner && g) {
      aim = g->penaltyPoint + g->direction * kCornerAimBeyondPenaltySpot;
      aimed = true;
    } else if (e.action == GameAction::Freekick) {
      aim = e.ballPoint + e.goalDirection() * kFreekickAimDistance;
      aimed = true;
    }
  }
  if (aimed) {
    if (cam) cam->SetCamPosition(aim);
    StartTime(kAimedWait);
    PlayerReady(kAimedReady);
    SetShotTargetPosition(aim);
    return;
  }
  float wait = e.state == GameState::Kickoff ? kKickoffWait : kSetPieceWait;
  StartTime(wait);
  PlayerReady(wait + kReadyAfterWait);
}

void GameSystem::SetupPlayerPoints(Team& team, Side wing, GameAction action, bool isAttacking) {
  GameEvent& e = *lastEvent;
  Player* taker = e.usePlayer;
  std::vector<Player*> exempts;
  if (taker) exempts.push_back(taker);
  Player* keeper = team.goalkeeper;
  if (keeper && !Contains(team.players, keeper)) keeper = nullptr;
  if (keeper) exempts.push_back(keeper);
  if (keeper && keeper != taker) {
    PlayerPointData spot = PointManager::GetGoalkeeperPoint(team.side, wing, action, isAttacking);
    if (spot.action != GameAction::None) {
      Vector3 at = spot.position;
      bool freekick = action == GameAction::FreekickCenter || action == GameAction::FreekickWing;
      if (freekick && !isAttacking && team.goal) at += team.goal->GetFarDirection(e.ballPoint) * kKeeperFarPostShift;
      SetPlayerPosition(*keeper, InPlay(pitch(), at), e.ballPoint);
    }
  }
  for (const PlayerPointData& spot : PointManager::GetPlayersPoint(team.side, wing, action, isAttacking)) {
    Player* p = FindPlayer(team, spot, exempts);
    if (!p) continue;
    exempts.push_back(p);
    SetPlayerPosition(*p, InPlay(pitch(), spot.position), e.ballPoint);
  }
}

Player* GameSystem::FindPlayer(const Team& team, const PlayerPointData& data, const std::vector<Player*>& exempts) {
  return FindPlayer(team, data.sortType, data.position, data.fields, exempts);
}

Player* GameSystem::FindPlayer(const Team& team, SortType sortType, Vector3 position, const std::vector<FieldPos>& fields,
                               const std::vector<Player*>& exempts) {
  std::vector<Player*> sorted = team.SortMyPlayers(sortType, position, exempts);
  if (sorted.empty()) return nullptr;
  for (FieldPos f : fields)
    for (Player* p : sorted)
      if (p->tactics.fieldPos == f) return p;
  return sorted.front();
}

void GameSystem::SetPlayerPosition(Player& player, Vector3 position, Vector3 lookPoint) {
  player.ResetAnimator();
  position.y = 0;
  player.SetPosition(position);
  player.action.systemPoint = position;
  if (!IsZero(lookPoint - position)) player.LookAt(lookPoint);
  if (player.motor) {
    player.motor->Stop();
    player.motor->SetLookPoint(lookPoint);
  }
}

void GameSystem::SetBallOwner(Player& ballOwner, Vector3 ballPosition, BallState ballState) {
  if (ballOwner.bc) ballOwner.bc->TakeBall(ballState);
  if (Ball* b = ball()) b->ResetPosition(ballPosition);
}

// ---- the finish of each kind ----

void GameSystem::AfterKickoff() {
  StartPlayersIdleAction(true);
  if (CameraController* cam = Game::cam.get()) cam->CentrePosition(true);
  for (Team* t : {team1, team2})
    if (t)
      for (Player* p : t->players) p->action.positioningPoint = p->position();
}

void GameSystem::AfterCentre() {
  StartPlayersIdleAction(false);
  if (CameraController* cam = Game::cam.get()) cam->CentrePosition(false);
  GameEvent& e = *lastEvent;
  if (e.state == GameState::Goal)
    for (MatchHud* hud : _huds) hud->ShowGoalLine(e.otherTeam, e.actionPlayer, GetMinute(), _lastGoalAction);
}

void GameSystem::AfterCorner() {
  GameEvent& e = *lastEvent;
  if (CameraController* cam = Game::cam.get()) cam->SetCamPosition(e.ballPoint + e.goalDirection() * kSetPieceCamDistance);
}

void GameSystem::AfterFreekick() {
  GameEvent& e = *lastEvent;
  SetupFreekickPosition();
  if (CameraController* cam = Game::cam.get()) cam->SetCamPosition(e.ballPoint + e.goalDirection() * kSetPieceCamDistance);
  Player* keeper = e.otherTeam ? e.otherTeam->goalkeeper : nullptr;
  if (keeper && keeper->gkc && e.attackDistance() < kKeeperReadyDistance) keeper->gkc->StartReady();
  for (Player* p : e.wallPlayers) p->StartWallAction();
}

void GameSystem::StartPlayersIdleAction(bool warmActive) {
  const GameEvent* e = lastEvent.get();
  Ball* b = ball();
  for (Team* t : {team1, team2}) {
    if (!t) continue;
    for (Player* p : t->players) {
      bool busy = (b && b->IsOwner(p)) || (e && p == e->usePlayer) || p->isGoalkeeper() || (e && Contains(e->wallPlayers, p)) ||
                  p == t->press1Player || Contains(t->helperPlayers, p);
      if (busy) continue;
      if (warmActive && Utils::RandomPercent(kWarmChance)) p->StartWarmAction();
      else if (Utils::RandomPercent(kPostureChance)) p->StartPostureAction();
    }
  }
}

// ---- the wall ----

std::vector<Vector3> GameSystem::GetWallPoints(const Goal& goal, Vector3 ballPoint, int minCount, Vector3& wallCenter,
                                               Vector3& wallDirection) {
  Vector3 closest = goal.GetClosestPoint(ballPoint);
  bool leftNearer = VectorXZ::Distance(closest, goal.leftPost) < VectorXZ::Distance(closest, goal.rightPost);
  Vector3 halfCentre = leftNearer ? goal.leftCenter : goal.rightCenter;
  Vector3 w = Geom::MovePoint(ballPoint, halfCentre, kWallDistance);
  wallDirection = VectorXZ::Normalize(ballPoint - w);
  Vector3 f = Geom::PointSegmentClosest(w, ballPoint, goal.position, false);
  float reach = VectorXZ::Distance(w, f);
  Vector3 u = reach > 1e-5f ? VectorXZ::Normalize(w - f) : Vector3(0);
  int count;
  if (Game::isAttackAndDefend()) {
    bool near = VectorXZ::Distance(w, goal.position) < kAttackWallDistance &&
                Geom::PointInView(w, goal.position, goal.direction, 0, kAttackWallAngle, kAttackWallDistance);
    count = near ? 2 : 1;
  } else if (platform::Vectors::Distance(ballPoint, goal.position) > kOneManWallDistance) {
    count = 1;
  } else {
    count = static_cast<int>(std::nearbyint(2 * reach / kWallSpacing)) + (goal.penaltyArea.InArea(w) ? 1 : 0);
  }
  count = std::max(count, minCount);
  std::vector<Vector3> points;
  if (count <= 1) {
    points.push_back(w);
    wallCenter = w;
    return points;
  }
  for (int i = 0; i < count; ++i) points.push_back(f + u * (kWallSpacing * static_cast<float>(i)));
  wallCenter = Geom::GetCenter(points);
  return points;
}

void GameSystem::SetupFreekickPosition() {
  GameEvent& e = *lastEvent;
  Goal* goal = e.targetGoal();
  Team* defenders = e.otherTeam;
  if (!goal || !defenders) return;
  Vector3 wallCenter{0}, wallDirection{0};
  std::vector<Vector3> points = GetWallPoints(*goal, e.ballPoint, 1, wallCenter, wallDirection);
  std::vector<Player*> exempts;
  for (Player* p : defenders->players) {
    bool spared = p->isGoalkeeper() ||
                  (!Game::isAttackAndDefend() && static_cast<int>(points.size()) < kDefendersWallCount && p->isDefender());
    if (Game::isAttackAndDefend()) spared = p == defenders->goalkeeper;
    if (spared) exempts.push_back(p);
  }
  if (points.size() > 1) ShowWallLine(wallCenter, wallDirection, static_cast<float>(points.size() - 1));
  e.wallPlayers.clear();
  for (Vector3 point : points) {
    std::vector<Player*> sorted = defenders->SortMyPlayers(SortType::Position, point, exempts);
    if (sorted.empty()) break;
    Player* p = sorted.front();
    exempts.push_back(p);
    e.wallPlayers.push_back(p);
    SetPlayerPosition(*p, point, e.ballPoint);
  }
  float d = goal->DistanceX(points.front());
  if (d <= kWallShiftStart || !e.useTeam || !e.useTeam->area) return;
  float shift = std::min(d - kWallShiftStart, kMaxWallShift);
  Ball* b = ball();
  for (Team* t : {team1, team2}) {
    if (!t) continue;
    for (Player* p : t->players) {
      bool fixed = (b && b->IsOwner(p)) || p->isGoalkeeper() || Contains(e.wallPlayers, p) || p == e.usePlayer;
      if (fixed || !e.useTeam->area->dribbling1.InArea(p->position())) continue;
      Vector3 spot = IsZero(p->action.systemPoint) ? p->position() : p->action.systemPoint;
      SetPlayerPosition(*p, spot + goal->directions.forward * shift, e.ballPoint);
    }
  }
}
