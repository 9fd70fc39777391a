#include <gtest/gtest.h>

#include "footballers/player/AIFixture.h"
#include "match/GameSystem.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"

using platform::Vector3;

namespace {

// The home side attacks the goal at x = 52.5. The away side's last outfield defender stands at
// x = 30 and its keeper on his line, so with the ball behind the defender the line is at 30.
class OffsideManagerTest : public AIFixture {
 protected:
  void Setup(float ballX, float mateX) {
    for (Player* s : spawned) s->object().SetActive(false);
    for (Team* t : Team::teams) {
      t->players.clear();
      t->goalkeeper = nullptr;
    }
    system().ContinueGame();
    defender = &Place(away(), {30, 0, 8}, {-1, 0, 0});
    Keeper(away(), {51.5f, 0, 0});
    passer = &Place(home(), {ballX - 0.5f, 0, 0});
    mate = &Place(home(), {mateX, 0, -6}, {1, 0, 0});
    onside = &Place(home(), {ballX - 3, 0, 6}, {1, 0, 0});
    GiveBall(*passer);
    Frames(1);
  }
  OffsideManager& offside() { return *OffsideManager::current; }
  // The pass to the player beyond the line, made as every kick is made.
  void PassToMate() {
    passer->ShotByAI(KickData::CreatePassData(passer, false, PassType::Normal, mate, Vector3(0), 0));
    RunUntil([&] { return ball().isFree(); }, 1);
  }
  void BallAt(Vector3 p) {
    ball().ResetPosition(p);
    ball().SetState(BallState::Free);
  }
  bool CalledOffside() { return system().lastEvent && system().lastEvent->action == GameAction::Offside; }

  Player* defender = nullptr;
  Player* passer = nullptr;
  Player* mate = nullptr;
  Player* onside = nullptr;
};

TEST_F(OffsideManagerTest, AtTheKickOnlyTeamMatesBeyondTheLineAreListed) {
  ASSERT_NE(OffsideManager::current, nullptr) << "the match scene has its offside manager";
  struct Case {
    const char* name;
    float ballX, mateX;
    bool listed;
  } cases[] = {
      {"beyond the last defender", 10, 31, true},
      {"level with him", 10, 30.05f, false},
      {"behind him", 10, 29, false},
      {"behind the ball that is beyond the defenders", 36, 34, false},
      {"beyond the ball that is beyond the defenders", 36, 38, true},
      {"in his own half", -20, -5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setup(c.ballX, c.mateX);
    offside().StartCheckOffside(passer);
    EXPECT_EQ(offside().IsOffsidePlayer(mate), c.listed);
    EXPECT_EQ(offside().checkOffside(), c.listed);
    EXPECT_FALSE(offside().IsOffsidePlayer(passer)) << "the kicker is never listed";
    EXPECT_FALSE(offside().IsOffsidePlayer(onside));
  }
}

TEST_F(OffsideManagerTest, TheCallComesWhenAListedPlayerPlaysTheBallAndNotOtherwise) {
  struct Case {
    const char* name;
    int first;  // 0: nothing, 1: an onside team-mate takes it, 2: a rival takes it, 3: it stays high
    bool called;
  } cases[] = {
      {"he reaches the ball", 0, true},
      {"an onside team-mate took it first", 1, false},
      {"a rival took it first", 2, false},
      {"a ball high over him", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Setup(10, 33);
    system().lastEvent = nullptr;
    PassToMate();
    ASSERT_TRUE(offside().checkOffside()) << "the pass started the check";
    if (c.first == 1) ball().SetOwner(onside);
    if (c.first == 2) ball().SetOwner(defender);
    Frames(2);
    if (c.first == 3) {
      for (int i = 0; i < 30; ++i) {
        ball().ResetPosition(mate->position() + Vector3(0.5f, 0, 0));
        ball().SetHeight(3);
        ball().SetState(BallState::Free);
        Frames(1);
      }
    } else {
      Seconds(0.5f);
      BallAt(mate->position() + Vector3(0.6f, 0.11f, 0));
      Frames(3);
    }
    EXPECT_EQ(CalledOffside(), c.called);
    EXPECT_EQ(mate->stats.offsides, c.called ? 1 : 0);
    if (c.called) {
      EXPECT_EQ(system().lastEvent->useTeam, &away()) << "the defenders restart";
      EXPECT_FALSE(offside().checkOffside());
    }
  }
}

// A lofted ball that comes down to him is called once it is below head height.
TEST_F(OffsideManagerTest, ALoftedBallIsCalledOnceItComesDown) {
  Setup(10, 33);
  system().lastEvent = nullptr;
  PassToMate();
  Seconds(0.5f);
  ball().ResetPosition(mate->position() + Vector3(0.5f, 0, 0));
  ball().SetHeight(3);
  Frames(1);
  EXPECT_FALSE(CalledOffside());
  BallAt(mate->position() + Vector3(0.5f, 0.11f, 0));
  Frames(2);
  EXPECT_TRUE(CalledOffside());
}

}  // namespace
