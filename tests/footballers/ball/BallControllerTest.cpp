#include "footballers/BallController.h"

#include <gtest/gtest.h>

#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/ShotInfo.h"
#include "platform/RootMotionReceiver.h"

using platform::Vector3;

namespace {

// The root motion his run clips would give, after his own: the body goes the speed
// controller's way at its speed.
class RunClip : public platform::Component, public platform::RootMotionReceiver {
 public:
  void OnAnimatorMove(platform::Animator&) override {
    CharacterMotor* m = GetComponent<CharacterMotor>();
    if (m && GetComponent<Player>()->isDribbling()) m->SetVelocity(m->sc.direction * m->sc.speed());
  }
};

// The footballer used here has no model: his markers and reach bands are those of the standard
// body (reach tops 0.45, 0.8, 1.42, 1.95 and 2.35 m, the dribbling marker 0.5 m ahead).
class BallControllerTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // Nobody decides anything: each test drives what it looks at.
    instead = [] {};
    // Well into the match: no skill move can have started within the last seconds.
    Seconds(2.5f);
  }

  // A ball hanging still at height h, ahead of him by distance.
  void HangBall(Player& p, float distance, float h) {
    ball().ResetPosition(p.position() + p.direction() * distance);
    ball().SetHeight(h);
  }

  // What the dribbling code does with a push until it takes the ball back at his feet: a spent
  // push close to him is renewed along his way or ended; he follows the rolling ball.
  void FollowPush(Player& p, Vector3 way, float rate) {
    BallController& bc = *p.bc;
    Vector3 direction = way;
    if (bc.ballMotionActive) {
      float e = p.DistanceToBallXZ();
      bool spent = bc.ballMotionEndSpeed > ball().moveSpeedXZ();
      if (e < 0.6f && spent) bc.EndBallMotion();
      else direction = VectorXZ::Normalize(ball().positionXZ() - p.position());
    }
    p.DoLocomotion(direction, rate, true);
  }

  Player& Runner(Vector3 at) {
    Player& p = Spawn(home(), at);
    p.object().AddComponent<RunClip>();
    return p;
  }
};

TEST_F(BallControllerTest, TheFirstTouchTakesTheLimbOfTheBallsHeight) {
  struct Case {
    float height;
    bool touches;
    Limb limb;
    bool body;
  } cases[] = {
      {0.30f, false, Limb::Foot, false},  // low and no crossing: he lets it come to his feet
      {0.64f, false, Limb::Foot, false},  // still within the foot band + 0.2 m
      {0.70f, true, Limb::Knee, true},
      {1.00f, true, Limb::Chest, true},
      {1.41f, true, Limb::Chest, true},
      {1.60f, true, Limb::Head, true},
      {2.24f, true, Limb::Head, true},
      {2.26f, false, Limb::Foot, false},  // above his head band + 0.3 m
  };
  for (const Case& c : cases) {
    Player& p = Spawn(home(), {0, 0, -20});
    Frames(1);
    HangBall(p, 0.5f, c.height);
    p.bc->CheckAndStartBallControl();
    EXPECT_EQ(p.bc->isControlling(), c.touches) << c.height;
    EXPECT_EQ(p.bc->isBodyControlling(), c.body) << c.height;
    if (c.touches) EXPECT_EQ(p.bc->controlLimb, c.limb) << c.height;
    p.object().SetActive(false);
  }
}

TEST_F(BallControllerTest, AGroundPassIsTakenWithTheFootAndABodyTouchLastsHalfASecond) {
  Player& p = Spawn(home(), {0, 0, -20}, PlayerAction::Positioning, {0, 0, -1});
  Frames(1);
  ball().ResetPosition({0, 0.11f, -10});
  ball().StartHit(nullptr, 9, 0, {0, 0, -20});
  Frames(2);
  p.bc->CheckAndStartBallControl();
  EXPECT_FALSE(p.bc->isControlling()) << "the ball is still more than 0.2 s away";
  ASSERT_TRUE(RunUntil([&] { return p.DistanceToBallXZ() < 0.6f; }, 3));
  p.bc->CheckAndStartBallControl();
  EXPECT_TRUE(p.bc->isFootControlling());
  EXPECT_FALSE(p.bc->isBodyControlling());
  EXPECT_EQ(p.bc->controlLimb, Limb::Foot);

  p.bc->StartBallControl(Limb::Chest);
  Seconds(0.4f);
  EXPECT_TRUE(p.bc->isBodyControlling());
  Seconds(0.2f);
  EXPECT_FALSE(p.bc->isBodyControlling()) << "his control layer is idle, so the touch lasts 0.5 s";
}

TEST_F(BallControllerTest, APassAlongsideIsNotTouchedByAPlayerOutsideItsLane) {
  Player& p = Spawn(home(), {3, 0, -20}, PlayerAction::Positioning, {0, 0, -1});
  Frames(1);
  ball().ResetPosition({0, 0.11f, -10});
  ball().StartHit(nullptr, 9, 0, {0, 0, -30});
  ASSERT_TRUE(RunUntil([&] { return ball().position().z < -18.5f; }, 3));
  p.bc->CheckAndStartBallControl();
  EXPECT_FALSE(p.bc->isControlling());
}

