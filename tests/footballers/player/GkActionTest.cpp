/*
 * Checks how the goalkeeper's controller starts, times and ends his actions, and which animation
 * it picks for a ball or a dribbler. Each test places a keeper, starts an action through his gkc
 * and lets frames run before reading the animator state, because a started action shows there
 * after a frame. Directions are relative to his own goal: into() points from it to the pitch and
 * Out() gives places in front of it. Tests that loop over cases rebuild the whole scene for each
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/GkFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "platform/Animator.h"

using namespace platform;

namespace {

class GkActionTest : public GkFixture {};

TEST_F(GkActionTest, ASaveLastsWhileHisLayerShowsItAndNeverBeyondItsLimit) {
  Player& k = Keeper(80);
  k.gkc->StartAction("JumpB3Left", 2.5f, false, false, into());
  Seconds(0.1f);
  EXPECT_TRUE(k.gkc->isActioning()) << "the first moment always counts";
  Seconds(0.7f);
  EXPECT_TRUE(k.gkc->isActioning()) << "still in the dive: " << KeeperState(k);
  EXPECT_NE(KeeperState(k), "Idle");
  // The waits add up to 0.1 + 0.7 + 2.8 = 3.6 s, just past the limit of 3.5 s.
  Seconds(2.8f);
  EXPECT_FALSE(k.gkc->isActioning()) << "3.5 s at most";
}

TEST_F(GkActionTest, AShortCatchEndsAsHisLayerGoesBackToIdle) {
  Player& k = Keeper(80);
  k.gkc->StartAction("TakeBall1Left", 0.2f, true, false, into());
  // Well before the limit, once the layer heads back to "Idle".
  EXPECT_TRUE(RunUntil([&] { return !k.gkc->isActioning(); }, 2.5f));
  // The action may end while the layer is still blending back, when the state need not read "Idle"
  // yet, so either sign is accepted.
  EXPECT_TRUE(k.animator->IsInTransition(GkController::kLayer) || KeeperState(k) == "Idle") << KeeperState(k);
}

TEST_F(GkActionTest, ASaveFacesTheBallFromWhereHeStood) {
  Player& k = Keeper(80);
  // A diagonal between straight out and his left, so that turning to the given direction can be
  // told from simply facing the pitch.
  Vector3 look = VectorXZ::Normalize(into() + own().directions.left);
  k.gkc->StartAction("JumpA1Right", 0.7f, true, false, look);
  EXPECT_GT(glm::dot(k.direction(), look), 0.99f);
  EXPECT_EQ(k.gkc->actionDirection, look);
  // The starting place is stored with the action, apart from his position, which the dive may
  // change later.
  EXPECT_NEAR(VectorXZ::Distance(k.gkc->actionPoint, k.position()), 0, 1e-4f);
  EXPECT_FALSE(k.gkc->isBallTouched);
  EXPECT_TRUE(k.gkc->isBallHoldable);
  Frames(1);
  EXPECT_EQ(KeeperState(k), "JumpA1Right");
}

// The hand take plays the catch of the ball's height against his reach levels.
TEST_F(GkActionTest, TheHandTakeFitsTheBallsHeight) {
  const char* names[] = {"TakeBall1", "TakeBall2", "TakeBall3", "TakeBall4", "TakeBall5"};
  for (int level = 0; level < 5; ++level) {
    // A new scene for each level keeps the previous catch from affecting this one. References from
    // the last round die with it, so the keeper is fetched again after SetUp.
    TearDown();
    SetUp();
    Player& k = Keeper(80);
    ASSERT_NE(k.bc, nullptr);
    float top = k.bc->GetMaxReachHeight(level);
    // Aims at the middle of the level's band: halfway up to the first limit, or halfway between
    // two neighbouring limits. With limits of 1 m and 2 m, for example, the ball would be put at
    // 1.5 m.
    float below = level == 0 ? top / 2 : (k.bc->GetMaxReachHeight(level - 1) + top) / 2;
    ASSERT_GT(top, 0) << "the template's reach markers give level " << level;
    Vector3 at = k.position() + into() * 0.5f;
    ball().ResetPosition(at);
    ball().SetPosition({at.x, below, at.z});
    k.gkc->StartHolding();
    Frames(1);
    std::string state = KeeperState(k);
    // Compares the beginning of the name alone, so a catch to either side passes.
    EXPECT_EQ(state.rfind(names[level], 0), 0u) << "at " << below << " m: " << state;
    EXPECT_TRUE(k.gkc->isBallHoldable);
    EXPECT_TRUE(k.gkc->isActioning());
  }
}

TEST_F(GkActionTest, TheReadyPoseHoldsUntilItIsEnded) {
  Player& k = Keeper(80);
  k.gkc->StartReady();
  Frames(2);
  EXPECT_TRUE(k.gkc->isReady);
  EXPECT_EQ(KeeperState(k), "Ready");
  k.gkc->EndReady();
  EXPECT_FALSE(k.gkc->isReady);
}

// A dribbler coming at him is met when his next quarter second of running passes within reach.
struct TackleCase {
  const char* name;
  float out, across;  // where the dribbler is
  bool toward;        // he runs at the keeper, else across the pitch away from the goal
  bool meets;
};

TEST_F(GkActionTest, MeetsADribblerWhosePathComesWithinReach) {
  const TackleCase cases[] = {
      {"running at him close by", 3.2f, 0, true, true},
      {"running at him from far away", 12, 0, true, false},
      {"close by but running away", 3.2f, 0, false, false},
  };
  for (const TackleCase& c : cases) {
    TearDown();
    SetUp();
    Player& k = Keeper(80);
    // He stands 1.5 m out, so a dribbler at 3.2 m is 1.7 m away. At 6 m/s a quarter second covers
    // 1.5 m, which leaves 0.2 m if he comes closer and 3.2 m if he runs away; from 12 m out, 9 m
    // would still remain.
    k.ResetPosition(Out(1.5f), Out(10));
    Vector3 way = c.toward ? -into() : into();
    Player& rival = Member(away(), Out(c.out, c.across), way);
    GiveBall(rival);
    rival.motor->sc.direction = way;
    rival.motor->SetVelocity(way * 6.0f);
    Vector3 jump;
    EXPECT_EQ(k.gkc->CheckBallTackling(rival, jump), c.meets) << c.name;
    if (c.meets) {
      // The meeting point has to be one the keeper can reach, so its distance from him is bounded
      // as well.
      EXPECT_LT(k.Distance(jump), 1.21f);
    } else {
      EXPECT_EQ(jump, Vector3(0));
    }
  }
}

TEST_F(GkActionTest, TakesTheBallOffANearDribblerAndDivesAtAFartherOne) {
  Player& k = Keeper(80);
  Player& rival = Member(away(), Out(4), -into());
  GiveBall(rival);
  // The distance to the given point picks the action: at 0.3 m he steals the ball standing, and at
  // 1 m, further down, he dives.
  k.gkc->StartBallTackling(k.position() + own().directions.left * 0.3f);
  Frames(1);
  EXPECT_EQ(KeeperState(k), "StealBall");
  EXPECT_TRUE(k.gkc->isBallHoldable);
  // Waits past the 3.5 s limit so that the first action is over and cannot be mistaken for the
  // second.
  Seconds(3.6f);
  k.gkc->StartBallTackling(k.position() + own().directions.left * 1.0f);
  Frames(1);
  EXPECT_EQ(KeeperState(k).rfind("JumpB1_1", 0), 0u) << KeeperState(k);
  EXPECT_TRUE(k.gkc->isActioning());
}

}  // namespace
