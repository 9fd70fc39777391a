/*
 * Checks the fixtures and draws of FixtureGenerator, from the bare pairing of numbered slots up to
 * matches and groups of teams. The test class holds one GameData; Team adds a side to it as well
 * as returning it, because matches store team ids and the tests look the teams up again through
 * the game. Random draws are seeded, so a failing one can be repeated, and two of the group tests
 * go through many seeds to check rules that no draw may break.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "competitions/FixtureGenerator.h"
#include "platform/Random.h"

namespace {

using MatchInfo = FixtureGenerator::MatchInfo;

class FixtureGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Random::SeedForTests(42);
    game.org = std::make_shared<OrgData>();
    game.org->type = OrgType::Tournament;
    game.org->teamType = TeamType::Club;
    game.org->roundCount = 2;
  }
  Ref<TeamData> Team(int id, const std::string& name, const std::string& country = "AA", int strength = 500) {
    auto team = std::make_shared<TeamData>();
    team->id = id;
    team->name2 = name;
    team->country = country;
    team->strength = strength;
    team->type = TeamType::Club;
    game.teams.push_back(team);
    return team;
  }
  // Names run Team A, Team B and so on in the order of the ids, which the checks on name order
  // lean on. Ids start at 1 on each call, so a second call in one test puts the same ids into the
  // game again.
  List<Ref<TeamData>> Teams(int n) {
    List<Ref<TeamData>> teams;
    for (int i = 0; i < n; ++i) teams.push_back(Team(i + 1, "Team " + std::string(1, static_cast<char>('A' + i))));
    return teams;
  }

  // Matches keep a pointer to this object, so it has to outlive the lists a test creates from it.
  GameData game;
};

TEST_F(FixtureGeneratorTest, CircleMethodOfFourSlots) {
  List<MatchInfo> f = FixtureGenerator::GenerateFixture(4, true, true);
  ASSERT_EQ(f.size(), 12u);
  auto pair = [&](std::size_t i) { return std::make_tuple(f[i].week, f[i].num, f[i].homeTeamNum, f[i].awayTeamNum); };
  // Slots count from 0, weeks and match numbers from 1. Slot 3 keeps its place while the others
  // rotate past it: it meets 0, then 1, then 2, and each week the two slots left over play each
  // other.
  EXPECT_EQ(pair(0), std::make_tuple(1, 1, 0, 3));
  EXPECT_EQ(pair(1), std::make_tuple(1, 2, 1, 2));
  EXPECT_EQ(pair(2), std::make_tuple(2, 1, 2, 0));
  EXPECT_EQ(pair(3), std::make_tuple(2, 2, 1, 3));
  EXPECT_EQ(pair(4), std::make_tuple(3, 1, 0, 1));
  EXPECT_EQ(pair(5), std::make_tuple(3, 2, 2, 3));
  // The second half repeats the first three weeks later with the sides swapped: slot 0 against 3
  // in week 1 comes back as 3 against 0 in week 4.
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(f[i + 6].week, f[i].week + 3);
    EXPECT_EQ(f[i + 6].num, f[i].num);
    EXPECT_EQ(f[i + 6].homeTeamNum, f[i].awayTeamNum);
    EXPECT_EQ(f[i + 6].awayTeamNum, f[i].homeTeamNum);
  }
}

TEST_F(FixtureGeneratorTest, DoubleRoundRobinMeetsEveryPairOnceEachWay) {
  for (int n = 2; n <= 21; ++n) {
    List<MatchInfo> f = FixtureGenerator::GenerateFixture(n, true, true);
    std::set<std::pair<int, int>> homeAway;
    std::map<std::pair<int, int>, int> weekSlot;
    int lastWeek = 0;
    for (const MatchInfo& m : f) {
      EXPECT_NE(m.homeTeamNum, m.awayTeamNum);
      EXPECT_TRUE(homeAway.insert({m.homeTeamNum, m.awayTeamNum}).second) << n;
      // Home and away appearances share one counter per week and slot, so a side that plays twice
      // in a week reaches 2 whichever way the matches are drawn.
      EXPECT_EQ(++weekSlot[std::make_pair(m.week, m.homeTeamNum)], 1) << "two matches in one week, n " << n;
      EXPECT_EQ(++weekSlot[std::make_pair(m.week, m.awayTeamNum)], 1) << "two matches in one week, n " << n;
      lastWeek = std::max(lastWeek, m.week);
    }
    EXPECT_EQ(homeAway.size(), static_cast<std::size_t>(n * (n - 1))) << n;
    // With an odd number one side rests each week, so the schedule is as long as for one team
    // more: 5 teams need 10 weeks for their 20 matches, and 6 teams need 10 weeks for 30.
    EXPECT_EQ(lastWeek, n % 2 == 0 ? 2 * n - 2 : 2 * n) << n;
  }
}

TEST_F(FixtureGeneratorTest, KnockoutRoundOfEight) {
  List<Ref<TeamData>> teams = Teams(8);
  List<Ref<MatchData>> single = FixtureGenerator::CreateMatches(game, teams, false, false, Phase::QuarterFinals, 0);
  ASSERT_EQ(single.size(), 4u);
  std::set<int> seen;
  for (std::size_t i = 0; i < single.size(); ++i) {
    const MatchData& m = *single[i];
    EXPECT_EQ(m.id, static_cast<int>(i) + 1);
    EXPECT_EQ(m.num, static_cast<int>(i) + 1);
    EXPECT_EQ(m.week, 1);
    EXPECT_EQ(m.phase, Phase::QuarterFinals);
    EXPECT_FALSE(m.played);
    EXPECT_EQ(m.game, &game);
    ASSERT_TRUE(m.stats1 && m.stats2);
    // One leg: the home side is the team whose name comes first.
    EXPECT_LT(game.GetTeam(m.team1Id)->name2, game.GetTeam(m.team2Id)->name2);
    seen.insert(m.team1Id);
    seen.insert(m.team2Id);
  }
  EXPECT_EQ(seen.size(), 8u);

  List<Ref<MatchData>> legs = FixtureGenerator::CreateMatches(game, teams, false, true, Phase::QuarterFinals, 0);
  ASSERT_EQ(legs.size(), 8u);
  // The return legs fill the second half of the list in the order of the first legs, so entries i
  // and i + 4 are one tie and share its number.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(legs[i]->week, 1);
    EXPECT_EQ(legs[i + 4]->week, 2);
    EXPECT_EQ(legs[i + 4]->num, legs[i]->num);
    EXPECT_EQ(legs[i + 4]->team1Id, legs[i]->team2Id);
    EXPECT_EQ(legs[i + 4]->team2Id, legs[i]->team1Id);
  }
}

TEST_F(FixtureGeneratorTest, RoundMatchesTakeTheTieNumberAndTheCompetitionsLegs) {
  List<Ref<TeamData>> teams = Teams(2);
  // The caller gives the tie number, here 5, and both legs take it. The number of legs is not
  // passed but read from the organisation's roundCount, so setting that to 1 below leaves a single
  // match.
  List<Ref<MatchData>> tie = FixtureGenerator::CreateRoundMatches(game, teams[0], teams[1], Phase::RoundOf16, 5);
  ASSERT_EQ(tie.size(), 2u);
  EXPECT_EQ(tie[0]->num, 5);
  EXPECT_EQ(tie[1]->num, 5);
  game.org->roundCount = 1;
  EXPECT_EQ(FixtureGenerator::CreateRoundMatches(game, teams[0], teams[1], Phase::RoundOf16, 1).size(), 1u);
}

TEST_F(FixtureGeneratorTest, FriendlyMatch) {
  List<Ref<TeamData>> teams = Teams(2);
  // The later name is passed first on purpose: the home side follows the order of the arguments
  // here, while in a knockout tie of one leg the name decides.
  Ref<MatchData> m = FixtureGenerator::CreateMatch(game, *teams[1], *teams[0]);
  EXPECT_EQ(m->team1Id, teams[1]->id);
  EXPECT_EQ(m->team2Id, teams[0]->id);
  EXPECT_EQ(std::make_tuple(m->id, m->num, m->week, m->groupId), std::make_tuple(1, 1, 1, 0));
  EXPECT_EQ(m->phase, Phase::None);
  EXPECT_EQ(m->mode, GameMode::None);
}

// Clubs per country; each draw must keep every group of four free of two clubs of one
// country whenever some draw can, which the greedy group-by-group draw only sometimes does.
TEST_F(FixtureGeneratorTest, ClubGroupsKeepCountriesApartOverManySeeds) {
  // Each row adds up to a multiple of four, so no club is left over. {8, 8, 8, 8} has no slack at
  // all, as each of its eight groups needs one club of every country. The last row has nine clubs
  // of one country for eight groups, so two of them must meet.
  const std::vector<int> cases[] = {
      {4, 4, 4, 4, 4, 4, 4, 4},
      {8, 6, 4, 4, 2, 2, 1, 1, 1, 1, 1, 1},
      {6, 6, 6, 2, 2, 1, 1},
      {4, 4, 3, 3, 2},
      {8, 8, 8, 8},
      {9, 5, 5, 5, 4, 2, 1, 1},
  };
  for (const std::vector<int>& perCountry : cases) {
    int most = *std::max_element(perCountry.begin(), perCountry.end());
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      platform::Random::SeedForTests(seed);
      // Team appends to the game and the ids start at 1 again for each seed, so the teams of the
      // draw before have to go first.
      game.teams.clear();
      List<Ref<TeamData>> teams;
      int id = 1;
      for (std::size_t k = 0; k < perCountry.size(); ++k)
        for (int i = 0; i < perCountry[k]; ++i) {
          teams.push_back(Team(id, "Club " + std::to_string(id), "C" + std::to_string(k)));
          ++id;
        }
      List<Group> groups = FixtureGenerator::CreateGroupsByClub(teams);
      ASSERT_EQ(groups.size(), teams.size() / 4);
      int clashes = 0;
      for (const Group& g : groups) {
        ASSERT_EQ(g.teams.size(), 4u);
        // GetCountries names a country once however many clubs it has, so fewer than four names
        // for four clubs means that two share a country.
        if (g.GetCountries().size() < 4) ++clashes;
        for (const Ref<TeamData>& t : g.teams) EXPECT_EQ(t->groupId, g.id);
        for (std::size_t i = 1; i < g.teams.size(); ++i) EXPECT_LE(g.teams[i - 1]->name2, g.teams[i]->name2);
      }
      // A group can take one club of a country, so a clash can be avoided as long as no country
      // has more clubs than there are groups: 6 clubs fit into 6 groups, 9 do not fit into 8.
      bool avoidable = most <= static_cast<int>(groups.size());
      if (avoidable)
        EXPECT_EQ(clashes, 0) << "seed " << seed << ", " << perCountry.size() << " countries";
      else
        EXPECT_GE(clashes, 1);
    }
  }
}

TEST_F(FixtureGeneratorTest, ClubGroupsLeaveTheRemainderOut) {
  List<Ref<TeamData>> teams = Teams(18);
  List<Group> groups = FixtureGenerator::CreateGroupsByClub(teams);
  EXPECT_EQ(groups.size(), 4u);
  int outside = 0;
  // Eighteen clubs fill four groups of four, and the two left over keep groupId 0, which stands
  // for no group.
  for (const Ref<TeamData>& t : teams) outside += t->groupId == 0;
  EXPECT_EQ(outside, 2);
}

TEST_F(FixtureGeneratorTest, NationalGroupsAreHeadedByTheStrongest) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    platform::Random::SeedForTests(seed);
    game.teams.clear();
    List<Ref<TeamData>> teams;
    for (int i = 0; i < 24; ++i) teams.push_back(Team(i + 1, "Nation " + std::to_string(100 + i), "N", 200 + 10 * i));
    List<Group> groups = FixtureGenerator::CreateGroupsByNational(teams);
    ASSERT_EQ(groups.size(), 6u);
    std::set<int> headed;
    for (const Group& g : groups) {
      ASSERT_EQ(g.teams.size(), 4u);
      int seeds = 0;
      for (const Ref<TeamData>& t : g.teams) {
        EXPECT_EQ(t->groupId, g.id);
        // Strengths run from 200 to 430, so the limit of 200 + 10 * 18 = 380 picks out the
        // strongest six, one for each of the six groups. Two of them in one group would leave
        // another group without a head.
        seeds += t->strength >= 200 + 10 * 18;
      }
      EXPECT_EQ(seeds, 1) << "seed " << seed << " group " << g.id;
    }
  }
  EXPECT_TRUE(FixtureGenerator::CreateGroupsByNational(Teams(3)).empty());
}

TEST_F(FixtureGeneratorTest, GroupMatchesAreEachGroupsRoundRobin) {
  List<Ref<TeamData>> teams = Teams(16);
  // The teams arrive without groups, so this call has to draw them as well as schedule them. Each
  // match must then carry the same group as both its teams.
  List<Ref<MatchData>> matches = FixtureGenerator::CreateGroupMatches(game, teams);
  ASSERT_EQ(matches.size(), 4u * 12u);
  for (const Ref<MatchData>& m : matches) {
    EXPECT_EQ(m->phase, Phase::Groups);
    EXPECT_GE(m->week, 1);
    EXPECT_LE(m->week, 6);
    EXPECT_EQ(game.GetTeam(m->team1Id)->groupId, m->groupId);
    EXPECT_EQ(game.GetTeam(m->team2Id)->groupId, m->groupId);
  }
}

TEST(GroupTest, NamesAndCountries) {
  // Group 0 has no letter; from 1 on the letters count up from A, so 8 gives H.
  EXPECT_EQ(Group::ToName(0), "GROUP - ");
  EXPECT_EQ(Group::ToName(1), "GROUP - A");
  EXPECT_EQ(Group::ToName(8), "GROUP - H");
  Group g(1);
  for (const char* country : {"ES", "IT", "ES", "PT"}) {
    auto t = std::make_shared<TeamData>();
    t->country = country;
    g.teams.push_back(t);
  }
  EXPECT_EQ(g.GetCountries(), (List<std::string>{"ES", "IT", "PT"}));
}

}  // namespace
