#include <gtest/gtest.h>

#include "footballers/CharacterMotor.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {

class PlayerScriptedActionTest : public PlayerFixture {};

// The wall holds its pose while play is stopped; a player in the way of a ball kicked over it
// jumps, one beside it does not; after play resumes the wall breaks up.
TEST_F(PlayerScriptedActionTest, AWallPlayerInTheBallsWayJumpsAndTheWallBreaksUpAfterTheKick) {
  Player& inWay = Spawn(home(), {0, 0, -9}, PlayerAction::Positioning, {0, 0, 1});
  Player& beside = Spawn(home(), {6, 0, -9}, PlayerAction::Positioning, {0, 0, 1});
  Player& kicker = Spawn(away(), {0, 0, -18.5f}, PlayerAction::Positioning, {0, 0, 1});
  StopPlay();
  system().lastEvent->wallPlayers = {&inWay, &beside};
  inWay.StartWallAction();
  beside.StartWallAction();
  ball().ResetPosition({0, 0.11f, -18});
  Seconds(1);
  EXPECT_TRUE(inWay.sysActionActive() && beside.sysActionActive()) << "the wall stands while play is stopped";
  EXPECT_FALSE(inWay.jumping()) << "a ball at rest makes nobody jump";
  system().ContinueGame();
  ball().StartHit(&kicker, 20, 25, {0, 0, 5});
  EXPECT_TRUE(RunUntil([&] { return inWay.jumping(); }, 0.4f)) << "before the ball reaches him";
  EXPECT_FALSE(beside.jumping());
  EXPECT_TRUE(beside.sysActionActive()) << "the wall keeps its place for a moment after the kick";
  Seconds(1);
  EXPECT_FALSE(inWay.sysActionActive());
  EXPECT_FALSE(beside.sysActionActive());
}

// At full time each player waits his own short time and then walks off toward the pitch's exit
// at his own share of his top speed.
TEST_F(PlayerScriptedActionTest, AtFullTimeHeWalksOffAfterHisOwnWait) {
  Player& p = Spawn(home(), {10, 0, 10}, PlayerAction::Positioning, {0, 0, 1});
  p.action.positioningPoint = p.position();
  system().half = Half::Second;
  system().EndHalf(GameState::Fulltime, GameAction::Exit);
  ASSERT_TRUE(system().isFullTime());
  p.StartExit();
  float rate = p.exitSpeedRate();
  EXPECT_TRUE(rate == 0.5f || rate == 0.6f || rate == 0.7f) << rate;
  float wait = p.exitTime() - static_cast<float>(platform::Time::time());
  EXPECT_GE(wait, 0.25f);
  EXPECT_LE(wait, 1.25f);
  Vector3 exit = Game::pitch->exitPoint;
  float before = VectorXZ::Distance(p.position(), exit);
  Seconds(0.2f);
  EXPECT_FALSE(p.isGoExit) << "not before his time";
  Seconds(4);
  EXPECT_TRUE(p.isGoExit);
  EXPECT_LT(VectorXZ::Distance(p.position(), exit), before - 3);
  EXPECT_LE(p.motor->sc.speed(), p.motor->sc.maxSpeed * 0.75f) << "he walks";
}

}  // namespace
