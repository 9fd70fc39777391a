/*
 * Feeds hand-made scores to the ranking code and checks the tables, the comparison of two rows,
 * the text for goal difference and the target places. Play appends each match to game, and the
 * tests pass those matches to Rank, with or without an explicit team list. Rows are ordered by
 * points, goal difference and goals for; the name orders a table in which nothing has been played.
 * Equals ignores the name, so a level knockout tie can still be recognised.
 */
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
    // The score is the number of GoalInfo entries on each side, so empty ones are enough. With
    // played set to false the match keeps its goals, which lets a test see whether unplayed
    // matches are left out.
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
  // Passing true counts played matches only. Birch and Dogwood both end on 1 point and -3, and
  // Dogwood's three goals to Birch's two put it third.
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
  // The two wins give 3 points each and the draw gives 1 to each side. Every goal appears once as
  // scored and once as conceded, and three matches count twice in the played column.
  EXPECT_EQ(points, 3 + 3 + 2);
  EXPECT_EQ(gf, ga);
  EXPECT_EQ(played, 6);
  // Counting unplayed matches too (as a running match does) adds the 9-9.
  EXPECT_EQ(Rank::GetRanks(false, game.teams, game.matches)[0].gf, 13);
}

// Six teams' results worked out by hand. Alder leads on points with a worse goal difference
// than four teams below it; Birch is above Cedar on goal difference with fewer goals; Ember is
// above Dogwood, level on both, with more goals.
TEST_F(RankTest, PointsComeFirstThenGoalDifferenceThenGoalsFor) {
  for (auto [id, name] : {std::pair{1, "Alder"}, {2, "Birch"}, {3, "Cedar"}, {4, "Dogwood"}, {5, "Ember"}, {6, "Fir"}})
    AddTeam(id, name);
  // Fir is the opponent in all ten matches, so the other five rows do not affect one another. Its
  // own row is the sum of the reverse scores: one win and two draws for 5 points, with 13 goals
  // scored and 24 conceded.
  for (int i = 0; i < 3; ++i) Play(1, 6, 1, 0);
  Play(6, 1, 5, 0);
  Play(2, 6, 3, 0);
  Play(2, 6, 3, 0);
  Play(3, 6, 5, 3);
  Play(3, 6, 4, 1);
  Play(4, 6, 2, 1);
  Play(4, 6, 0, 0);
  Play(5, 6, 3, 2);
  Play(5, 6, 1, 1);
  struct Row {
    int id, points, gd, gf;
  };
  const Row expected[] = {
      {1, 9, -2, 3},  // Alder: three 1-0 wins, a 0-5 loss
      {2, 6, 6, 6},   // Birch: 3-0, 3-0
      {3, 6, 5, 9},   // Cedar: 5-3, 4-1
      {6, 5, -11, 13},  // Fir: the other side of all ten
      {5, 4, 1, 4},  // Ember: 3-2, 1-1
      {4, 4, 1, 2},  // Dogwood: 2-1, 0-0
  };
  List<RankInfo> table = Rank::GetRanks(true, game.teams, game.matches);
  ASSERT_EQ(table.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const Row& row = expected[i];
    SCOPED_TRACE("rank " + std::to_string(i + 1));
    EXPECT_EQ(table[i].team->id, row.id);
    EXPECT_EQ(table[i].points, row.points);
    EXPECT_EQ(table[i].gd, row.gd);
    EXPECT_EQ(table[i].gf, row.gf);
    EXPECT_EQ(table[i].rank, static_cast<int>(i) + 1);
  }
}

// A negative result means that the row ranks above the other. Cases come in mirrored pairs to show
// that swapping the rows flips the sign.
TEST_F(RankTest, CompareToOrdersByPointsThenGoalDifferenceThenGoalsFor) {
  struct Case {
    int points, gd, gf, otherPoints, otherGd, otherGf, order;
  };
  const Case cases[] = {
      {10, -5, 3, 9, 10, 20, -1},  // a point outweighs goals
      {9, 10, 20, 10, -5, 3, 1},   //
      {10, 4, 1, 10, 3, 9, -1},    // goal difference outweighs goals for
      {10, 3, 9, 10, 4, 1, 1},     //
      {10, 3, 8, 10, 3, 9, 1},     // goals for, when the rest is level
      {10, 3, 9, 10, 3, 8, -1},    //
      {10, 3, 9, 10, 3, 9, 0},     // level on all three
      {0, 0, 0, 1, -9, 0, 1},      //
  };
  for (const Case& c : cases) {
    // Rows without a team are enough, so the comparison uses the three figures alone and teams
    // level on them give 0 whatever their names.
    RankInfo row(nullptr), other(nullptr);
    row.points = c.points, row.gd = c.gd, row.gf = c.gf;
    other.points = c.otherPoints, other.gd = c.otherGd, other.gf = c.otherGf;
    EXPECT_EQ(row.CompareTo(other), c.order)
        << c.points << "/" << c.gd << "/" << c.gf << " against " << c.otherPoints << "/" << c.otherGd << "/" << c.otherGf;
    EXPECT_EQ(row.Equals(other), c.order == 0);
  }
}

// The teams are added in an order that is neither alphabetical nor reversed, so the expected table
// cannot come from insertion order or ids. Each listed team gets a row and a rank of its own even
// with no match counted, and the unplayed 1-0 adds nothing.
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
  // The ids are swapped for the return leg, so Away wins it 1-0. Each team then has one win, two
  // goals scored and two conceded. Away scored once on the other's ground and Home not at all, yet
  // the rows are equal: goals scored away carry no extra weight.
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
  // Team 3 comes first because it is the home side of the first match, although it was added last.
  // Team 1 appears in both matches but is listed once.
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
  // Only positive values get a sign added; zero stays bare and negative numbers bring their own.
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
  // All rows use 20 teams, so the differences come from level, country and region. Level 4 has no
  // targets and gives three zeros.
  const Case cases[] = {
      {3, "EN", Region::Europe, {3, 0, 20}},  {2, "EN", Region::Europe, {3, 0, 17}},
      {1, "BR", Region::America, {4, 0, 17}}, {1, "IT", Region::Europe, {4, 6, 17}},
      {1, "DE", Region::Europe, {4, 6, 17}},  {1, "FR", Region::Europe, {3, 6, 17}},
      {1, "PT", Region::Europe, {2, 5, 17}},  {4, "EN", Region::Europe, {0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rank::GetRankTargets(*League(c.level, c.country, c.region, 20)), c.targets) << c.level << c.country;
  // For national teams the last target equals the team count, 8 here, while a club league of 20 at
  // levels 1 and 2 has 17.
  Ref<OrgData> nations = League(0, "NN", Region::Europe, 8);
  nations->teamType = TeamType::National;
  EXPECT_EQ(Rank::GetRankTargets(*nations), (RankTargets{4, 0, 8}));
  // The type decides first: a tournament gets default targets, whatever its country or size.
  Ref<OrgData> cup = League(0, "EN", Region::Europe, 32);
  cup->type = OrgType::Tournament;
  EXPECT_EQ(Rank::GetRankTargets(*cup), (RankTargets{}));
}

}  // namespace
