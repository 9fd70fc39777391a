// The team's view of the attack: zones, wings, the attacker and his point, held points per
// role, and the offside line.
#include "match/team/PositionManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {
// A held attack point per role: its slot, the attack speed (m/s) below which it is held and the
// distance (m) within which a new point leaves it held.
struct HeldPoint {
  PlayerAction action;
  // Index into attackPoints, so it must stay below 4 and be unique, or two roles would overwrite
  // each other's point.
  int slot;
  float speedLimit, holdDistance;
};
constexpr HeldPoint kHeldPoints[] = {
    {PlayerAction::Positioning, 0, 4, 3},
    {PlayerAction::Press1, 1, 3, 1},
    {PlayerAction::Helper, 2, 3, 1},
    {PlayerAction::GoalKeeping, 3, 1, 0.5f},
};
// The attack point stays this far (m) inside the playing area; the attacker's point, a little
// farther.
constexpr float kAttackPointInset = 0.1f, kAttackInfoInset = 0.5f;
// A free ball this far (m) from its owner is the attack of his side's chaser, at the chaser's
// position once he is farther than the near distance from it and within the reach of where he
// takes it.
constexpr float kLooseBall = 4, kChaserNear = 2, kChaserReach = 12;
}  // namespace

void PositionManager::OnCreate() {
  team = GetComponent<Team>();
  attackPoints.fill(Vector3(0));
  lineD = FindLine("lineD");
  lineM = FindLine("lineM");
  lineF = FindLine("lineF");
}

// A scene that authors no marker still gets one.
platform::Transform* PositionManager::FindLine(const char* name) {
  // Looks through direct children only; the first one with the name is used.
  for (const auto& child : object().children())
    if (child->name() == name) return &child->transform();
  auto marker = std::make_unique<platform::SceneObject>(name);
  // Taken before the marker is moved into AttachChild. The move passes on ownership, not the
  // object, so the pointer still holds afterwards.
  platform::Transform* t = &marker->transform();
  object().AttachChild(std::move(marker));
  return t;
}

// Reading areaCount does not touch the zone limits; DefineAreas has to run afterwards for a new
// count to take effect.
void PositionManager::Read(const platform::ContentReader& r) {
  r.Get("wingSize", wingSize);
  r.Get("areaCount", areaCount);
}

// A pitch of 105 m in 6 zones gives the limits 17.5, 35, 52.5, 70, 87.5 and 105.
void PositionManager::DefineAreas() {
  Pitch* p = team ? team->pitch() : nullptr;
  float length = p ? p->length : 105;
  areas.clear();
  for (int i = 0; i < areaCount; ++i) areas.push_back(length / static_cast<float>(areaCount) * static_cast<float>(i + 1));
}

// With those limits a point 40 m from the goal is in zone 3, and one at exactly 17.5 m is already
// in zone 2. Until DefineAreas has filled the limits the answer is 0.
int PositionManager::GetAreaLevel(Vector3 point) const {
  if (!team || !team->goal) return 0;
  float d = std::fabs(team->goal->position.x - point.x);
  for (std::size_t i = 0; i < areas.size(); ++i)
    if (d < areas[i]) return static_cast<int>(i) + 1;
  return 0;
}

// A strip of 20 m covers z from -10 to 10, its edges already counting as wing. Left and right come
// from the team's own directions, so the two sides can name the same wing differently.
Side PositionManager::GetWingSide(Vector3 point, float centerSize) const {
  if (std::fabs(point.z) < centerSize * 0.5f) return Side::Center;
  GoalDirections d = team ? team->directions() : GoalDirections{};
  return std::fabs(point.z - d.left.z) < std::fabs(point.z - d.right.z) ? Side::Left : Side::Right;
}

// ---- the attack ----

