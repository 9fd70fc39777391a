/*
 * Asks the ball where it will cross a plane, where a runner can take it and which lanes it covers.
 * The answers come from two sources: a lob is looked up on the predicted chain of points, while a
 * ground pass is worked out from the ball's own movement. Each test therefore kicks first and
 * steps a few frames, so that the prediction exists or has been left, before it asks.
 */
#include <gtest/gtest.h>

#include "footballers/CharacterMotor.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/MatchFixture.h"
#include "match/ball/GhostBall.h"

using platform::Vector3;

namespace {
class PathQueryTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartPlay({0, 0.11f, 0});
    platform::SceneObject& o = (*engine)->CreateObject("runner");
    // A known top speed, against which the runner's time to a point can be weighed.
    o.AddComponent<CharacterMotor>().sc.maxSpeed = 7;
    runner = &o.AddComponent<Player>();
  }
  Player* runner = nullptr;
};

TEST_F(PathQueryTest, AGroundPassIsCrossedAheadOfTheBallNeverBehindIt) {
  ball().StartHit(nullptr, 12, 0, {40, 0, 0});
  Frames(5);
  ASSERT_FALSE(ball().onTrajectory());
  TrajectoryPoint p;
  Vector3 at;
  EXPECT_TRUE(ball().RaycastPlane(Vector3(30, 0, 4), p, at));
  EXPECT_NEAR(at.x, 30, 1e-3);
  EXPECT_NEAR(at.z, 0, 0.02f);
  // A plane behind the ball is a miss: the crossing is then zero and the point is the ball's
  // current one.
  EXPECT_FALSE(ball().RaycastPlane(Vector3(-5, 0, 1), p, at));
  EXPECT_EQ(at, Vector3(0));
  EXPECT_EQ(p.id, ball().point().id);
}

TEST_F(PathQueryTest, ALobIsCrossedOnItsPredictedChain) {
  ball().StartHit(nullptr, 20, 35, {40, 0, 0});
  Frames(2);
  ASSERT_TRUE(ball().onTrajectory());
  TrajectoryPoint p;
  Vector3 at;
  ASSERT_TRUE(ball().RaycastPlane(Vector3(15, 0, 0), p, at));
  EXPECT_NEAR(at.x, 15, 0.01f);
  // The crossing lies on the path: between the point and the next one.
  const auto& points = GhostBall::current->points;
  // The id serves as an index into the chain, so the next point must exist before it is read
  // below.
  ASSERT_LT(p.id + 1, static_cast<int>(points.size()));
  EXPECT_LE(points[p.id].position().x, 15 + 1e-3f);
  EXPECT_GE(points[p.id + 1].position().x, 15 - 1e-3f);
  // At 20 m/s and 35° the ball is about 6.5 m up after 15 m.
  EXPECT_GT(at.y, 3);
  platform::Plane behind = platform::Plane::FromNormalAndPoint({1, 0, 0}, {-5, 0, 0});
  EXPECT_FALSE(ball().RaycastPlane(behind, p, at));
  EXPECT_EQ(at, Vector3(0));
}

TEST_F(PathQueryTest, ARunnerMeetsAGroundPassOnItsLine) {
  ball().StartHit(nullptr, 10, 0, {40, 0, 0});
  Frames(3);
  runner->SetPosition({15, 0, 5});
  Vector3 take = ball().GetTakePoint(*runner);
  EXPECT_NEAR(take.z, 0, 0.05f);
  EXPECT_GT(take.x, ball().position().x);
  EXPECT_EQ(take.y, 0);
}

TEST_F(PathQueryTest, TheFallPointOrAPointBeforeItThatTheRunnerReachesFirst) {
  ball().StartHit(nullptr, 20, 40, {40, 0, 0});
  Frames(2);
  Vector3 f = ball().fallPoint();
  runner->SetPosition(f + Vector3(2, 0, 0));
  EXPECT_EQ(ball().GetFallPoint(*runner, 0), f);
  // He is there long before the ball: the point 5 landing directions back along the arrival.
  EXPECT_EQ(ball().GetFallPoint(*runner, 5), f - ball().fallDirection() * 5.0f);
  // The landing is about 40 m out, so he has some 100 m to run, over 14 s at 7 m/s, against 2.6 s
  // of flight.
  runner->SetPosition({-60, 0, 0});
  EXPECT_EQ(ball().GetFallPoint(*runner, 5), f);  // too far: the landing itself
  RunUntil([&] { return ball().DistanceXZ(f) < 3; }, 5);
  runner->SetPosition(f);
  EXPECT_EQ(ball().GetFallPoint(*runner, 5), f);  // the ball is already within 5 m of it
}

TEST_F(PathQueryTest, ARestingBallIsItsOwnClosestPointAndHasNoLane) {
  Frames(5);
  Vector3 b = ball().positionXZ();
  EXPECT_NEAR(glm::length(ball().GetClosestPoint({10, 0, 10}) - b), 0, 1e-3);
  Area lane = ball().GetMotionArea(1, 2);
  // Without movement the lane has no extent, so not even the ball's own place is inside.
  EXPECT_FALSE(lane.InArea(b));
}

TEST_F(PathQueryTest, LanesRunFromTheBallAndFromTheKickPoint) {
  ball().StartHit(nullptr, 10, 0, {40, 0, 0});
  Frames(5);
  Area move = ball().GetTargetMoveArea(1, 2, {40, 0, 0});
  // The lane is as long as the ball travels in the given 1 s, hence 0.9 of that distance is inside
  // and 1.1 is not.
  EXPECT_TRUE(move.InArea(ball().positionXZ() + Vector3(ball().moveSpeedXZ() * 0.9f, 0, 0)));
  EXPECT_FALSE(move.InArea(ball().positionXZ() + Vector3(ball().moveSpeedXZ() * 1.1f, 0, 0)));
  Area shot = ball().GetTargetShotArea(2, 2, {40, 0, 0});
  // Measured from the kick point at the kick's speed: 2 s × 10 m/s = 20 m, so 19 is inside and 21
  // outside.
  EXPECT_TRUE(shot.InArea({19, 0, 0.5f}));
  EXPECT_FALSE(shot.InArea({21, 0, 0}));
  Area motion = ball().GetMotionArea(1, 1);
  EXPECT_TRUE(motion.InArea(ball().positionXZ() + Vector3(1, 0, 0)));
}
}  // namespace
