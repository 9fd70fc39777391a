/*
 * Loads the match scene with the app set to the shootout edition and checks that the shootout
 * board is the one in use, that the radar is off and that a scored kick reaches the score and the
 * dots. The edition is global state, set before the scene is loaded and reset after it is torn
 * down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "footballers/ShootoutInfo.h"
#include "platform/SceneObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "ui/UIBoard.h"
#include "ui/UIRadar.h"
#include "ui/hud/HudFixture.h"

namespace {
// The match scene of the shootout edition.
class ShootoutEditionHudTest : public HudFixture {
 protected:
  void SetUp() override {
    // Must come before the base set-up, because the edition decides which board and radar state
    // the scene ends up with.
    App::Initialize(AppType::QDN, false, false);
    HudFixture::SetUp();
  }
  void TearDown() override {
    HudFixture::TearDown();
    // Without the reset, later tests in the same process would start in this edition.
    App::Reset();
  }
};

TEST_F(ShootoutEditionHudTest, OnlyTheShootoutBoardStaysAndTheRadarIsOff) {
  ASSERT_NE(UIBoard::current, nullptr);
  EXPECT_EQ(UIBoard::current->boardType, BoardType::Shootout);
  ASSERT_NE(UIRadar::current, nullptr);
  EXPECT_FALSE(UIRadar::current->object().activeSelf());
  EXPECT_EQ(UIRadar::current->ball, nullptr) << "the ball is not added in this edition";
  EXPECT_TRUE(UIRadar::current->players.empty());
}

TEST_F(ShootoutEditionHudTest, TheShootoutBoardShowsTheKicksScoredAndTheTeamsColours) {
  Kickoff(GameMode::Penalties);
  UIBoard& board = *UIBoard::current;
  EXPECT_EQ(UI::FindImage(&board, "t1/color")->color, Team::homeTeam->color1());
  EXPECT_EQ(UI::FindImage(&board, "t2/color")->color, Team::awayTeam->color1());
  // The score text is written about a second after the call, here and after the kick below.
  Seconds(1.1f);
  ASSERT_NE(board.score, nullptr);
  EXPECT_EQ(board.score->text, "0 - 0");
  auto kick = std::make_shared<ShootoutInfo>();
  // Numbers start at 1, so this kick belongs to the dot at index 0.
  kick->id = 1;
  kick->isGoal = true;
  Team::homeTeam->stats->shootouts.push_back(kick);
  board.UpdateShootouts(*Team::homeTeam);
  Seconds(1.1f);
  EXPECT_EQ(board.score->text, "1 - 0");
  ASSERT_FALSE(board.t1Points().empty());
  EXPECT_EQ(board.t1Points()[0]->color, platform::Color(0, 1, 0, 1));
}
}  // namespace
