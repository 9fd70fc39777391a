#include <gtest/gtest.h>

#include "competitions/Rank.h"
#include "data/GameData.h"

namespace {

class RankTest : public ::testing::Test {
 protected:
  Ref<TeamData> AddTeam(int id, const std::string& name) {
    auto team = std::make_shared<TeamData>();
    team->id = id;
    team->name2 = name;
    game.teams.push_back(team);
    return team;
  }
  // A played match with the given score.
  Ref<MatchData> Play(int home, int away, int homeGoals, int awayGoals, bool played = true) {
    auto match = std::make_shared<MatchData>();
    match->team1Id = home;
    match->team2Id = away;
    match->Reset();
    match->played = played;
    for (int i = 0; i < homeGoals; ++i) match->stats1->goals.push_back(std::make_shared<GoalInfo>());
    for (int i = 0; i < awayGoals; ++i) match->stats2->goals.push_back(std::make_shared<GoalInfo>());
    match->game = &game;
    game.matches.push_back(match);
    return match;
  }
  static Ref<OrgData> League(int level, const std::string& country, Region region, int teams) {
    auto org = std::make_shared<OrgData>();
    org->type = OrgType::League;
    org->teamType = TeamType::Club;
    org->level = level;
    org->country = country;
    org->region = region;
    org->teamCount = teams;
    return org;
  }

  GameData game;
};

TEST_F(RankTest, TableAddsUpAndBreaksTiesByGoalDifferenceThenGoalsFor) {
  AddTeam(1, "Alder");
  AddTeam(2, "Birch");
  AddTeam(3, "Cedar");
  AddTeam(4, "Dogwood");
  Play(1, 2, 3, 0);  // Alder 3 pts, +3, 3 goals
  Play(3, 4, 4, 1);  // Cedar 3 pts, +3, 4 goals
  Play(2, 4, 2, 2);
  Play(1, 3, 9, 9, false);  // not played: left out
  List<RankInfo> table = Rank::GetRanks(true, game.teams, game.matches);
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].team->id, 3);
  EXPECT_EQ(table[1].team->id, 1);
  EXPECT_EQ(table[0].rank, 1);
  EXPECT_EQ(table[3].rank, 4);
  int points = 0, gf = 0, ga = 0, played = 0;
  for (const RankInfo& row : table) {
    EXPECT_EQ(row.points, 3 * row.won + row.drawn);
    EXPECT_EQ(row.played, row.won + row.drawn + row.lost);
    EXPECT_EQ(row.gd, row.gf - row.ga);
    points += row.points;
    gf += row.gf;
    ga += row.ga;
    played += row.played;
  }
  EXPECT_EQ(points, 3 + 3 + 2);
  EXPECT_EQ(gf, ga);
  EXPECT_EQ(played, 6);
  // Counting unplayed matches too (as a running match does) adds the 9-9.
  EXPECT_EQ(Rank::GetRanks(false, game.teams, game.matches)[0].gf, 13);
}

TEST_F(RankTest, NoPlayedMatchGivesNameOrderAndZeros) {
  AddTeam(1, "Rowan");
  AddTeam(2, "Aspen");
  AddTeam(3, "Maple");
  Play(1, 2, 1, 0, false);
  List<RankInfo> table = Rank::GetRanks(true, game.teams, game.matches);
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[0].team->name2, "Aspen");
  EXPECT_EQ(table[1].team->name2, "Maple");
  EXPECT_EQ(table[2].team->name2, "Rowan");
  EXPECT_EQ(table[2].rank, 3);
  EXPECT_EQ(table[0].points + table[0].played, 0);
}

TEST_F(RankTest, TwoLeggedTieLevelOnAggregateIsEqual) {
  AddTeam(1, "Home");
  AddTeam(2, "Away");
  Play(1, 2, 2, 1);
  Play(2, 1, 1, 0);
  List<RankInfo> tie = Rank::GetRanks(true, game.matches);
  ASSERT_EQ(tie.size(), 2u);
  EXPECT_EQ(tie[0].points, 3);
  EXPECT_EQ(tie[0].gd, 0);
  EXPECT_EQ(tie[0].gf, 2);
  EXPECT_TRUE(tie[0].Equals(tie[1]));
  EXPECT_EQ(tie[0].CompareTo(tie[1]), 0);
}

TEST_F(RankTest, FindTeamsInOrderOfFirstAppearance) {
  AddTeam(1, "One");
  AddTeam(2, "Two");
  AddTeam(3, "Three");
  Play(3, 1, 0, 0);
  Play(1, 2, 0, 0);
  List<Ref<TeamData>> found = Rank::FindTeams(game.matches);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->id, 3);
  EXPECT_EQ(found[1]->id, 1);
  EXPECT_EQ(found[2]->id, 2);
}

TEST_F(RankTest, GoalDifferenceText) {
  RankInfo row(nullptr);
  const std::pair<int, const char*> cases[] = {{0, "0"}, {-2, "-2"}, {2, "+2"}, {11, "+11"}};
  for (auto [gd, text] : cases) {
    row.gd = gd;
    EXPECT_EQ(row.GoalDifference(), text);
  }
}

TEST_F(RankTest, TargetsByLevelAndCountry) {
  struct Case {
    int level;
    const char* country;
    Region region;
    RankTargets targets;
  };
  const Case cases[] = {
      {3, "EN", Region::Europe, {3, 0, 20}},  {2, "EN", Region::Europe, {3, 0, 17}},
      {1, "BR", Region::America, {4, 0, 17}}, {1, "IT", Region::Europe, {4, 6, 17}},
      {1, "DE", Region::Europe, {4, 6, 17}},  {1, "FR", Region::Europe, {3, 6, 17}},
      {1, "PT", Region::Europe, {2, 5, 17}},  {4, "EN", Region::Europe, {0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rank::GetRankTargets(*League(c.level, c.country, c.region, 20)), c.targets) << c.level << c.country;
  Ref<OrgData> nations = League(0, "NN", Region::Europe, 8);
  nations->teamType = TeamType::National;
  EXPECT_EQ(Rank::GetRankTargets(*nations), (RankTargets{4, 0, 8}));
  Ref<OrgData> cup = League(0, "EN", Region::Europe, 32);
  cup->type = OrgType::Tournament;
  EXPECT_EQ(Rank::GetRankTargets(*cup), (RankTargets{}));
}

}  // namespace
