#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "match/Game.h"
#include "match/team/Team.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

namespace {

Ref<TeamData> Record(int id) {
  auto t = std::make_shared<TeamData>();
  t->id = id;
  return t;
}

// Two teams registered from a match record, in an engine without window. The user's record is
// home, away or neither.
class TeamRegistration : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSettings::Create();
    home = Record(11);
    away = Record(22);
    game = std::make_shared<GameData>();
    game->teams = {home, away};
    match = std::make_shared<MatchData>();
    match->game = game.get();
    match->team1Id = 11;
    match->team2Id = 22;
    match->stats1 = std::make_shared<TeamMatchStats>();
    match->stats2 = std::make_shared<TeamMatchStats>();
  }
  void TearDown() override {
    engine.reset();
    Game::match = nullptr;
    User::team = nullptr;
    GameSettings::data = nullptr;
  }

  // Creates the two scene teams, the away one first so that creation order is not id order.
  void Register(const Ref<TeamData>& user) {
    User::team = user;
    Game::Initialize(match);
    engine = std::make_unique<TestEngine>();
    second = &Make(2);
    first = &Make(1);
    first->rivalTeam = second;
    second->rivalTeam = first;
  }
  Team& Make(int id) {
    platform::SceneObject& o = (*engine)->CreateObject("team" + std::to_string(id));
    o.SetActive(false);
    Team& t = o.AddComponent<Team>();
    t.id = id;
    o.SetActive(true);
    return t;
  }

  TestStorage storage;
  Ref<TeamData> home, away;
  Ref<GameData> game;
  Ref<MatchData> match;
  std::unique_ptr<TestEngine> engine;
  Team* first = nullptr;
  Team* second = nullptr;
};

TEST_F(TeamRegistration, HomeAwayAndUserComputerAreIndependent) {
  struct Case {
    const char* name;
    bool userIsHome, userIsAway;
  };
  for (Case c : {Case{"user at home", true, false}, Case{"user away", false, true}, Case{"no user", false, false}}) {
    SCOPED_TRACE(c.name);
    Register(c.userIsHome ? home : c.userIsAway ? away : nullptr);
    ASSERT_EQ(Team::teams.size(), 2u);
    EXPECT_EQ(Team::teams[0], second) << "teams keep creation order";
    EXPECT_EQ(Team::homeTeam, first);
    EXPECT_EQ(Team::awayTeam, second);
    EXPECT_TRUE(first->isHomeTeam());
    EXPECT_TRUE(second->isAwayTeam());
    EXPECT_EQ(first->data, home);
    EXPECT_EQ(second->data, away);
    EXPECT_EQ(first->stats, match->stats1);
    EXPECT_EQ(second->stats, match->stats2);
    EXPECT_EQ(first->isUserTeam(), c.userIsHome);
    EXPECT_EQ(second->isUserTeam(), c.userIsAway);
    EXPECT_EQ(second->isComputerTeam(), !c.userIsAway);
    if (c.userIsHome) EXPECT_EQ(Team::userTeam, first);
    if (c.userIsAway) EXPECT_EQ(Team::userTeam, second);
    EXPECT_EQ(Team::computerTeam, c.userIsHome ? second : first);
    EXPECT_TRUE(first->players.empty() && first->allPlayers.empty() && first->substitutions.empty());
    engine.reset();
  }
}

TEST_F(TeamRegistration, LeftSceneLeavesNoDanglingStatics) {
  Register(away);
  engine.reset();
  EXPECT_TRUE(Team::teams.empty());
  EXPECT_EQ(Team::homeTeam, nullptr);
  EXPECT_EQ(Team::userTeam, nullptr);
  Game::Initialize(match);
  EXPECT_TRUE(Team::teams.empty());
}

TEST_F(TeamRegistration, ControlFollowsTheModeOnlyForTheUserSide) {
  Register(away);
  Team& user = *second;
  Team& computer = *first;
  struct Case {
    ControlMode mode;
    bool userControl, autoControl, touch;
  };
  for (Case c : {Case{ControlMode::Manual, true, false, false}, Case{ControlMode::ManualTouch, true, false, true},
                 Case{ControlMode::AutomaticTouch, false, true, true}}) {
    SCOPED_TRACE(ToString(c.mode));
    GameSettings::data->controlMode = c.mode;
    EXPECT_EQ(user.isUserControl(), c.userControl);
    EXPECT_EQ(user.isComputerControl(), !c.userControl);
    EXPECT_EQ(user.isAutoControl(), c.autoControl);
    EXPECT_EQ(user.touchControlActive(), c.touch);
    EXPECT_FALSE(computer.isUserControl());
    EXPECT_TRUE(computer.isComputerControl());
    EXPECT_FALSE(computer.isAutoControl());
    EXPECT_FALSE(computer.touchControlActive());
  }
}

// The user's side is always pro; difficulty changes only the computer's values.
TEST_F(TeamRegistration, DifficultyScalesOnlyTheComputerSide) {
  Register(home);
  Team& user = *first;
  Team& computer = *second;
  struct Case {
    Difficulty difficulty;
    bool pro, semiPro, amateur;
    float f;   // GetDifValue(0.5, 0.3)
    int i12;   // GetDifValue(1, 2)
    int i23;   // GetDifValue(2, 3)
    int i34;   // GetDifValue(3, 4)
  };
  for (Case c : {Case{Difficulty::Professional, true, false, false, 0.3f, 2, 3, 4},
                 Case{Difficulty::SemiPro, false, true, false, 0.4f, 2, 2, 4},
                 Case{Difficulty::Amateur, false, false, true, 0.5f, 1, 2, 3}}) {
    SCOPED_TRACE(ToString(c.difficulty));
    GameSettings::data->difficulty = c.difficulty;
    EXPECT_EQ(computer.isPro(), c.pro);
    EXPECT_EQ(computer.isSemiPro(), c.semiPro);
    EXPECT_EQ(computer.isAmateur(), c.amateur);
    EXPECT_NEAR(computer.GetDifValue(0.5f, 0.3f), c.f, 1e-6f);
    EXPECT_EQ(computer.GetDifValue(1, 2), c.i12);
    EXPECT_EQ(computer.GetDifValue(2, 3), c.i23);
    EXPECT_EQ(computer.GetDifValue(3, 4), c.i34);
    EXPECT_EQ(computer.GetDifValue(-3, -2), c.semiPro ? -2 : c.pro ? -2 : -3) << "negative halves round to even";
    EXPECT_TRUE(user.isPro());
    EXPECT_FALSE(user.isSemiPro() || user.isAmateur());
    EXPECT_NEAR(user.GetDifValue(0.5f, 0.3f), 0.3f, 1e-6f);
    EXPECT_EQ(user.GetDifValue(2, 3), 3);
  }
}

}  // namespace
