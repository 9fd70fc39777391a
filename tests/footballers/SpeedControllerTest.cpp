/*
 * Calls a SpeedController directly and checks the speed after each step: speeding up, slowing
 * down, stopping over a distance and braking on turns. No frames run between the calls, so each
 * step uses the same frame time and the expected speeds can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "footballers/FakeFootballer.h"
#include "footballers/SpeedController.h"
#include "foundation/geometry/Geom.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Frames of 0.1 s; a top speed of 7, acceleration 5 and deceleration 10.
class SpeedControllerTest : public ::testing::Test {
 protected:
  SpeedControllerTest() {
    // One frame has to pass before the frame time is 0.1 s. A Moving call then adds 5 * 0.1 = 0.5
    // or takes off 10 * 0.1 = 1.
    engine.Frames(1);
    sc.maxSpeed = 7;
    sc.acceleration = 5;
    sc.deceleration = 10;
  }
  TestEngine engine{0.1};
  SpeedController sc;
};

TEST_F(SpeedControllerTest, AcceleratesTowardsTheWantedShareAndMayPassItByOneFrame) {
  for (int i = 0; i < 3; ++i) sc.Moving(1);
  EXPECT_NEAR(sc.speed(), 1.5f, 1e-5f);
  EXPECT_TRUE(sc.isMoving());
  EXPECT_EQ(sc.speedRate, 1);
  // The doubled rate makes this step 5 * 2 * 0.1 = 1, from 1.5 to 2.5.
  sc.accelerationRate = 2;
  sc.Moving(1);
  EXPECT_NEAR(sc.speed(), 2.5f, 1e-5f);
  EXPECT_EQ(sc.accelerationRate, 1);  // one call only
  // The step is not cut at the target: 3.4 is below 3.5, so 0.5 is added to give 3.9; that is
  // above it, so 1 is taken off to give 2.9. Exactly on the target nothing changes.
  sc.SetSpeed(3.4f);
  sc.Moving(0.5f);  // target 3.5: one step passes it
  EXPECT_NEAR(sc.speed(), 3.9f, 1e-5f);
  sc.Moving(0.5f);
  EXPECT_NEAR(sc.speed(), 2.9f, 1e-5f);
  sc.SetSpeed(3.5f);
  sc.Moving(0.5f);
  EXPECT_NEAR(sc.speed(), 3.5f, 1e-5f);
  for (int i = 0; i < 100; ++i) sc.Moving(3);  // a rate above 1 is the top speed
  EXPECT_NEAR(sc.speed(), 7, 1e-5f);
}

TEST_F(SpeedControllerTest, DeceleratesWithNoWantedSpeedNeverBelowZero) {
  sc.SetSpeed(0.5f);
  sc.Moving(0);
  EXPECT_EQ(sc.speed(), 0);
  EXPECT_FALSE(sc.isMoving());
  sc.SetSpeed(6);
  sc.Moving(0.5f);
  EXPECT_NEAR(sc.speed(), 5, 1e-5f);
}

TEST_F(SpeedControllerTest, SpeedIsClampedAndNeverNotANumber) {
  sc.SetSpeed(9);
  EXPECT_EQ(sc.speed(), 7);
  sc.SetSpeed(-1);
  EXPECT_EQ(sc.speed(), 0);
  // NaN fails every ordered comparison, so a plain clamp could let it through.
  sc.SetSpeed(std::nanf(""));
  EXPECT_EQ(sc.speed(), 0);
  EXPECT_EQ(sc.GetSpeed(0.5f), 3.5f);
  EXPECT_EQ(sc.GetSpeed(-2), 0);
}

TEST_F(SpeedControllerTest, ProportionalStopFallsWithTheDistanceLeft) {
  sc.SetSpeed(6);
  // The arguments are the distance left, the stopping distance and the least speed. The speed is
  // the starting speed times the share left: 6 * 2 / 3 = 4. At 0.1 left this would be 0.2, so the
  // least speed 1 applies.
  sc.Stopping(3, 3, 1);
  EXPECT_TRUE(sc.isStopping());
  EXPECT_EQ(sc.stoppingStartSpeed(), 6);
  sc.Stopping(2, 3, 1);
  EXPECT_NEAR(sc.speed(), 4, 1e-5f);
  sc.Stopping(0.1f, 3, 1);
  EXPECT_EQ(sc.speed(), 1);
  sc.Moving(1);
  EXPECT_FALSE(sc.isStopping());
  // A stopping distance of zero stops at once, down to the least speed.
  sc.SetSpeed(5);
  sc.Stopping(0, 0, 1);
  EXPECT_EQ(sc.speed(), 1);
  // Unlike Stopping, Stop ignores the least speed and also forgets the starting speed.
  sc.Stop();
  EXPECT_EQ(sc.speed(), 0);
  EXPECT_FALSE(sc.isStopping());
  EXPECT_EQ(sc.stoppingStartSpeed(), 0);
}

TEST_F(SpeedControllerTest, BrakesOnTurnsSharperThanTheLeastAngle) {
  auto& owner = engine->CreateObject("player").AddComponent<FakeFootballer>();
  Vector3 ahead(0, 0, 1);
  // The share lost is the angle over 180, or over 450 with the ball: 90 degrees costs half without
  // it and a fifth with it. Below the least angle of 30 nothing is lost.
  struct Case {
    float angle;
    bool withBall;
    float kept;  // share of the speed kept
  } cases[] = {
      {29.9f, false, 1},         {31, false, 1 - 31.0f / 180}, {31, true, 1 - 31.0f / 450},
      {90, false, 0.5f},         {90, true, 0.8f},              {180, false, 0},
  };
  for (const Case& c : cases) {
    owner.ballControlling = c.withBall;
    sc.player = &owner;
    sc.SetSpeed(6);
    sc.Inaction(ahead, Geom::RotateDirection(ahead, c.angle), 30);
    EXPECT_NEAR(sc.speed(), 6 * c.kept, 1e-3f) << c.angle << (c.withBall ? " with the ball" : "");
  }
  sc.player = nullptr;  // an official's: always the divisor 180
  sc.SetSpeed(6);
  sc.Inaction(ahead, Geom::RotateDirection(ahead, 90), 30);
  EXPECT_NEAR(sc.speed(), 3, 1e-4f);
  // A zero or nearly zero direction has no usable angle, so the speed stays at 3 even with a least
  // angle of 0.
  sc.Inaction(Vector3(0), ahead, 0);
  sc.Inaction(ahead, Vector3(1e-6f, 0, 0), 0);
  EXPECT_NEAR(sc.speed(), 3, 1e-4f);
  sc.SetSpeed(0);
  sc.Inaction(ahead, -ahead, 0);
  EXPECT_EQ(sc.speed(), 0);
}

}  // namespace
