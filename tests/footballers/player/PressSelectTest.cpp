#include <gtest/gtest.h>

#include <vector>

#include "footballers/input/InputManager.h"
#include "footballers/player/PlayerFixture.h"
#include "match/GameSystem.h"
#include "match/team/PositionManager.h"
#include "platform/Input.h"

using platform::Input;
using platform::KeyCode;
using platform::Vector3;

namespace {

// The user's side (home, manual control) defends against an away dribbler in the home side's
// attacking half, outside its defensive area; its footballers stand
// still so that only the keys change who presses.
class PressSelectTest : public UserPlayerFixture {
 protected:
  void SetUp() override {
    UserPlayerFixture::SetUp();
    instead = [] {};
    for (Team* t : Team::teams) t->players.clear();
    attacker = &Member(away(), {20, 0, 0}, {-1, 0, 0});
    first = &Member(home(), {14, 0, 1}, {1, 0, 0});
    second = &Member(home(), {8, 0, -4}, {1, 0, 0});
    third = &Member(home(), {0, 0, 6}, {1, 0, 0});
    keeper = &Member(home(), {-50, 0, 0}, {1, 0, 0});
    home().goalkeeper = keeper;
    GiveBall(*attacker);
    system().ContinueGame();
    // The key is read from half a second after the last rotation reset, the match's start.
    Frames(30);
  }
  Player& Member(Team& team, Vector3 at, Vector3 facing) {
    Player& p = Spawn(team, at, PlayerAction::Positioning, facing);
    team.players.push_back(&p);
    return p;
  }
  // One press of the Select key (Q), read by the next frame's positioning step.
  void PressSelect() {
    Input::PressKey(KeyCode::Q, true);
    Frames(2);
    Input::PressKey(KeyCode::Q, false);
    Frames(2);
  }

  Player* attacker = nullptr;
  Player *first = nullptr, *second = nullptr, *third = nullptr, *keeper = nullptr;
};

// Each press hands the pressing to the next best footballer, never the keeper; after the keeper
// and two former pressers are exempt the rotation starts again.
TEST_F(PressSelectTest, TheSelectKeySwitchesThePressingPlayer) {
  ASSERT_TRUE(home().isUserControl());
  ASSERT_TRUE(home().isDefending());
  EXPECT_EQ(home().press1Player, nullptr) << "a manual side is not given pressers by itself";
  std::vector<Player*> seen;
  for (int i = 0; i < 4; ++i) {
    PressSelect();
    seen.push_back(home().press1Player);
  }
  EXPECT_EQ(seen, (std::vector<Player*>{first, second, third, first}));
  EXPECT_EQ(home().press1Player->action.action, PlayerAction::Press1);
}

TEST_F(PressSelectTest, TheSelectKeyWaitsHalfASecondAfterARotationReset) {
  PressSelect();
  ASSERT_EQ(home().press1Player, first);
  home().SelectNextPressPlayer(true);
  Player* after = home().press1Player;
  PressSelect();
  EXPECT_EQ(home().press1Player, after) << "within half a second of the reset";
  Frames(30);
  PressSelect();
  EXPECT_NE(home().press1Player, after);
}

}  // namespace
