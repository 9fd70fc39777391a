// Escape runs: targets in the gaps of the rival back line and on both wings, matched to the
// players best placed for them, and kept only while a pass to them is on.
#include <algorithm>
#include <cmath>

#include "footballers/player/Player.h"
#include "foundation/geometry/Area.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/PositionManager.h"
#include "match/team/Team.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
// Runners are chosen again no sooner than this (s), and only while the dribbler is between the
// near and far distances (m, along the pitch) from the rival goal.
constexpr float kEscapePeriod = 0.25f, kEscapeNear = 10, kEscapeFar = 50;
// The far wing's target lies this share of the half width out; the ball's wing, at the line.
constexpr float kFarWingShare = 0.8f;
// Targets stand this far (m) on our side of the rival defence and at least this far (m) from the
// rival goal line, pass points this far (m) behind the offside line.
constexpr float kBehindDefence = 0.8f, kLeastGoalDistance = 6, kOffsideGap = 0.3f;
// A central gap: the runner's reach, the dribbler's distance from goal from which its lane must
// be free, and the runner's nearness for the pass (m); then the same for a wing target.
constexpr float kCentreRadius = 10, kCentreFree = 28, kCentreActive = 4;
constexpr float kWingRadius = 25, kWingFree = 32, kWingActive = 6;
// A pass to a runner is between these lengths (m); its lane widens from start to end (m).
constexpr float kShortestEscapePass = 3, kLongestEscapePass = 26;
constexpr float kLaneStart = 1, kLaneEnd = 2;

bool Allowed(const EscapePoint& e, const Player& p) {
  return std::find(e.positions.begin(), e.positions.end(), p.tactics.fieldPos) != e.positions.end();
}
}  // namespace

void Team::SelectEscapePlayers() {
  if (!escapeActive) {
    escapePlayers.clear();
    return;
  }
  float now = static_cast<float>(platform::Time::time());
  if (now <= escapePlayerSelectTime + kEscapePeriod) return;
  escapePlayers.clear();
  escapePoints.clear();
  escapePlayerSelectTime = now;
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  Goal* g = rivalGoal();
  if (!owner || !g || isAmateur()) return;
  float d = g->DistanceX(owner->position());
  if (d > kEscapeNear && d < kEscapeFar) DefineEscapePlayers();
}

void Team::DefineEscapePlayers() {
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  Goal* g = rivalGoal();
  if (!owner || !g) return;
  Vector3 kick = owner->shotPoint();
  float ownerDistance = g->DistanceX(owner->position());
  CreateAndMatchEscapePoints();
  for (const EscapePoint& e : escapePoints) {
    float pass = platform::Vectors::Distance(kick, e.passPoint);
    if (!e.player || pass <= kShortestEscapePass || pass >= kLongestEscapePass) continue;
    if (e.player->Distance(e.passPoint) >= e.radius) continue;
    if (e.freeDistance <= ownerDistance) {
      Area lane;
      lane.Create(kick, e.passPoint, kLaneStart, kLaneEnd);
      if (rivalTeam && rivalTeam->ScanMyPlayers(lane, nullptr, nullptr)) continue;
    }
    escapePlayers.push_back(e.player);
  }
}

void Team::CreateAndMatchEscapePoints() {
  std::vector<EscapePoint> points = CreateEscapePoints();
  Ball* b = ball();
  Player* owner = b ? b->owner() : nullptr;
  std::vector<Player*> candidates;
  for (Player* p : players)
    if (p != owner && p != goalkeeper && !p->isGoalkeeper()) candidates.push_back(p);
  MatchEscapePoints(points, candidates);
  if (escapePoints.size() < points.size()) MatchEscapePoints(points, candidates);
}

std::vector<EscapePoint> Team::CreateEscapePoints() const {
  std::vector<EscapePoint> targets;
  if (!rivalTeam || !rivalTeam->pm || !rivalTeam->pm->lineD || !pm) return targets;
  std::vector<Player*> defenders = rivalTeam->GetPlayers(MainPos::DF);
  Goal* g = rivalGoal();
  if (defenders.empty() || !g) return targets;
  float h = pitch() ? pitch()->halfWidth : 34;
  Side wing = pm->GetAttackWing();
  float leftWidth = wing == Side::Left ? h : kFarWingShare * h;
  float rightWidth = wing == Side::Right ? h : kFarWingShare * h;
  Vector3 back = directions().back;
  Vector3 base = rivalTeam->pm->lineD->position() + back * kBehindDefence;
  base.y = 0;
  std::vector<Vector3> points;
  points.push_back(base + g->directions.right * leftWidth);
  points.push_back(base + g->directions.left * rightWidth);
  for (const Player* d : defenders) points.push_back(VectorXZ::XZ(d->action.positioningPoint) + back * kBehindDefence);
  Geom::SortPoints(points.front(), points);
  for (std::size_t j = 0; j + 1 < points.size(); ++j) {
    Vector3 gap = (points[j] + points[j + 1]) * 0.5f;
    float toLine = g->DistanceX(gap);
    if (toLine < kLeastGoalDistance) gap += back * (kLeastGoalDistance - toLine);
    EscapePoint e;
    e.id = static_cast<int>(j) + 1;
    e.side = Side::Center;
    e.radius = kCentreRadius;
    e.freeDistance = kCentreFree;
    e.activeDistance = kCentreActive;
    e.positions = cpos;
    e.passPoint = pm->ClampOffsidePoint(gap, kOffsideGap);
    targets.push_back(e);
  }
  auto wingTarget = [](EscapePoint& e, Side side, const std::vector<FieldPos>& positions) {
    e.side = side;
    e.radius = kWingRadius;
    e.freeDistance = kWingFree;
    e.activeDistance = kWingActive;
    e.positions = positions;
  };
  wingTarget(targets.front(), Side::Left, lpos);
  wingTarget(targets.back(), Side::Right, rpos);
  Vector3 from = ball() ? VectorXZ::XZ(ball()->position()) : Vector3(0);
  for (std::size_t pass = 1; pass < targets.size(); ++pass)
    for (std::size_t i = 0; i + pass < targets.size(); ++i)
      if (platform::Vectors::Distance(from, targets[i + 1].passPoint) < platform::Vectors::Distance(from, targets[i].passPoint))
        std::swap(targets[i], targets[i + 1]);
  return targets;
}

void Team::MatchEscapePoints(std::vector<EscapePoint>& points, std::vector<Player*>& candidates) {
  for (EscapePoint& e : points) {
    if (e.player) continue;
    Player* runner = GetNearPlayer(e, candidates);
    if (!runner || GetNearPoint(*runner, points).id != e.id) continue;
    e.player = runner;
    runner->action.escape = e;
    escapePoints.push_back(e);
    std::erase(candidates, runner);
  }
}

Player* Team::GetNearPlayer(const EscapePoint& point, const std::vector<Player*>& candidates) {
  Player* best = nullptr;
  float bestDistance = 0;
  for (Player* p : candidates) {
    if (!Allowed(point, *p)) continue;
    float d = p->Distance(point.passPoint);
    if (!best || d < bestDistance) best = p, bestDistance = d;
  }
  return best;
}

EscapePoint Team::GetNearPoint(const Player& player, const std::vector<EscapePoint>& points) {
  const EscapePoint* best = nullptr;
  float bestDistance = 0;
  for (const EscapePoint& e : points) {
    if (e.player || !Allowed(e, player)) continue;
    float d = player.Distance(e.passPoint);
    if (!best || d < bestDistance) best = &e, bestDistance = d;
  }
  return best ? *best : EscapePoint{};
}
