/*
 * Checks whom the defending side sends to press. Each round rebuilds both sides on the shared
 * scene, gives the ball to an attacker and continues the game, then runs the position manager's
 * DoUpdate and reads the roles back from the players. The first test fixes who presses first and
 * how many go; the second covers two conditions under which nobody does.
 */
#include <gtest/gtest.h>

#include <vector>

#include "footballers/player/AIFixture.h"
#include "match/GameSystem.h"
#include "match/team/PositionManager.h"

using platform::Vector3;

namespace {

// The home side attacks the away goal at x = 52.5 with the ball dribbled; the away side's
// positioning step picks who goes at the dribbler.
class PressPlayersTest : public AIFixture {};

TEST_F(PressPlayersTest, TheDefendingSideSendsItsNearestAtTheDribblerAndASecondOnlyNearItsGoal) {
  struct Case {
    const char* name;
    Vector3 attacker, facing;
    std::vector<Vector3> defenders;  // the first is the one expected to press first
    Vector3 keeper;
    int pressers;
  } cases[] = {
      {"one meets an attacker running at goal", {0, 0, 0}, {1, 0, 0}, {{12, 0, 1}, {-6, 0, -10}}, {50, 0, 0}, 1},
      {"two close one running across near goal", {36, 0, -10}, {0, 0, 1}, {{37, 0, -6}, {33, 0, -4}}, {50, 0, 0}, 2},
      {"far out one is enough", {-10, 0, 0}, {0, 0, 1}, {{-9, 0, 5}, {-16, 0, 6}}, {50, 0, 0}, 1},
      {"the keeper stays in goal", {45, 0, 0}, {1, 0, 0}, {{32, 0, 9}}, {47, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Team* t : Team::teams) {
      t->players.clear();
      t->goalkeeper = nullptr;
      t->press1Player = t->press2Player = nullptr;
      // A selection time far in the past lets the next DoUpdate choose at once; otherwise the
      // pause since the previous round's choice could hold the selection back.
      t->pressPlayerSelectTime = -100;
    }
    Player& attacker = Place(home(), c.attacker, c.facing);
    Player& mate = Place(home(), c.attacker + Vector3(-8, 0, 4));
    std::vector<Player*> defenders;
    for (Vector3 at : c.defenders) defenders.push_back(&Place(away(), at, {-1, 0, 0}));
    // In the last case the keeper is 2 m from the attacker and the defender about 15.8 m, so a
    // choice by distance alone would name the keeper.
    Player& keeper = Keeper(away(), c.keeper);
    GiveBall(attacker);
    system().ContinueGame();
    ASSERT_TRUE(away().isDefending());
    away().pm->DoUpdate();
    home().pm->DoUpdate();
    EXPECT_EQ(defenders[0]->action.action, PlayerAction::Press1);
    int pressers = 0;
    for (Player* p : away().players) pressers += p->isPressPlayer();
    EXPECT_EQ(pressers, c.pressers);
    EXPECT_FALSE(keeper.isPressPlayer());
    EXPECT_FALSE(attacker.isPressPlayer() || mate.isPressPlayer()) << "the side on the ball presses nobody";
  }
}

TEST_F(PressPlayersTest, NobodyPressesALooseBallOrWhenPressingIsOff) {
  for (bool loose : {true, false}) {
    SCOPED_TRACE(loose ? "a loose ball" : "pressing off");
    for (Team* t : Team::teams) t->players.clear();
    Player& attacker = Place(home(), {0, 0, 0});
    Player& defender = Place(away(), {4, 0, 0}, {-1, 0, 0});
    GiveBall(attacker);
    system().ContinueGame();
    // One condition at a time: with the ball loose pressing stays on, with pressing off the ball
    // stays dribbled, so neither hides the other.
    away().pressActive = loose;
    away().pressPlayerSelectTime = -100;
    if (loose) ball().SetState(BallState::Free);
    away().pm->DoUpdate();
    EXPECT_FALSE(defender.isPressPlayer());
  }
}

}  // namespace
