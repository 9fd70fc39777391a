/*
 * Checks the chain of points that the ghost ball predicts after a kick, and how the real ball then
 * uses it. A kick only sets the ball going; the next physics step produces the points and groups
 * them into segments that end at a landing. The ball follows that chain while it is valid and
 * falls back on its own position on the ground or past the last point. Anything that shapes the
 * flight has to be set between the kick and that step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/geometry/VectorXZ.h"
#include "footballers/player/KickData.h"
#include "match/MatchFixture.h"
#include "match/ball/GhostBall.h"
#include "match/ball/Projection.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"

using platform::Vector3;

namespace {
class TrajectoryTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartPlay({0, 0.11f, 0});
  }
  GhostBall& ghost() { return *GhostBall::current; }
  // Kicks and waits for the prediction, which is made one physics step after the kick.
  void Kick(float speed, float angle, Vector3 target) {
    ball().StartHit(nullptr, speed, angle, target);
    Frames(1);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_FALSE(ghost().points.empty());
  }
};

TEST_F(TrajectoryTest, TheGhostFliesTheRealBallsPath) {
  // A 41 m flight from the near touchline, landing well short of the boards: the prediction
  // scene has the ground only.
  ball().ResetPosition({0, 0.11f, -30});
  Kick(22, 28, {0, 0, 30});
  // Copied, so that the comparison keeps this prediction while the ball goes on flying.
  std::vector<TrajectoryPoint> predicted = ghost().points;
  ASSERT_EQ(ghost().segments.size(), 1u);
  float landing = ghost().segments[0].groundedPoint.time;
  float worst = 0;
  // Kick has already used one step, so the loop starts at point 1 and pairs each further step with
  // one point, up to the first landing.
  for (size_t k = 1; k < predicted.size() && predicted[k].time <= landing; ++k) {
    Frames(1);
    worst = std::max(worst, glm::length(ball().position() - predicted[k].position()));
  }
  EXPECT_LT(worst, 0.01f);
  EXPECT_GT(landing, 1.5f);
}

TEST_F(TrajectoryTest, ALobIsOneSegmentToItsFirstLandingWithTheMarkerThere) {
  Kick(20, 40, {20, 0, 0});
  ASSERT_EQ(ghost().segments.size(), 1u);
  const TrajectorySegment& s = ghost().segments[0];
  float top = 0;
  for (auto& p : ghost().points) top = std::max(top, p.height());
  // Exact equality holds because the highest point is itself one of the chain's points.
  EXPECT_EQ(s.maxPoint.height(), top);
  EXPECT_NEAR(s.groundedPoint.height(), ball().radius, 0.05f);
  EXPECT_NEAR(ball().maxHeight(), top, 1e-4);
  // The cast cuts off the fraction: 0.15 / 0.02 = 7.5 gives 7 steps.
  Frames(static_cast<int>(0.15f / kStep));
  ASSERT_TRUE(ball().pointerRenderer);
  EXPECT_TRUE(ball().pointerRenderer->enabled());
  EXPECT_NEAR(VectorXZ::Distance(ball().pointer->position(), s.groundedPoint.position()), 0, 1e-3);
  EXPECT_EQ(ball().fallPoint(), VectorXZ::XZ(s.groundedPoint.position()));
}

TEST_F(TrajectoryTest, AShotAtGoalShowsNoMarker) {
  ball().StartShot([] {
    KickData k;
    k.shotType = ShotType::Goal;
    k.shotPoint = {52.5f, 0, 0};
    return k;
  }(), 20, 40, Limb::Foot);
  // Longer than the wait after which a lob already shows its marker, so a mere delay cannot pass
  // for its absence.
  Frames(static_cast<int>(0.2f / kStep));
  EXPECT_FALSE(ball().pointerRenderer->enabled());
}

TEST_F(TrajectoryTest, ACurvingCrossIsPredictedToItsSecondLanding) {
  ball().ResetPosition({30, 0.11f, -25});
  ball().StartHit(nullptr, 20, 8, {48, 0, -2});
  // The curve starts before the step is run, so that the prediction includes it.
  ball().StartCurve(false);
  Frames(1);
  ASSERT_EQ(ghost().segments.size(), 2u);
  // The two segments share a point: the second begins where the first one lands.
  EXPECT_EQ(ghost().segments[1].startPoint.id, ghost().segments[0].groundedPoint.id);
  EXPECT_TRUE(ghost().points.front().curve);
}

TEST_F(TrajectoryTest, AGroundPassEndsAtOnceAndIsTrackedOffTheChain) {
  Kick(10, 0, {20, 0, 0});
  // With no flight to follow, the chain is just two points long.
  EXPECT_EQ(ghost().points.size(), 2u);
  Frames(5);
  EXPECT_FALSE(ball().onTrajectory());
  // Tracked each physics step before the body moves: at most one step behind.
  EXPECT_LT(glm::length(ball().point().position() - ball().position()), ball().moveSpeed() * kStep + 0.01f);
  EXPECT_NEAR(ball().point().direction().x, 1, 0.02f);
}

TEST_F(TrajectoryTest, ABallFlyingOffTheGroundEndsThePredictionBelowIt) {
  ball().ResetPosition({140, 0.11f, 0});
  Kick(18, 35, {200, 0, 0});
  EXPECT_LT(ghost().points.back().height(), 0);
  ASSERT_EQ(ghost().segments.size(), 1u);
  // The segment is closed by the end of the prediction, without a landing on the ground.
  EXPECT_TRUE(ghost().segments[0].closed);
}

TEST_F(TrajectoryTest, ALandingRightAfterThePredictionStartsIsNoGroundContact) {
  ball().ResetPosition({0, 0, 0});
  ball().SetHeight(0.6f);
  ball().StartHit(nullptr, 12, 0, {10, 0.6f, 0});
  // Set after the hit, which gives the ball its own velocity. At 8 m/s downwards it covers the
  // 0.49 m to its radius in about 0.06 s, so the landing reported after 0.15 s has to be a later
  // one.
  ball().SetBodyVelocity({12, -8, 0});
  Frames(1);
  ASSERT_FALSE(ghost().segments.empty());
  EXPECT_GT(ghost().segments[0].groundedPoint.time, 0.15f);
}

TEST_F(TrajectoryTest, PastTheLastPointTheBallStandsInForItself) {
  Kick(14, 30, {10, 0, 0});
  int last = ghost().points.back().id;
  RunUntil([&] { return !ball().onTrajectory(); }, 5);
  EXPECT_FALSE(ball().onTrajectory());
  EXPECT_LT(glm::length(ball().point().position() - ball().position()), ball().moveSpeed() * kStep + 0.01f);
  // Standing in for itself, the ball gets no id beyond the end of the chain.
  EXPECT_LE(ball().point().id, last);
}
}  // namespace
