#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/MatchData.h"
#include "data/OrgData.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"
#include "foundation/util/SafeInt.h"

template <class T>
class RecordSchema;

// One competition of a career, with its own copies of its organisation and teams; the file
// Data + gameId + "_g" + id.
class GameData {
 public:
  static constexpr std::string_view validDataVersion = "1.2";

  std::string dataVersion;
  std::string gameId;
  std::int32_t id = 0;
  std::int32_t season = 0;
  std::int32_t week = 0;
  std::int32_t weekCount = 0;
  Phase phase{};
  bool isCompleted = false;
  bool isEliminated = false;
  bool createGroups = false;
  SafeInt xp;
  Ref<OrgData> org;
  List<Ref<TeamData>> teams;
  List<Ref<MatchData>> matches;

  static void Describe(RecordSchema<GameData>& schema);

  // Prepares a loaded or new competition: upgrades an older record and saves it, puts the
  // user's team object in place of its copy, and points every match back here. A record of a
  // newer version is used as it is.
  void Initialize();
  // Writes the competition, the user's team and, for the main competition, the career's entry
  // in the saved-careers list. A failure is thrown to the caller.
  void Save();

  bool isMainGame() const { return id == 1; }
  bool isContinues() const { return !isCompleted && !isEliminated; }
  std::int32_t oldWeek() const { return week - 1; }

  Ref<TeamData> GetTeam(std::int32_t teamId) const;
  List<Ref<TeamData>> GetEliminatedTeams() const;
  List<Ref<TeamData>> GetContinuingTeams() const;
  List<Ref<TeamData>> GetGroupTeams(std::int32_t groupId) const;
  std::string GetStatus() const;
  // Two legs: not the final, and a play-off or an organisation playing each pairing more than once.
  bool IsDoubleRound(Phase phase) const;

  // Match queries: new lists (or the first match, or null) in stored order.
  List<Ref<MatchData>> GetWeekMatches(std::int32_t week) const;
  List<Ref<MatchData>> GetPhaseMatches(Phase phase, std::int32_t week) const;
  List<Ref<MatchData>> GetGroupMatches(std::int32_t groupId) const;
  List<Ref<MatchData>> GetGroupMatches(std::int32_t groupId, std::int32_t week) const;
  List<Ref<MatchData>> GetMatches(Phase phase, std::int32_t num) const;
  Ref<MatchData> GetMatch(Phase phase, std::int32_t num) const;
  Ref<MatchData> GetRoundMatch(Phase phase, std::int32_t num, std::int32_t leg) const;
  List<Ref<MatchData>> GetTeamMatches(const TeamData& team) const;
  List<Ref<MatchData>> GetNextMatches() const;
  int GetPlayedMatchCount(const TeamData& team) const;

 private:
  void Upgrade();
  // Drops null entries and brings the players' accessories into range.
  void MakeValid();
};
