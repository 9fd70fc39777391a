#pragma once
#include <span>

#include "competitions/RankInfo.h"
#include "competitions/RankTargets.h"
#include "data/MatchData.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

// Standings, computed afresh from a set of matches on every request, and the target zones of
// a league.
class Rank {
 public:
  // The table of the teams over the matches (only the played ones when asked), best first and
  // ranked 1..n; with no match left, the teams in name order with zeros.
  static List<RankInfo> GetRanks(bool onlyPlayedMatches, const List<Ref<TeamData>>& teams,
                                 std::span<const Ref<MatchData>> matches);
  // The same over the teams found in the matches.
  static List<RankInfo> GetRanks(bool onlyPlayedMatches, std::span<const Ref<MatchData>> matches);
  // The distinct teams of the matches in order of first appearance, home before away.
  static List<Ref<TeamData>> FindTeams(std::span<const Ref<MatchData>> matches);
  // Rows of zeros in name order.
  static List<RankInfo> GetUnranks(const List<Ref<TeamData>>& teams);
  static RankTargets GetRankTargets(const OrgData& org);
};