Player* PositionManager::attackPlayer() const {
  // Callers must expect null: the ball may have no owner, and a stoppage may have no event yet.
  GameSystem* s = team ? team->system() : nullptr;
  if (!s) return nullptr;
  if (s->isGameContinue()) {
    Ball* b = team->ball();
    return b ? b->owner() : nullptr;
  }
  return s->lastEvent ? s->lastEvent->usePlayer : nullptr;
}

Vector3 PositionManager::GetAttackPoint() const {
  GameSystem* s = team ? team->system() : nullptr;
  Ball* b = team ? team->ball() : nullptr;
  Vector3 point(0);
  // A stoppage without an event falls through to the ball's position.
  if (s && s->isGameStop() && s->lastEvent) point = s->lastEvent->ballPoint;
  else if (b) point = b->positionXZ();
  if (Pitch* p = team ? team->pitch() : nullptr) point = p->gameArea.Clamp(point, -kAttackPointInset);
  return point;
}

Vector3 PositionManager::GetAttackPoint(PlayerAction action) {
  Vector3 point = GetAttackPoint();
  GameSystem* s = team ? team->system() : nullptr;
  // A stoppage leaves the held points as they were, and play resumes with them.
  if (!s || s->isGameStop()) return point;
  for (const HeldPoint& h : kHeldPoints) {
    if (h.action != action) continue;
    Vector3& held = attackPoints[static_cast<std::size_t>(h.slot)];
    if (GetAttackSpeed() < h.speedLimit && platform::Vectors::Distance(held, point) < h.holdDistance) return held;
    held = point;
    return point;
  }
  return point;
}

float PositionManager::GetAttackSpeed() const {
  Ball* b = team ? team->ball() : nullptr;
  if (!b) return 0;
  if (b->isDribbling()) {
    Player* p = attackPlayer();
    // A dribbler without a motor counts as standing still, which favours holding the point.
    return p && p->motor ? p->motor->moveSpeed() : 0;
  }
  return b->moveSpeedXZ();
}

float PositionManager::GetAttackDistance() const {
  Player* p = attackPlayer();
  // For a defending team this measures towards the goal its rivals attack. With no attacker known,
  // the team itself stands in as the attacking side.
  Team* attackers = p && p->team ? p->team : team;
  Goal* g = attackers ? attackers->rivalGoal() : nullptr;
  return g ? std::fabs(g->position.x - GetAttackPoint().x) : 0;
}

float PositionManager::DistanceToAttack(Vector3 v) const { return VectorXZ::Distance(v, GetAttackPoint()); }

// Side and level are seen from this team, by its own goal and directions, while distance and
// direction run towards the goal the attacker's team attacks. Without an attacker those two keep
// their defaults.
AttackInfo PositionManager::GetAttack() const {
  AttackInfo a;
  GetAttackInfo(a.player, a.point);
  a.side = GetWingSide(a.point, wingSize);
  a.level = GetAreaLevel(a.point);
  Team* attackers = a.player && a.player->team ? a.player->team : nullptr;
  if (Goal* g = attackers ? attackers->rivalGoal() : nullptr) {
    a.distance = std::fabs(g->position.x - a.point.x);
    a.direction = GetAttackDirection(*g, a.point);
  }
  return a;
}

// Both results are cleared first, so an early return leaves null and zero.
void PositionManager::GetAttackInfo(Player*& player, Vector3& point) const {
  player = nullptr;
  point = Vector3(0);
  GameSystem* s = team ? team->system() : nullptr;
  Ball* b = team ? team->ball() : nullptr;
  if (!s || !b) return;
  if (s->isGameStop()) {
    // The restart's spot is passed on as it is; the clamp below applies to open play only.
    if (s->lastEvent) player = s->lastEvent->usePlayer, point = s->lastEvent->ballPoint;
    return;
  }
  player = b->owner();
  point = b->positionXZ();
  if (player && b->isFree() && player->DistanceXZ(point) > kLooseBall) {
    Player* chaser = player->team ? player->team->GetBallPlayer() : nullptr;
    // With no chaser the owner stays the attacker, and the next test is made on him.
    if (chaser) player = chaser;
    // A chaser 5 m from the ball and 9 m from where he takes it moves the attack to himself; at
    // 1.5 m the ball's own position is kept.
    if (player->DistanceXZ(point) > kChaserNear && player->Distance(player->GetBallTakePoint(1)) < kChaserReach)
      point = player->position();
  }
  if (Pitch* p = team->pitch()) point = p->gameArea.Clamp(point, -kAttackInfoInset, -kAttackInfoInset);
}

