#pragma once
#include <cstdint>

#include "competitions/Group.h"
#include "data/GameData.h"
#include "data/MatchData.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

// Turns teams into fixtures: a league's round robin, the ties of a knockout round, the groups
// of a group stage and their round robins.
class FixtureGenerator {
 public:
  // A team and its slot in the fixture pattern.
  struct TeamInfo {
    std::int32_t id = 0;
    std::int32_t num = 0;
  };
  // One pairing of the pattern.
  struct MatchInfo {
    std::int32_t num = 0;
    std::int32_t week = 0;
    std::int32_t homeTeamNum = 0;
    std::int32_t awayTeamNum = 0;
    std::int32_t homeTeamId = 0;
    std::int32_t awayTeamId = 0;
  };

  // The one match of a quick or friendly game, the home team first.
  static Ref<MatchData> CreateMatch(GameData& game, const TeamData& homeTeam, const TeamData& awayTeam);
  // A round robin (isFullMatch) or one round of pairings, with return legs when isDoubleRound.
  // Teams get random slots; a single-legged pairing's home side is the team whose name comes
  // first. Match ids count from 1 within the call.
  static List<Ref<MatchData>> CreateMatches(GameData& game, const List<Ref<TeamData>>& teams, bool isFullMatch,
                                            bool isDoubleRound, Phase phase, std::int32_t groupId);
  // The one or two matches of a knockout tie, numbered matchNum.
  static List<Ref<MatchData>> CreateRoundMatches(GameData& game, const Ref<TeamData>& team1, const Ref<TeamData>& team2,
                                                 Phase phase, std::int32_t matchNum);
  // Draws the groups (by club or by national team, as the competition's teams are) and gives
  // every group its round robin, group after group.
  static List<Ref<MatchData>> CreateGroupMatches(GameData& game, const List<Ref<TeamData>>& teams);

  // The circle method over slots 0..teamCount - 1: slot 0 stays, the others turn by one each
  // round. A round robin of an odd number of teams gives each team one week off, so every pair
  // still meets.
  static List<MatchInfo> GenerateFixture(int teamCount, bool isFullMatch, bool isDoubleRound);

  // Groups of four filled one after the other, never with two clubs of one country while the
  // draw can still avoid it. Teams beyond the last full group stay out.
  static List<Group> CreateGroupsByClub(const List<Ref<TeamData>>& teams);
  // The strongest quarter heads the groups, one a group; the others are drawn at random.
  static List<Group> CreateGroupsByNational(const List<Ref<TeamData>>& teams);
};
