/*
 * Plays group stages and knockout rounds with fixed results and checks which phase, teams and
 * matches Qualified::GetQualified returns for the next step. Play lets the lower id win each
 * match, so whatever groups or pairs were drawn, the expected order can be read off the ids. The
 * competition's round count must be set before fixtures are made, and the phase and results must
 * be in place before GetQualified is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "competitions/FixtureGenerator.h"
#include "competitions/Qualified.h"
#include "competitions/Rank.h"
#include "platform/Random.h"

namespace {

class QualifiedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Random::SeedForTests(11);
    game.org = std::make_shared<OrgData>();
    game.org->type = OrgType::Tournament;
    game.org->teamType = TeamType::Club;
    game.org->roundCount = 2;
  }
  // Registers the teams in game as well as returning them, so they can be found by id later.
  // Numbering the names from 101 keeps alphabetical order the same as id order, which plain
  // numbers would not: "Team 10" sorts before "Team 2".
  List<Ref<TeamData>> Teams(int n) {
    List<Ref<TeamData>> teams;
    for (int i = 1; i <= n; ++i) {
      auto team = std::make_shared<TeamData>();
      team->id = i;
      team->name2 = "Team " + std::to_string(100 + i);
      team->country = "C" + std::to_string(i);
      game.teams.push_back(team);
      teams.push_back(team);
    }
    return teams;
  }
  // The team with the lower id wins every match, by as many goals as its group number (at
  // least one).
  static void Play(const List<Ref<MatchData>>& matches) {
    for (const Ref<MatchData>& m : matches) {
      // The margin separates teams of different groups that are level on points. A third-placed
      // team loses to two rivals and beats one, so each round leaves it at minus its group number:
      // -1 in group 1, -6 in group 6.
      int margin = std::max(1, static_cast<int>(m->groupId));
      TeamMatchStats& winner = m->team1Id < m->team2Id ? *m->stats1 : *m->stats2;
      for (int i = 0; i < margin; ++i) winner.goals.push_back(std::make_shared<GoalInfo>());
      m->played = true;
    }
  }
  // The group's teams by id: winner, runner-up, third.
  List<int> GroupOrder(int groupId) {
    List<int> ids;
    for (const Ref<TeamData>& t : game.GetGroupTeams(groupId)) ids.push_back(t->id);
    // Sorting by id gives the final table only because of the results Play sets.
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  void StartGroups(int teams) {
    game.matches = FixtureGenerator::CreateGroupMatches(game, Teams(teams));
    game.phase = Phase::Groups;
    Play(game.matches);
  }
  // Orders the two ids, so a pairing compares equal whichever team is at home.
  static std::pair<int, int> Pair(const MatchData& m) { return MinMax(m.team1Id, m.team2Id); }
  static std::pair<int, int> MinMax(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

  GameData game;
};

TEST_F(QualifiedTest, EightGroupsPairWinnersAndRunnersUpCrosswise) {
  StartGroups(32);
  Qualified q = Qualified::GetQualified(game);
  EXPECT_EQ(q.phase, Phase::RoundOf16);
  EXPECT_EQ(q.teams.size(), 16u);
  ASSERT_EQ(q.matches.size(), 16u);
  // Groups are taken in twos: tie 1 is winner of group 1 against runner-up of group 2, and tie 2
  // is winner of group 2 against runner-up of group 1. Eight ties over two legs make the 16
  // matches.
  for (int k = 1; k <= 8; k += 2) {
    List<int> a = GroupOrder(k), b = GroupOrder(k + 1);
    List<Ref<MatchData>> tieK, tieNext;
    for (const Ref<MatchData>& m : q.matches) {
      if (m->num == k) tieK.push_back(m);
      if (m->num == k + 1) tieNext.push_back(m);
    }
    ASSERT_EQ(tieK.size(), 2u);
    ASSERT_EQ(tieNext.size(), 2u);
    EXPECT_EQ(Pair(*tieK[0]), MinMax(a[0], b[1]));
    EXPECT_EQ(Pair(*tieNext[0]), MinMax(b[0], a[1]));
    EXPECT_EQ(tieK[1]->week, 2);
  }
}

TEST_F(QualifiedTest, SixGroupsAddTheFourBestThirds) {
  StartGroups(24);
  Qualified q = Qualified::GetQualified(game);
  EXPECT_EQ(q.phase, Phase::RoundOf16);
  EXPECT_EQ(q.teams.size(), 16u);
  // Thirds lose by their group's margin: the thirds of groups 1 and 2 are the best.
  std::map<int, std::pair<int, int>> ties;
  for (const Ref<MatchData>& m : q.matches)
    if (m->week == 1) ties[m->num] = Pair(*m);
  // Twelve winners and runners-up plus four thirds fill eight ties. The thirds meet each other in
  // ties 7 and 8, and those of groups 5 and 6 go out on goal difference.
  ASSERT_EQ(ties.size(), 8u);
  EXPECT_EQ(ties[7], MinMax(GroupOrder(1)[2], GroupOrder(2)[2]));
  EXPECT_EQ(ties[8], MinMax(GroupOrder(3)[2], GroupOrder(4)[2]));
  for (int g : {5, 6}) EXPECT_EQ(std::count(q.teams.begin(), q.teams.end(), game.GetTeam(GroupOrder(g)[2])), 0);
}

TEST_F(QualifiedTest, FourGroupsGoToTheQuarterFinals) {
  // One round means single-leg ties, so eight teams need four matches.
  game.org->roundCount = 1;
  StartGroups(16);
  Qualified q = Qualified::GetQualified(game);
  EXPECT_EQ(q.phase, Phase::QuarterFinals);
  EXPECT_EQ(q.teams.size(), 8u);
  EXPECT_EQ(q.matches.size(), 4u);
}

TEST_F(QualifiedTest, OtherGroupCountsHaveNoNextPhase) {
  StartGroups(20);
  Qualified q = Qualified::GetQualified(game);
  EXPECT_EQ(q.phase, Phase::None);
  EXPECT_TRUE(q.teams.empty());
  EXPECT_TRUE(q.matches.empty());
}

TEST_F(QualifiedTest, KnockoutWinnersAreDrawnAfresh) {
  List<Ref<TeamData>> teams = Teams(8);
  game.phase = Phase::QuarterFinals;
  game.matches = FixtureGenerator::CreateMatches(game, teams, false, true, Phase::QuarterFinals, 0);
  Play(game.matches);
  Qualified q = Qualified::GetQualified(game);
  EXPECT_EQ(q.phase, Phase::SemiFinals);
  // Compared as sets, because the new pairings are drawn and the order of the teams is not fixed.
  std::set<int> winners;
  for (const Ref<MatchData>& first : game.GetPhaseMatches(Phase::QuarterFinals, 1))
    winners.insert(std::min(first->team1Id, first->team2Id));
  std::set<int> through;
  for (const Ref<TeamData>& t : q.teams) through.insert(t->id);
  EXPECT_EQ(through, winners);
  ASSERT_EQ(q.matches.size(), 4u);
  for (const Ref<MatchData>& m : q.matches) EXPECT_EQ(m->phase, Phase::SemiFinals);

  game.phase = Phase::SemiFinals;
  // The new matches are added to the old ones, and the phase moves on first, so GetQualified has
  // to pick out the current round itself. The final is a single match even though the round count
  // is 2.
  game.matches.insert(game.matches.end(), q.matches.begin(), q.matches.end());
  Play(q.matches);
  Qualified final = Qualified::GetQualified(game);
  EXPECT_EQ(final.phase, Phase::Final);
  ASSERT_EQ(final.matches.size(), 1u);
  EXPECT_EQ(final.matches[0]->week, 1);
}

// Four teams play two semi-finals and one final tie, and team 1 wins through. The step into the
// group stage names the qualified team but returns no fixtures.
TEST_F(QualifiedTest, PlayoffFinalLeadsToTheGroupStageWithoutMatches) {
  List<Ref<TeamData>> teams = Teams(4);
  game.org->roundCount = 1;
  game.phase = Phase::PlayoffSemiFinals;
  game.matches = FixtureGenerator::CreateMatches(game, teams, false, true, Phase::PlayoffSemiFinals, 0);
  Play(game.matches);
  Qualified q = Qualified::GetQualified(game);
  EXPECT_EQ(q.phase, Phase::PlayoffFinals);
  ASSERT_EQ(q.matches.size(), 2u);  // play-offs have two legs whatever the round count
  game.phase = Phase::PlayoffFinals;
  game.matches.insert(game.matches.end(), q.matches.begin(), q.matches.end());
  Play(q.matches);
  Qualified last = Qualified::GetQualified(game);
  EXPECT_EQ(last.phase, Phase::Groups);
  ASSERT_EQ(last.teams.size(), 1u);
  EXPECT_EQ(last.teams[0]->id, 1);
  EXPECT_TRUE(last.matches.empty());
}

}  // namespace
