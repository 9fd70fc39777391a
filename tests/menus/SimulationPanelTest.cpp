/*
 * Checks the simulation of career matches: how strengths are worked out from the user's team and
 * its rivals, what one simulated round changes, and where the loop ends. The strength cases pass
 * plain numbers to a static function and need no career. The others start a new career in the
 * small world and follow Simulate through the static state of User, UserCalendar and Game::match.
 * One of them also clears the career and loads it again to see what was saved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competitions/CareerDriver.h"
#include "competitions/Rank.h"
#include "competitions/SmallWorld.h"
#include "data/GameData.h"
#include "data/User.h"
#include "match/Game.h"
#include "menus/SimulationPanel.h"
#include "menus/UserCalendar.h"

TEST(SimulationPanelStrengthTest, TheBoostsFollowTheRivalsWithinTheirBounds) {
  struct Case {
    const char* what;
    int user;
    std::vector<int> rivals;
    int average, maximum;
  };
  // The figures fit this reading: the average is the larger of the user's strength less 100 and
  // the rivals' mean, held between 100 and 800; the maximum is the strongest rival plus 100, up to
  // 1000. For 700 against 780 and 220 the mean is 500, so 600 is taken, and the maximum is 880.
  // Without rivals, 400 gives 300 and 400.
  const std::vector<Case> cases = {
      {"rivals weaker on average: the average boost stays near the user", 700, {780, 220}, 600, 880},
      {"strong rivals: both boosts capped", 950, {900, 900}, 800, 1000},
      {"weak teams: the floor", 150, {80}, 100, 180},
      {"rivals far stronger: the average follows them", 300, {500, 700}, 600, 800},
      {"no rivals", 400, {}, 300, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SimulationPanel::Strengths s = SimulationPanel::CalcStrength(c.user, c.rivals);
    EXPECT_EQ(s.average, c.average);
    EXPECT_EQ(s.maximum, c.maximum);
  }
}

class SimulationPanelTest : public SmallWorld {
 protected:
  void SetUp() override {
    SmallWorld::SetUp();
    CareerDriver::Start(OrgData::GetOrg(kL3), TeamIds(kL3).back());
  }
  // Simulate leaves a match of this career in the static Game::match, which would otherwise
  // outlast the test.
  void TearDown() override { Game::match = nullptr; }
  static int Played() {
    int n = 0;
    for (const Ref<MatchData>& m : User::game1()->matches) n += m->played;
    return n;
  }
  static int Points() {
    int sum = 0;
    for (const RankInfo& row : Rank::GetRanks(true, User::game1()->matches)) sum += row.points;
    return sum;
  }
};

TEST_F(SimulationPanelTest, SimulatingARoundPlaysTheUsersMatchAndItsMatchdayAndSavesWithoutStoringTheBoost) {
  Ref<MatchData> next = UserCalendar::nextMatch();
  ASSERT_TRUE(next && !next->played);
  int strength = User::team->strength;
  // The boost passed below is 1000, so a strength still under 900 afterwards proves that it was
  // not kept.
  ASSERT_LT(strength, 900);
  int matchday = 0;
  // Counts the matches of the same week before anything is played, the user's own included.
  for (const Ref<MatchData>& m : User::game1()->matches) matchday += m->week == next->week;
  ASSERT_EQ(Points(), 0);

  EXPECT_EQ(SimulationPanel::Simulate(1000, 1), 1);
  EXPECT_TRUE(next->played);
  EXPECT_EQ(Played(), matchday) << "the user's match and the rest of its matchday";
  // A draw gives one point to each side and a win gives more, so two points a match is the least
  // the table can gain.
  EXPECT_GE(Points(), 2 * matchday) << "the standings count the matchday";
  EXPECT_EQ(Game::match, next) << "the hub shows this matchday's results";
  EXPECT_GE(User::team->strength, strength);
  EXPECT_LT(User::team->strength, 900) << "the boost is not written into the team";

  // What was saved is what a new start loads.
  Ref<GameInfo> info = User::info;
  // The career's info is held in a local reference first, because it is needed to load the career
  // again after the clearing.
  ClearCareer();
  User::LoadGame(info);
  ASSERT_TRUE(User::game1());
  EXPECT_EQ(Played(), matchday);
}

TEST_F(SimulationPanelTest, TheLoopStopsWhenTheCalendarIsPlayedOut) {
  int total = static_cast<int>(UserCalendar::CreateMatchList().size());
  // Ensures that the first call below has something to play and leaves exactly two matches for the
  // second.
  ASSERT_GT(total, 2);
  EXPECT_EQ(SimulationPanel::Simulate(0, total - 2), total - 2);
  EXPECT_EQ(SimulationPanel::Simulate(0, 3), 2) << "three asked for, two left";
  EXPECT_EQ(SimulationPanel::Simulate(0, 3), 0);
}
