/*
 * Links teams to the goals and zone sets read from content; the choice of side and the later swap
 * both go through Assign.
 */
#include "match/field/SideManager.h"

#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"

SideManager* SideManager::current = nullptr;

void SideManager::Read(const platform::ContentReader& r) {
  std::vector<Goal*> list;
  r.Refs("goals", list);
  // Extra goals are ignored, and missing ones leave their slots as they were.
  for (size_t i = 0; i < list.size() && i < goals.size(); ++i) goals[i] = list[i];
  if (!r.Has("areas")) return;
  const platform::Json& entries = r.json()["areas"];
  if (!entries.is_array() || entries.size() != areas.size()) {
    platform::Log::Warning("SideManager on " + name() + " needs two zone sets");
    return;
  }
  for (size_t i = 0; i < areas.size(); ++i) areas[i].Read(r, entries[i]);
}

void SideManager::OnCreate() {
  current = this;
  for (AreaData& a : areas) a.Build();
}

void SideManager::OnDestroy() {
  if (current == this) current = nullptr;
}

void SideManager::DefineSide(Team& team, int side) { Assign(team, side == 1 ? 1 : 2); }

void SideManager::TurnSide(Team& team) { Assign(team, team.side == 1 ? 2 : 1); }

// side must be 1 or 2, since side - 1 indexes both arrays: side 2 takes goals[1] and areas[1].
// OnSideChanged comes last so the team already has its new goal and zones.
void SideManager::Assign(Team& team, int side) {
  team.side = side;
  team.goal = goals[side - 1];
  team.area = &areas[side - 1];
  if (team.goal) team.goal->team = &team;
  team.OnSideChanged();
}