TEST_F(BallControllerTest, TheKickingFootIsOnTheOtherSideOfTheTarget) {
  struct Case {
    Vector3 target;
    Foot foot;
  } cases[] = {
      {{0, 0, 10}, Foot::Left},    // straight ahead
      {{-5, 0, 10}, Foot::Right},  // to his left (facing +z, +x is his right)
      {{5, 0, 10}, Foot::Left},
      {{-1, 0, -10}, Foot::Right},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BallController::GetFootByTarget({0, 0, 0}, {0, 0, 1}, c.target), c.foot) << c.target.x;

  Player& p = Spawn(home(), {0, 0, -20});
  Frames(1);
  p.bc->SelectFoot({-5, 0, -10});
  EXPECT_EQ(p.bc->foot(), Foot::Right);
  p.bc->SelectFoot({5, 0, -10});
  EXPECT_EQ(p.bc->foot(), Foot::Left);
}

TEST_F(BallControllerTest, PushSpeedsFollowTheTurnAngle) {
  struct Case {
    float angle;
    float bonus;
  } cases[] = {{0, 2.6f}, {19.9f, 2.6f}, {20, 2}, {40, 1.8f}, {60, 1.6f}, {80, 1}, {99.9f, 1}, {100, 0.8f}, {180, 0.8f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BallController::TurnBonus(c.angle), c.bonus) << c.angle;
    EXPECT_FLOAT_EQ(BallController::CalcBallMotionHitSpeed(5, c.angle, 0), 5 + c.bonus) << c.angle;
  }
  EXPECT_FLOAT_EQ(BallController::CalcBallMotionHitSpeed(1, 120, 4.5f), 4.5f);

  Player& p = Spawn(home(), {0, 0, -20});
  GiveBall(p);
  p.bc->StartTurnBallMotion({0, 0, 1}, 10);
  EXPECT_TRUE(p.bc->ballMotionActive);
  EXPECT_TRUE(ball().shot->isMotionHit);
  EXPECT_TRUE(ball().isDribbling()) << "a push keeps him the owner";
  EXPECT_NEAR(ball().shot->shotSpeed, 5.5f, 0.01f) << "a standing turn push is never slower than 5.5 m/s";
  p.bc->StartBallMotion(1, 0, ball().position() + Vector3(0, 0, 5));
  EXPECT_NEAR(ball().shot->shotSpeed, 4, 0.01f) << "no push is slower than 4 m/s";
  p.bc->EndBallMotion();
  EXPECT_FALSE(p.bc->ballMotionActive);
}

TEST_F(BallControllerTest, AStandingDribblerKeepsTheBallAtTheRestDistance) {
  Player& p = Runner({0, 0, -20});
  ball().ResetPosition(p.position() + Vector3(0, 0.11f, 0.2f));
  p.OnTakeBall(BallState::Dribbling);
  instead = [&] {
    p.DoLocomotion(Vector3(0), 0, false);
  };
  Seconds(1);
  EXPECT_NEAR(p.bc->distance(), 0.5f, 1e-3f);
  EXPECT_NEAR(p.DistanceToBallXZ(), 0.5f, 1e-3f);
  EXPECT_NEAR(ball().height(), ball().radius, 1e-4f);
  EXPECT_TRUE(ball().IsOwner(&p));
}

TEST_F(BallControllerTest, DribblingOverARunNeverLosesTheBall) {
  struct Case {
    float rate;
    bool pushes;
  } cases[] = {
      {0.4f, false},  // 2.8 m/s: the ball stays in the kinematic model
      {0.75f, true},  // 5.25 m/s: the touches become physics pushes
      {1.0f, true},
  };
  for (const Case& c : cases) {
    Player& p = Runner({0, 0, -30});
    GiveBall(p);
    bool pushed = false;
    float farthest = 0;
    bool behind = false;
    instead = [&] {
      FollowPush(p, {0, 0, 1}, c.rate);
      pushed = pushed || p.bc->ballMotionActive;
    };
    for (int i = 0; i < 200; ++i) {
      Frames(1);
      ASSERT_TRUE(ball().IsOwner(&p) && ball().isDribbling()) << c.rate << " lost at frame " << i;
      farthest = std::max(farthest, p.DistanceToBallXZ());
      behind = behind || ball().position().z < p.position().z;
    }
    EXPECT_EQ(pushed, c.pushes) << c.rate;
    EXPECT_LT(farthest, 2.5f) << c.rate;
    EXPECT_FALSE(behind) << c.rate;
    EXPECT_GT(p.position().z, -30 + 4) << c.rate << ": he ran";
    p.object().SetActive(false);
  }
}

TEST_F(BallControllerTest, TakingAndHoldingDependOnWhenAndHow) {
  Player& p = Runner({0, 0, -20});
  GiveBall(p);
  EXPECT_FALSE(p.bc->isStatic);
  EXPECT_FALSE(ball().isKinematic());
  p.OnTakeBall(BallState::Holding);
  EXPECT_TRUE(ball().isKinematic()) << "a held ball is kinematic in open play";
  EXPECT_TRUE(ball().isHolding());
  Frames(2);
  EXPECT_LT(glm::length(ball().position() - p.bc->GetHandPosition()), 1e-3f);

  StopPlay();
  Frames(1);
  ball().ResetPosition(p.position() + Vector3(0, 0.11f, 0.7f));
  p.OnTakeBall(BallState::Dribbling);
  EXPECT_TRUE(p.bc->isStatic);
  EXPECT_TRUE(ball().isKinematic());
  Vector3 at = ball().position();
  instead = [&] {
    p.DoLocomotion({1, 0, 0}, 0.5f, true);
  };
  Seconds(0.5f);
  EXPECT_LT(glm::length(ball().position() - at), 1e-4f) << "a ball taken at a stoppage stays where it is";
}

}  // namespace