Vector3 PositionManager::GetAttackDirection(const Goal& targetGoal, Vector3 point) const {
  Pitch* p = team ? team->pitch() : nullptr;
  float halfWidth = p ? p->halfWidth : 34, length = p ? p->length : 105;
  // Narrows the aim as the goal comes nearer. On a pitch of half width 34 and length 105, 50 m
  // out, the limit is about 16.2, so a point at z 25 aims at 16.2 and one at z 10 aims straight
  // ahead. Close in, the limit stops shrinking at 3.5.
  float limit = std::max(3.5f, std::fabs(targetGoal.position.x - point.x) * halfWidth / length);
  Vector3 target{targetGoal.position.x + targetGoal.direction.x, targetGoal.position.y + targetGoal.direction.y,
                 std::clamp(point.z, -limit, limit)};
  Vector3 to = target - point;
  float d = glm::length(to);
  // A point practically on the target has no direction; zero avoids dividing by a vanishing
  // length.
  return d <= 1e-5f ? Vector3(0) : to / d;
}

Vector3 PositionManager::GetAttackDirection(const Player& player) const {
  Goal* g = player.team ? player.team->rivalGoal() : nullptr;
  return g ? GetAttackDirection(*g, player.position()) : Vector3(0);
}

Vector3 PositionManager::GetAttackDirection() const {
  Player* p = attackPlayer();
  return p ? GetAttackDirection(*p) : Vector3(0);
}

// ---- offside ----

void PositionManager::UpdateOffsideArea() {
  OffsideManager* o = OffsideManager::current;
  // PlaceLines calls this only while the team attacks, so the shared line follows the side that
  // defends.
  if (o && team && team->rivalTeam) o->SetLinePosition(o->GetOffsidePoint(*team->rivalTeam));
}

// Takes the smallest distance to the rival goal. With halfway at 52.5, the ball at 30 and the last
// outfield rival at 22 the line is at 22; a ball at 10 would bring it to 10. Goalkeepers are left
// out.
float PositionManager::OffsideLineDistance() const {
  Goal* g = team ? team->rivalGoal() : nullptr;
  Pitch* field = team ? team->pitch() : nullptr;
  float line = field ? field->halfLength : 52.5f;
  if (!g) return line;
  if (Ball* b = team->ball()) line = std::min(line, g->DistanceX(b->position()));
  if (team->rivalTeam)
    for (const Player* p : team->rivalTeam->players)
      if (!p->isGoalkeeper()) line = std::min(line, g->DistanceX(p->position()));
  return line;
}

bool PositionManager::InOffsideArea(Vector3 point) const {
  Goal* g = team ? team->rivalGoal() : nullptr;
  // The test is strict, so a point level with the line is not in the area.
  return g && g->DistanceX(point) < OffsideLineDistance();
}

Vector3 PositionManager::ClampOffsidePoint(Vector3 point, float tolerance) const {
  Goal* g = team ? team->rivalGoal() : nullptr;
  if (!g) return point;
  GoalDirections d = team->directions();
  // With the line at 22 m and a tolerance of 0.3, a point 22.2 m from the goal is tested at 21.9
  // and moved to 22.3. Only x changes, so the player keeps his place across the pitch.
  if (!InOffsideArea(point + d.forward * tolerance)) return point;
  // The rival goal's forward points back into the pitch, towards our end.
  float lineX = g->position.x + g->directions.forward.x * (OffsideLineDistance() + tolerance);
  return {lineX, point.y, point.z};
}
