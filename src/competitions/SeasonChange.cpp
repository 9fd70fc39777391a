#include "competitions/SeasonChange.h"

#include "competitions/Competition.h"
#include "competitions/CompetitionError.h"
#include "competitions/Rank.h"
#include "data/User.h"
#include "platform/Log.h"

namespace {
Ref<OrgData> LeagueAtLevel(const OrgData& org, std::int32_t level) {
  for (const Ref<OrgData>& other : OrgData::GetOrgs())
    if (other->type == org.type && other->teamType == org.teamType && other->country == org.country &&
        other->level == level)
      return other;
  return nullptr;
}

List<Ref<TeamData>> Joining(const GameData& league, std::int32_t fromRank, std::int32_t toRank) {
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& team : league.teams)
    if (!User::IsUserTeam(*team) && team->rank >= fromRank && team->rank <= toRank) teams.push_back(team);
  return teams;
}

// Another level of the same country, or the same league when the country has none.
void Move(SeasonChange& change, std::int32_t level) {
  if (Ref<OrgData> next = LeagueAtLevel(*change.org, level)) {
    change.org = next;
    change.season = 1;
    return;
  }
  platform::Log::Warning("no league of level " + std::to_string(level) + " in " + change.org->country +
                         ": the career stays in its league");
  change.isRelegated = false;
}
}  // namespace

SeasonChange SeasonChange::Create() {
  Ref<GameData> main = User::game1();
  if (!main || !main->org || !User::team) throw CompetitionError("a season change needs a loaded league career");
  SeasonChange change;
  change.org = main->org;
  change.season = main->season + 1;
  std::int32_t rank = User::team->rank;
  change.targets = Rank::GetRankTargets(*main->org);
  change.isRelegated = rank > change.targets.relRank;
  if (!main->org->isClubLeague()) {
    change.isRelegated = false;
    return change;
  }
  std::int32_t level = main->org->level;
  const RankTargets& t = change.targets;
  if (level == 1 && rank <= t.asc1Rank) {
    change.regionalLeague = "SL";
    change.joinedTeams = Joining(*main, 1, t.asc1Rank);
  } else if (level == 1 && rank <= t.asc2Rank) {
    change.regionalLeague = "ML";
    change.joinedTeams = Joining(*main, t.asc1Rank + 1, t.asc2Rank);
  } else if (level >= 2 && rank <= t.asc1Rank) {
    Move(change, level - 1);
  } else if (level < 3 && change.isRelegated) {
    Move(change, level + 1);
  }
  if (!change.regionalLeague.empty()) {
    change.joinedTeams = TeamData::GetTeams(change.joinedTeams);
    change.joinedTeams.push_back(User::team);
  }
  return change;
}

void SeasonChange::Start() const {
  Competition::StartNextSeason(org, season, isRelegated, regionalLeague, joinedTeams);
}

std::string_view SeasonChange::GetRegionalLeagueName(std::string_view regionalLeague) {
  if (regionalLeague == "SL") return "Stars League";
  if (regionalLeague == "ML") return "Major League";
  return "";
}
