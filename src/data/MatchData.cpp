/*
 * Answers questions about one fixture by joining its own numbers with the competition it points to
 * and with the user's current team. The two teams are looked up by id through the competition when
 * first asked for and then cached, so DataChanged has to run once the competition's teams are
 * replaced. Scores and goal lines come from the statistics of the two sides, and AddValues puts
 * the results on a screen row.
 */
#include "data/MatchData.h"

#include "data/GameData.h"
#include "data/PhaseExt.h"
#include "data/User.h"
#include "foundation/RecordCodec.h"
#include "foundation/util/ScreenValues.h"
#include "platform/Sprite.h"

void MatchData::Describe(RecordSchema<MatchData>& schema) {
  schema.Name("MatchData");
  schema.Field("id", &MatchData::id);
  schema.Field("num", &MatchData::num);
  schema.Field("groupId", &MatchData::groupId);
  schema.Field("played", &MatchData::played);
  schema.Field("week", &MatchData::week);
  schema.Field("phase", &MatchData::phase);
  schema.Field("mode", &MatchData::mode);
  schema.Field("team1Id", &MatchData::team1Id);
  schema.Field("team2Id", &MatchData::team2Id);
  schema.Field("stats1", &MatchData::stats1);
  schema.Field("stats2", &MatchData::stats2);
}

Ref<OrgData> MatchData::org() const { return game ? game->org : nullptr; }

// Only a hit is cached: while the competition is unset or lacks the id, the next call looks again.
// The reference is to the cache field itself, so DataChanged also empties what a caller still
// holds by reference.
const Ref<TeamData>& MatchData::team1() {
  if (!_team1 && game) _team1 = game->GetTeam(team1Id);
  return _team1;
}

const Ref<TeamData>& MatchData::team2() {
  if (!_team2 && game) _team2 = game->GetTeam(team2Id);
  return _team2;
}

void MatchData::DataChanged() {
  _team1 = nullptr;
  _team2 = nullptr;
}

List<Ref<TeamData>> MatchData::GetTeams() { return {team1(), team2()}; }

bool MatchData::IsLeagueMatch() const { return org() && org()->isLeague(); }

bool MatchData::IsTournamentMatch() const { return org() && org()->isTournament(); }

bool MatchData::IsDoubleRound() const { return game && game->IsDoubleRound(phase); }

bool MatchData::IsLastMatch() const { return game && week == game->weekCount; }

// With no user team loaded every id gives false, so the user queries below need no null check of
// their own.
bool MatchData::IsUserTeamId(std::int32_t teamId) const { return User::team && User::team->id == teamId; }

bool MatchData::IsUserMatch() const { return IsUserTeamId(team1Id) || IsUserTeamId(team2Id); }

Ref<TeamData> MatchData::GetUserTeam() {
  if (IsUserTeamId(team1Id)) return team1();
  return IsUserTeamId(team2Id) ? team2() : nullptr;
}

// Tells the rival apart only when the user plays in this match. With the user on neither side the
// first test already returns team1, so check IsUserMatch where that matters.
Ref<TeamData> MatchData::GetRivalTeam() {
  if (!IsUserTeamId(team1Id)) return team1();
  return IsUserTeamId(team2Id) ? nullptr : team2();
}

// The league test comes first because a league name ignores the phase. In a two-leg round week is
// the number of the leg, so week 2 gives "2nd Leg".
std::string MatchData::name() const {
  if (IsLeagueMatch()) return "Week " + std::to_string(week);
  if (phase == Phase::Groups) return "Groups - Week " + std::to_string(week);
  if (!IsDoubleRound()) return PhaseExt::ToName(phase);
  return PhaseExt::ToName(phase) + " - " + std::to_string(week) + (week < 2 ? "st" : "nd") + " Leg";
}

std::string MatchData::fullName() const {
  if (isFriendlyMatch) return "Friendly Match";
  return (org() ? org()->name() : std::string()) + " - " + name();
}

// Makes new statistics objects instead of clearing the old ones, so code that still holds the old
// ones keeps their content.
void MatchData::Reset() {
  played = false;
  mode = GameMode::None;
  stats1 = std::make_shared<TeamMatchStats>();
  stats2 = std::make_shared<TeamMatchStats>();
}

void MatchData::MakeValid() {
  for (Ref<TeamMatchStats>* stats : {&stats1, &stats2}) {
    // Has to come before the erase, which follows the pointer.
    if (!*stats) *stats = std::make_shared<TeamMatchStats>();
    std::erase((*stats)->goals, nullptr);
  }
}

Ref<TeamMatchStats> MatchData::GetTeamStats(const TeamData& team) const {
  if (team.id == team1Id) return stats1;
  return team.id == team2Id ? stats2 : nullptr;
}

int MatchData::GetUserTeamScore() const {
  if (IsUserTeamId(team1Id)) return GetTeam1Score();
  return IsUserTeamId(team2Id) ? GetTeam2Score() : 0;
}

// Picks sides in the same order as GetRivalTeam, so the score belongs to the team returned there.
int MatchData::GetRivalTeamScore() const {
  if (!IsUserTeamId(team1Id)) return GetTeam1Score();
  return IsUserTeamId(team2Id) ? 0 : GetTeam2Score();
}

std::string MatchData::GetScore() const {
  if (!played) return " V ";
  return std::to_string(GetTeam1Score()) + " - " + std::to_string(GetTeam2Score());
}

// The own goals of team1's footballers are read from stats2, the other side's statistics, and
// their remaining goals from stats1. Both must therefore exist, or the list is empty.
List<std::string> MatchData::GetTeam1Goals() {
  if (!stats1 || !stats2) return {};
  List<std::string> lines = stats2->GetGoals(mode, team1().get(), {GoalAction::OwnGoal});
  List<std::string> own = stats1->GetGoals(mode, team1().get(), {GoalAction::None, GoalAction::Penalty, GoalAction::GoldenGoal});
  lines.insert(lines.end(), own.begin(), own.end());
  return lines;
}

List<std::string> MatchData::GetTeam2Goals() {
  if (!stats1 || !stats2) return {};
  List<std::string> lines = stats1->GetGoals(mode, team2().get(), {GoalAction::OwnGoal});
  List<std::string> own = stats2->GetGoals(mode, team2().get(), {GoalAction::None, GoalAction::Penalty, GoalAction::GoldenGoal});
  lines.insert(lines.end(), own.begin(), own.end());
  return lines;
}

void MatchData::AddValues(const platform::Component* obj, const std::string& path, bool isShortName, bool isUpperName,
                          bool specifyUserTeam) {
  // The path is joined to the field names as it stands, so any separator must already be at its
  // end.
  ScreenValues::Set(obj, path + "score", GetScore());
  const Ref<TeamData>& home = team1();
  const Ref<TeamData>& away = team2();
  if (home) ScreenValues::Set(obj, path + "t1_logo", home->logo());
  if (away) ScreenValues::Set(obj, path + "t2_logo", away->logo());
  // An unknown team gets an empty name, while its logo field is not touched at all.
  std::string homeName = home ? home->GetName(isShortName, isUpperName, 15, false) : "";
  std::string awayName = away ? away->GetName(isShortName, isUpperName, 15, false) : "";
  if (specifyUserTeam) {
    if (IsUserTeamId(team1Id)) homeName = "* " + homeName;
    else if (IsUserTeamId(team2Id)) awayName += " *";
  }
  ScreenValues::Set(obj, path + "t1_name", homeName);
  ScreenValues::Set(obj, path + "t2_name", awayName);
}
