#include "match/team/PositionManager.h"

#include <cmath>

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
    p->action.positioningPoint = team->positioningActive ? p->tactics.point : p->position();
  }
  GameSystem* s = team->system();
  Ball* b = team->ball();
  if (team->goBallActive && s && s->isGameContinue() && b && b->isFree())
    if (Player* p = team->FindBallPlayer(nullptr)) p->action.action = PlayerAction::GoBall;
  team->ballPlayer = team->GetBallPlayer();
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

Side PositionManager::GetWingSide(platform::Vector3 point, float centerSize) const {
  if (std::fabs(point.z) < centerSize * 0.5f) return Side::Center;
  GoalDirections d = team ? team->directions() : GoalDirections{};
  return std::fabs(point.z - d.left.z) < std::fabs(point.z - d.right.z) ? Side::Left : Side::Right;
}
