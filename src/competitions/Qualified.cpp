#include "competitions/Qualified.h"

#include <algorithm>

#include "competitions/FixtureGenerator.h"
#include "competitions/Rank.h"

namespace {
// The number of groups the stage was drawn into.
int GroupCount(const GameData& game) {
  int count = 0;
  for (const Ref<MatchData>& match : game.matches)
    if (match->phase == Phase::Groups) count = std::max(count, static_cast<int>(match->groupId));
  return count;
}

void Append(List<Ref<MatchData>>& to, const List<Ref<MatchData>>& matches) {
  to.insert(to.end(), matches.begin(), matches.end());
}
}  // namespace

Qualified Qualified::GetQualified(GameData& game) {
  if (game.phase == Phase::Groups) return FromGroups(game);
  if (game.phase == Phase::None || game.phase >= Phase::Final) return {};
  return FromKnockout(game);
}

Qualified Qualified::FromGroups(GameData& game) {
  Qualified q;
  int groups = GroupCount(game);
  if (groups != 4 && groups != 6 && groups != 8) return q;
  q.phase = groups == 4 ? Phase::QuarterFinals : Phase::RoundOf16;
  List<RankInfo> thirds;
  for (int k = 1; k + 1 <= groups; k += 2) {
    List<RankInfo> a = Rank::GetRanks(true, game.GetGroupMatches(k));
    List<RankInfo> b = Rank::GetRanks(true, game.GetGroupMatches(k + 1));
    if (a.size() < 3 || b.size() < 3) return {};
    Append(q.matches, FixtureGenerator::CreateRoundMatches(game, a[0].team, b[1].team, q.phase, k));
    Append(q.matches, FixtureGenerator::CreateRoundMatches(game, b[0].team, a[1].team, q.phase, k + 1));
    thirds.push_back(a[2]);
    thirds.push_back(b[2]);
  }
  if (groups == 6) {
    std::stable_sort(thirds.begin(), thirds.end(),
                     [](const RankInfo& x, const RankInfo& y) { return x.CompareTo(y) < 0; });
    Append(q.matches, FixtureGenerator::CreateRoundMatches(game, thirds[0].team, thirds[1].team, q.phase, 7));
    Append(q.matches, FixtureGenerator::CreateRoundMatches(game, thirds[2].team, thirds[3].team, q.phase, 8));
  }
  q.teams = Rank::FindTeams(q.matches);
  return q;
}

Qualified Qualified::FromKnockout(GameData& game) {
  Qualified q;
  for (const Ref<MatchData>& first : game.GetPhaseMatches(game.phase, 1)) {
    List<RankInfo> tie = Rank::GetRanks(true, game.GetMatches(game.phase, first->num));
    if (!tie.empty() && tie[0].team) q.teams.push_back(tie[0].team);
  }
  q.phase = static_cast<Phase>(static_cast<int>(game.phase) + 1);
  if (q.phase != Phase::Groups)
    q.matches = FixtureGenerator::CreateMatches(game, q.teams, false, game.IsDoubleRound(q.phase), q.phase, 0);
  return q;
}
