/*
 * Checks how teams bind themselves to a match record and what they derive from the user, the
 * settings and the game mode. Register sets the user and the match first, then builds an engine
 * and creates both teams, which fill the static team pointers; destroying the engine must clear
 * these again. The tests then change settings or mode on registered teams and read the answers
 * straight away. The last test needs no scene and builds a shootout squad from plain records.
 */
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
    // The match refers to the game by plain pointer, so the fixture's game member has to stay
    // alive as long as the match is used.
    match->game = game.get();
    match->team1Id = 11;
    match->team2Id = 22;
    match->stats1 = std::make_shared<TeamMatchStats>();
    match->stats2 = std::make_shared<TeamMatchStats>();
  }
  // The scene goes first, while the records its teams point to still exist.
  void TearDown() override { engine.reset(); }

  // Creates the two scene teams, the away one first so that creation order is not id order.
  void Register(const Ref<TeamData>& user) {
    // The user and the match must be in place before the teams are created, because registration
    // picks each team's data, stats and user flag from them. A null user makes both sides computer
    // teams.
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
    // The id says which of the match's two teams this is, so it is set while the object is still
    // inactive and known when the team wakes.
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
    // Without a user both sides are computer teams, so this is the negation of being the user's
    // side and does not depend on home or away.
    EXPECT_EQ(second->isComputerTeam(), !c.userIsAway);
    if (c.userIsHome) {
      EXPECT_EQ(Team::userTeam, first);
    }
    if (c.userIsAway) {
      EXPECT_EQ(Team::userTeam, second);
    }
    // With no user the computer team is the home side; otherwise it is whichever side the user
    // does not have.
    EXPECT_EQ(Team::computerTeam, c.userIsHome ? second : first);
    EXPECT_TRUE(first->players.empty() && first->allPlayers.empty() && first->substitutions.empty());
    // Teams are listed in a static vector, so the old scene must be gone before the next round
    // expects exactly two.
    engine.reset();
  }
}

TEST_F(TeamRegistration, LeftSceneLeavesNoDanglingStatics) {
  Register(away);
  // From here on first and second point to destroyed teams, so the checks read only the statics.
  engine.reset();
  EXPECT_TRUE(Team::teams.empty());
  EXPECT_EQ(Team::homeTeam, nullptr);
  EXPECT_EQ(Team::userTeam, nullptr);
  // Starting the match again registers nothing by itself; teams enter the list through their scene
  // objects.
  Game::Initialize(match);
  EXPECT_TRUE(Team::teams.empty());
}

TEST_F(TeamRegistration, ControlFollowsTheModeOnlyForTheUserSide) {
  // The user is away here, which keeps his side from being confused with the home side.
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
    // The mode changes after registration and the answers follow, so teams must read it at each
    // call and not keep a copy. In AutomaticTouch the user's side counts as computer controlled
    // and auto controlled at once.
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
    // The first argument is the amateur value and the second the pro value; semi-pro takes their
    // mean, here 0.4.
    float f;   // GetDifValue(0.5, 0.3)
    int i12;   // GetDifValue(1, 2)
    int i23;   // GetDifValue(2, 3)
    int i34;   // GetDifValue(3, 4)
  };
  // Whole-number means are rounded with halves to the even neighbour: 1.5 gives 2, 2.5 also gives
  // 2, and 3.5 gives 4. Plain rounding up would give 3 for the second.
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
    // The semi-pro mean is -2.5, which rounds to -2, the same as the pro value.
    EXPECT_EQ(computer.GetDifValue(-3, -2), c.semiPro ? -2 : c.pro ? -2 : -3) << "negative halves round to even";
    EXPECT_TRUE(user.isPro());
    EXPECT_FALSE(user.isSemiPro() || user.isAmateur());
    EXPECT_NEAR(user.GetDifValue(0.5f, 0.3f), 0.3f, 1e-6f);
    EXPECT_EQ(user.GetDifValue(2, 3), 3);
  }
}

}  // namespace

