#include "match/team/PositionManager.h"

#include <algorithm>
#include <cmath>

#include "footballers/player/GkController.h"
#include "footballers/player/Player.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"

void PositionManager::OnCreate() { team = GetComponent<Team>(); }

void PositionManager::DoUpdate() {
  if (!team) return;
  for (Player* p : team->players) {
    p->action.action = PlayerAction::Positioning;
    if (p->gkc) p->action.positioningPoint = p->gkc->GetPositioningPoint();
    else p->action.positioningPoint = team->positioningActive ? p->tactics.point : p->position();
  }
  GameSystem* s = team->system();
  Ball* b = team->ball();
  if (team->goBallActive && s && s->isGameContinue() && b && b->isFree())
    if (Player* p = team->FindBallPlayer(nullptr)) p->action.action = PlayerAction::GoBall;
  team->ballPlayer = team->GetBallPlayer();
  if (s && s->isGameContinue() && b && b->isDribblingOrSkill() && team->isDefending()) AssignPressers(*b);
}

// The defending side goes at the rival on the ball: the first presser always, the second only
// once near enough to the ball.
void PositionManager::AssignPressers(const Ball& b) {
  if (team->isComputerControl()) team->SelectPressPlayers();
  if (Player* p = team->press1Player) p->action.action = PlayerAction::Press1;
  Player* p2 = team->press2Player;
  float reach = team->isUserTeam() || team->isPro() ? kSecondPressReachPro : kSecondPressReach;
  if (p2 && p2 != team->press1Player && platform::Vectors::Distance(p2->position(), b.position()) < reach)
    p2->action.action = PlayerAction::Press2;
}

void PositionManager::Read(const platform::ContentReader& r) {
  r.Get("wingSize", wingSize);
  r.Get("areaCount", areaCount);
}

void PositionManager::DefineAreas() {
  Pitch* p = team ? team->pitch() : nullptr;
  float length = p ? p->length : 105;
  areas.clear();
  for (int i = 0; i < areaCount; ++i) areas.push_back(length / static_cast<float>(areaCount) * static_cast<float>(i + 1));
}

int PositionManager::GetAreaLevel(platform::Vector3 point) const {
  if (!team || !team->goal) return 0;
  float d = std::fabs(team->goal->position.x - point.x);
  for (std::size_t i = 0; i < areas.size(); ++i)
    if (d < areas[i]) return static_cast<int>(i) + 1;
  return 0;
}

bool PositionManager::InOffsideArea(platform::Vector3 point) const {
  Goal* g = team ? team->rivalGoal() : nullptr;
  if (!g) return false;
  Pitch* field = team->pitch();
  Ball* b = team->ball();
  float line = field ? field->halfLength : 52.5f;
  if (b) line = std::min(line, g->DistanceX(b->position()));
  if (team->rivalTeam)
    for (const Player* p : team->rivalTeam->players)
      if (!p->isGoalkeeper()) line = std::min(line, g->DistanceX(p->position()));
  return g->DistanceX(point) < line;
}

Side PositionManager::GetWingSide(platform::Vector3 point, float centerSize) const {
  if (std::fabs(point.z) < centerSize * 0.5f) return Side::Center;
  GoalDirections d = team ? team->directions() : GoalDirections{};
  return std::fabs(point.z - d.left.z) < std::fabs(point.z - d.right.z) ? Side::Left : Side::Right;
}

platform::Vector3 PositionManager::GetAttackDirection(const Goal& targetGoal, platform::Vector3 point) const {
  Pitch* p = team ? team->pitch() : nullptr;
  float halfWidth = p ? p->halfWidth : 34, length = p ? p->length : 105;
  float limit = std::max(3.5f, std::fabs(targetGoal.position.x - point.x) * halfWidth / length);
  platform::Vector3 target{targetGoal.position.x + targetGoal.direction.x, targetGoal.position.y + targetGoal.direction.y,
                           std::clamp(point.z, -limit, limit)};
  platform::Vector3 to = target - point;
  float d = glm::length(to);
  return d <= 1e-5f ? platform::Vector3(0) : to / d;
}

platform::Vector3 PositionManager::GetAttackDirection(const Player& player) const {
  Goal* g = player.team ? player.team->rivalGoal() : nullptr;
  return g ? GetAttackDirection(*g, player.position()) : platform::Vector3(0);
}

void PositionManager::GetAttackInfo(Player*& attackPlayer, platform::Vector3& attackPoint) const {
  attackPlayer = nullptr;
  attackPoint = platform::Vector3(0);
  GameSystem* s = team ? team->system() : nullptr;
  Ball* b = team ? team->ball() : nullptr;
  if (!s || !b) return;
  if (s->isGameStop()) {
    if (s->lastEvent) attackPlayer = s->lastEvent->usePlayer, attackPoint = s->lastEvent->ballPoint;
    return;
  }
  attackPlayer = b->owner();
  attackPoint = b->positionXZ();
  if (attackPlayer && b->isFree() && attackPlayer->DistanceXZ(attackPoint) > 4) {
    Player* chaser = attackPlayer->team ? attackPlayer->team->GetBallPlayer() : nullptr;
    if (chaser) attackPlayer = chaser;
    if (attackPlayer->DistanceXZ(attackPoint) > 2 &&
        attackPlayer->Distance(attackPlayer->GetBallTakePoint(1)) < 12)
      attackPoint = attackPlayer->position();
  }
  if (Pitch* p = team->pitch()) attackPoint = p->gameArea.Clamp(attackPoint, -0.5f, -0.5f);
}
