#include <gtest/gtest.h>

#include "footballers/player/AIFixture.h"
#include "match/GameSystem.h"
#include "match/OffsideManager.h"
#include "match/ball/Ball.h"
#include "match/replay/Recorder.h"
#include "platform/MeshRenderer.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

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

// The call is followed by the frozen review of the pass: 2.5 s later the recorder shows the
// moment of the kick and holds it, the game's clock stands, the defenders' line appears and the
// plane grows from it toward the goal until the attacker's line shows; after six seconds of real
// time (or a skip) play time runs again from where it stood.
class OffsideReviewTest : public OffsideManagerTest {
 protected:
  void CallOffside() {
    Setup(10, 33);
    system().lastEvent = nullptr;
    PassToMate();
    Seconds(0.5f);
    BallAt(mate->position() + Vector3(0.6f, 0.11f, 0));
    Frames(3);
    ASSERT_TRUE(CalledOffside());
  }
  Recorder& recorder() { return *Game::recorder.get(); }
  bool Shown(platform::MeshRenderer* r) { return r && r->object().activeSelf(); }
};

TEST_F(OffsideReviewTest, TheReviewFreezesTheMomentOfThePassWithTheLines) {
  ASSERT_TRUE(offside().plane && offside().lineDef && offside().lineOff) << "the scene has the review's lines";
  CallOffside();
  EXPECT_EQ(system().offsidePlayback().action, PlaybackAction::Offside);
  EXPECT_EQ(system().offsidePlayback().actionPlayer, mate);
  Seconds(2.3f);
  EXPECT_FALSE(system().offisdePlaybackActive) << "not before 2.5 s";
  ASSERT_TRUE(RunUntil([&] { return system().offisdePlaybackActive; }, 0.5f));
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(recorder().isPlayback());
  EXPECT_TRUE(recorder().isPaused);
  double playTime = platform::Time::time();
  Frames(20);  // 0.4 s of real time
  Vector3 frozenBall = ball().position();
  EXPECT_TRUE(Shown(offside().lineDef));
  EXPECT_TRUE(Shown(offside().plane));
  EXPECT_NEAR(offside().lineDef->transform().position().x, 30, 0.05f) << "the line of the last defender";
  EXPECT_GT(offside().maxPlaneSize(), 20);
  EXPECT_GT(offside().planeSize(), 0.1f) << "the plane grows in real time";
  ASSERT_TRUE(RunUntil([&] { return Shown(offside().lineOff); }, 2)) << "the plane reaches the goal";
  EXPECT_FLOAT_EQ(offside().planeSize(), offside().maxPlaneSize());
  EXPECT_GT(offside().lineOff->transform().position().x, 30) << "the attacker beyond the line";
  EXPECT_DOUBLE_EQ(platform::Time::time(), playTime) << "play time stands still";
  EXPECT_LT(glm::length(ball().position() - frozenBall), 1e-4f) << "the frame stays frozen";
  EXPECT_TRUE(RunUntil([&] { return !system().offisdePlaybackActive; }, 6.5f)) << "it ends after six seconds";
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(recorder().isRecording());
  EXPECT_FALSE(recorder().isPaused);
  EXPECT_FALSE(Shown(offside().plane) || Shown(offside().lineDef) || Shown(offside().lineOff));
  Seconds(0.5f);
  EXPECT_GT(platform::Time::time(), playTime + 0.3) << "the clock runs again";
}

TEST_F(OffsideReviewTest, ASkippedReviewEndsAtOnceAndOnlyOnce) {
  CallOffside();
  ASSERT_TRUE(RunUntil([&] { return system().offisdePlaybackActive; }, 3));
  Frames(5);
  system().StopOffsidePlayback();
  EXPECT_FALSE(system().offisdePlaybackActive);
  EXPECT_EQ(platform::Time::timeScale(), 1);
  EXPECT_TRUE(recorder().isRecording());
  recorder().isPaused = true;  // whatever paused it now is no business of the review's
  system().StopOffsidePlayback();
  EXPECT_TRUE(recorder().isPaused) << "a second stop does nothing";
  recorder().isPaused = false;
  Seconds(7);  // the review's own timer passes as well
  EXPECT_EQ(platform::Time::timeScale(), 1);
}

// In the review every outfield defender deeper than the line at the kick stands on it; the
// keeper keeps his place.
TEST_F(OffsideReviewTest, DefendersDeeperThanTheLineAreShownOnIt) {
  Setup(10, 33);
  Player& deep = Place(away(), {40, 0, -3}, {-1, 0, 0});
  Player& high = Place(away(), {20, 0, 3}, {-1, 0, 0});
  offside().CorrectPlayerPositions(away(), {30, 0, 0});
  EXPECT_FLOAT_EQ(deep.position().x, 30);
  EXPECT_FLOAT_EQ(deep.position().z, -3);
  EXPECT_FLOAT_EQ(high.position().x, 20);
  EXPECT_FLOAT_EQ(away().goalkeeper->position().x, 51.5f);
}