namespace {

TEST_F(TeamRegistration, SubstitutionsAreRecordedAndRepointed) {
  Register(home);
  Team& t = *first;
  auto a = std::make_shared<PlayerData>(), b = std::make_shared<PlayerData>(), c = std::make_shared<PlayerData>(),
       d = std::make_shared<PlayerData>();
  Game::SetMode(GameMode::Match);
  t.AddSubstitution(a, b);
  ASSERT_EQ(t.substitutions.size(), 1u);
  EXPECT_EQ(t.substitutions[0].minute, 1) << "never below the first minute";
  EXPECT_FALSE(t.substitutions[0].isApplied || t.substitutions[0].isDisplayed);
  // UpdateSubstitution looks for an entry that brings its first argument on and replaces that
  // player, so a stays the one going off while c takes b's place.
  t.UpdateSubstitution(b, c);
  EXPECT_EQ(t.substitutions[0].newPlayer, c) << "the substitute not yet on is exchanged";
  t.UpdateSubstitution(d, a);
  EXPECT_EQ(t.substitutions[0].oldPlayer, a) << "no substitution brings d on: nothing changes";
  EXPECT_EQ(t.substitutions[0].newPlayer, c);
  // Either player of the pair leads to the same entry, but b, replaced above, no longer does. The
  // compared address holds because nothing is added to the list after this.
  EXPECT_EQ(t.GetSubstitution(a.get()), &t.substitutions[0]);
  EXPECT_EQ(t.GetSubstitution(c.get()), &t.substitutions[0]);
  EXPECT_EQ(t.GetSubstitution(b.get()), nullptr);
  EXPECT_TRUE(t.IsExitingPlayer(a.get()) && !t.IsEnteringPlayer(a.get()));
  EXPECT_TRUE(t.IsEnteringPlayer(c.get()) && !t.IsExitingPlayer(c.get()));
  EXPECT_TRUE(t.IsSubstitutionPlayer(c.get()));
  EXPECT_FALSE(t.IsSubstitutionPlayer(d.get()));
  EXPECT_FALSE(t.IsSubstitutionPlayer(nullptr));
}

TEST_F(TeamRegistration, SubstitutionsFullAtFiveInAMatchAndAlwaysInOtherModes) {
  Register(home);
  Team& t = *first;
  // These modes allow no substitutions, so the team reports full although its list is empty.
  for (GameMode mode : {GameMode::AttackAndDefend, GameMode::Penalties, GameMode::FreeKicks}) {
    Game::SetMode(mode);
    EXPECT_TRUE(t.isSubstitutionFull()) << ToString(mode);
  }
  Game::SetMode(GameMode::Match);
  for (int i = 0; i < 5; ++i) {
    // Checked before each addition, so the fifth is still allowed and only five recorded entries
    // fill the quota.
    EXPECT_FALSE(t.isSubstitutionFull()) << i;
    t.AddSubstitution(std::make_shared<PlayerData>(), std::make_shared<PlayerData>());
  }
  EXPECT_TRUE(t.isSubstitutionFull());
}

Ref<PlayerData> Footballer(FieldPos pos, int finishing) {
  auto p = std::make_shared<PlayerData>();
  p->fieldPos = pos;
  // Positions other than GK and CF count as midfield, which suffices for the CM and LM used below.
  p->mainPos = pos == FieldPos::GK ? MainPos::GK : pos == FieldPos::CF ? MainPos::FW : MainPos::MF;
  p->attributes = std::make_shared<PlayerAttributes>();
  p->attributes->finishing = finishing;
  return p;
}

TEST(TeamSheetShootout, KeeperFirstThenTheBestFinishersCutToTheSquadSize) {
  TeamData team;
  Ref<PlayerData> gk = Footballer(FieldPos::GK, 90), gk2 = Footballer(FieldPos::GK, 95);
  Ref<PlayerData> f40 = Footballer(FieldPos::CM, 40), f80 = Footballer(FieldPos::CF, 80),
                  f60 = Footballer(FieldPos::LM, 60), f70 = Footballer(FieldPos::CM, 70);
  // The record is in neither rating nor position order, so the order of the result has to come
  // from the selection itself.
  team.players = {f40, gk2, f80, gk, f60, f70};
  TeamInfo sheet;
  sheet.squad = {{gk, {}}, {f40, {}}, {f60, {}}};
  // The squad's size of 3 is kept, its members are not: after the keeper two places remain for
  // finishing 80, 70, 60 and 40, so f80 and f70 come in from the team while f60 and f40 drop out.
  TeamInfo::MakeShootoutGameSquad(sheet, team);
  ASSERT_EQ(sheet.squad.size(), 3u);
  EXPECT_EQ(sheet.squad[0].player, gk) << "the squad's keeper, not the team's better one";
  EXPECT_EQ(sheet.squad[1].player, f80);
  EXPECT_EQ(sheet.squad[2].player, f70);
  EXPECT_EQ(sheet.squad[1].tactics.fieldPos, FieldPos::CF) << "his own position";
  EXPECT_EQ(sheet.squad[1].tactics.id, 0);
}

}  // namespace
