#pragma once
#include <cstdint>

#include "data/GameData.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

// Careers and seasons: the making of a career's competitions and of the teams' squads.
class Competition {
 public:
  // A new competition of the career in play (User.info), appended to User.games; the user's
  // team and every team without players get their statistics entries and squads for it.
  static Ref<GameData> CreateGameData(std::int32_t id, const Ref<OrgData>& org, const List<Ref<TeamData>>& teams);
  // A zeroed statistics entry for org on every player of the team.
  static void AddPlayerStats(TeamData& team, const OrgData& org);
  // A 16-player squad (at most 2 goalkeepers) for every team but the user's that has none.
  static void CreatePlayers(GameData& game);
  // Overall ratings from the team's strength, the costlier half rated higher; each player
  // rated anew gets all twelve attributes drawn from his rating. Without resetOvrs ratings
  // only rise.
  static void DefinePlayerAttributes(TeamData& team, bool resetOvrs);
};
