#pragma once
#include <cstdint>
#include <string>

#include "data/GameMode.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "data/TeamMatchStats.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;
class GameData;
namespace platform {
class Component;
}

// One fixture of a competition. The team, organisation, name and round queries need the
// competition (game), which GameData::Initialize sets.
class MatchData {
 public:
  std::int32_t id = 0;
  std::int32_t num = 0;
  std::int32_t groupId = 0;
  bool played = false;
  std::int32_t week = 0;
  Phase phase{};
  GameMode mode{};
  std::int32_t team1Id = 0;
  std::int32_t team2Id = 0;
  Ref<TeamMatchStats> stats1;
  Ref<TeamMatchStats> stats2;

  // Not saved. The competition owns its fixtures, so the way back is a plain pointer, set when
  // the competition is prepared.
  GameData* game = nullptr;
  bool isFriendlyMatch = false;
  Ref<TeamData> _team1;
  Ref<TeamData> _team2;

  static void Describe(RecordSchema<MatchData>& schema);

  Ref<OrgData> org() const;
  // The competition's teams of the two ids (cached); null for an id it does not hold.
  const Ref<TeamData>& team1();
  const Ref<TeamData>& team2();
  void DataChanged();
  List<Ref<TeamData>> GetTeams();

  bool IsLeagueMatch() const;
  bool IsTournamentMatch() const;
  bool IsGroupMatch() const { return phase == Phase::Groups; }
  bool IsPlayoffMatch() const { return phase == Phase::PlayoffSemiFinals || phase == Phase::PlayoffFinals; }
  bool IsFinalMatch() const { return phase == Phase::Final; }
  bool IsPlayoffFinalMatch() const { return phase == Phase::PlayoffFinals; }
  bool IsDoubleRound() const;
  bool IsLastMatch() const;

  bool IsHomeTeam(const TeamData& team) const { return team1Id == team.id; }
  bool IsAwayTeam(const TeamData& team) const { return team2Id == team.id; }
  bool IsUserMatch() const;
  Ref<TeamData> GetUserTeam();
  Ref<TeamData> GetRivalTeam();

  // "Week 3", "Groups - Week 2", "Final", "Round of 16 - 1st Leg".
  std::string name() const;
  // "Friendly Match", else the competition's name + " - " + name.
  std::string fullName() const;

  // Before a career match: not played, no mode, new empty statistics on both sides.
  void Reset();
  // Gives a fixture read from a file the statistics it lacks and drops null goals.
  void MakeValid();
  Ref<TeamMatchStats> GetTeamStats(const TeamData& team) const;

  int GetTeam1Score() const { return stats1 ? stats1->score() : 0; }
  int GetTeam2Score() const { return stats2 ? stats2->score() : 0; }
  int GetUserTeamScore() const;
  int GetRivalTeamScore() const;
  int GetTeam1Points() const { return Points(GetTeam1Score(), GetTeam2Score()); }
  int GetTeam2Points() const { return Points(GetTeam2Score(), GetTeam1Score()); }
  // " V " before the match, else "2 - 1".
  std::string GetScore() const;
  // Own goals team1's footballers gave away, then their goals; likewise for team2.
  List<std::string> GetTeam1Goals();
  List<std::string> GetTeam2Goals();

  // Fills a match row below obj: path + "score", "t1_logo", "t2_logo", "t1_name", "t2_name";
  // with specifyUserTeam the user's team is marked with "* " before the home name or " *" after
  // the away name.
  void AddValues(const platform::Component* obj, const std::string& path, bool isShortName, bool isUpperName,
                 bool specifyUserTeam);

 private:
  static int Points(int own, int rival) { return own > rival ? 3 : (own == rival ? 1 : 0); }
  bool IsUserTeamId(std::int32_t teamId) const;
};
