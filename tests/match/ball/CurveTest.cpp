/*
 * Checks the arcs that curved kicks follow, first as bare geometry and then on the ball in play.
 * The geometric test builds an arc from two ends, a bend, a side and a number of inner points. The
 * others kick through a footballer whose foot picks the side, then read the arc the ball has
 * stored and measure its bend with a shared helper. The last two tests follow the ball along the
 * arc and off its end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "footballers/BallController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/MatchFixture.h"

using platform::Vector3;

namespace {
// Greatest distance of the arc's points from the straight line between its ends.
float Bulge(const std::vector<platform::Ray>& arc) {
  // An empty arc gives 0, as the ends are read only inside the loop. Otherwise the two ends must
  // differ, or the line between them has no direction.
  float best = 0;
  for (auto& r : arc)
    best = std::max(best, Geom::PointLineDistance(r.origin, arc.front().origin,
                                                 platform::Vectors::Normalized(arc.back().origin - arc.front().origin)));
  return best;
}

TEST(CurvePoints, AnArcOfEqualStepsThroughBothEnds) {
  Vector3 start{0, 0, 0}, end{0, 0, 25};
  auto arc = BaseBall::CreateCurvePoints(start, end, 1.5f, 1, 25);
  // 25 inner points and the two ends make 27, which puts arc[13] exactly in the middle, where the
  // bend is greatest.
  ASSERT_EQ(arc.size(), 27u);
  EXPECT_EQ(arc.front().origin, start);
  EXPECT_EQ(arc.back().origin, end);
  EXPECT_NEAR(Bulge(arc), 1.5f, 1e-3);
  EXPECT_GT(arc[13].origin.x, 1.49f);  // side +1 bends to the right of the way (+x here)
  // Every interior point lies on the circle of radius R = (4r² + b²) / 8r about one centre.
  float R = (4 * 1.5f * 1.5f + 625) / (8 * 1.5f);
  EXPECT_NEAR(R, 52.83f, 0.01f);
  Vector3 centre{1.5f - R, 0, 12.5f};
  float step = glm::length(arc[1].origin - arc[0].origin);
  for (size_t i = 0; i < arc.size(); ++i) {
    EXPECT_NEAR(glm::length(arc[i].origin - centre), R, 1e-2) << i;
    if (i + 1 < arc.size()) {
      EXPECT_NEAR(glm::length(arc[i + 1].origin - arc[i].origin), step, 1e-3) << i;
    }
    EXPECT_NEAR(glm::length(arc[i].direction), 1, 1e-5);
  }
  // The last point has no successor, so it repeats the direction of the one before.
  EXPECT_EQ(arc.back().direction, arc[arc.size() - 2].direction);
  auto left = BaseBall::CreateCurvePoints(start, end, 1.5f, -1, 25);
  EXPECT_LT(left[13].origin.x, -1.49f);
}

class CurveKickTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartPlay({0, 0.11f, 0});
    platform::SceneObject& o = (*engine)->CreateObject("kicker");
    controller = &o.AddComponent<BallController>();
    kicker = &o.AddComponent<Player>();
  }
  // The order matters: the foot decides the side of the bend, so it is set first, and StartCurve
  // bends the shot that StartHit has just begun.
  void Kick(Vector3 from, float speed, float angle, Vector3 to, Foot foot = Foot::Right) {
    controller->SetFoot(foot);
    ball().ResetPosition(from);
    ball().StartHit(kicker, speed, angle, to);
    ball().StartCurve(false);
  }
  BallController* controller = nullptr;
  Player* kicker = nullptr;
};

TEST_F(CurveKickTest, PointCountIsTheDistanceRoundedHalfToEven) {
  // 22.5 goes down to 22 and 23.5 up to 24; rounding halves up would give 23 for the first. The 2
  // stands for the ends.
  Kick({0, 0.11f, 0}, 15, 5, {0, 0, 22.5f});
  EXPECT_EQ(ball().curvePoints.size(), 22u + 2);
  Kick({0, 0.11f, 0}, 15, 5, {0, 0, 23.5f});
  EXPECT_EQ(ball().curvePoints.size(), 24u + 2);
}

TEST_F(CurveKickTest, TheBendGrowsWithTheApexWithinItsLimits) {
  // Apex 0.5 m or so: k is held at 0.9.
  Kick({-10, 0.11f, 0}, 14, 6, {-10, 0, 20});
  EXPECT_NEAR(Bulge(ball().curvePoints), 20 * 0.9f / 20, 0.01f);
  // A high kick ends at its landing, and k is capped at 1.6.
  Kick({-10, 0.11f, -20}, 20, 45, {-10, 0, 20});
  // Measured between the arc's own ends, since the arc runs to the landing and not to the target.
  // For a d of 40 m the bend would be 40 × 1.6 / 20 = 3.2 m.
  float d = VectorXZ::Distance(ball().curvePoints.front().origin, ball().curvePoints.back().origin);
  EXPECT_NEAR(VectorXZ::Distance(ball().curvePoints.back().origin, ball().shot->fallPoint), 0, 1e-3);
  EXPECT_NEAR(Bulge(ball().curvePoints), d * 1.6f / 20, 0.01f);
  EXPECT_GT(ball().shot->shotSpeed, 20);  // the bend adds r / 10 to the launch
}

TEST_F(CurveKickTest, ABendThatWouldLeaveThePitchIsHalvedOrFlattened) {
  // A left-footed kick along the touchline bends towards the stands.
  Kick({0, 0.11f, 33}, 15, 5, {30, 0, 33}, Foot::Left);
  // The full bend of 1.35 m would reach z = 34.35, so it is halved to 0.675. From z = 33.8 even
  // half would reach 34.475, and the bend drops to 0.2.
  EXPECT_NEAR(Bulge(ball().curvePoints), 30 * 0.9f / 20 / 2, 0.01f);
  Kick({0, 0.11f, 33.8f}, 15, 5, {30, 0, 33.8f}, Foot::Left);
  EXPECT_NEAR(Bulge(ball().curvePoints), 0.2f, 0.01f);
}

TEST_F(CurveKickTest, ABallKnockedOffTheArcIsPutBackOnIt) {
  Kick({0, 0.11f, 0}, 15, 5, {0, 0, 25});
  auto arc = ball().curvePoints;
  Vector3 near10 = arc[10].origin + Vector3(0.4f, 0, 0.2f);
  ball().SetPositionXZ(near10);
  // The index is left far behind the ball, so the call has to find the point nearest to it instead
  // of moving on by one.
  ball().curveIndex = 1;
  ball().GoNextCurvePoint();
  EXPECT_EQ(ball().curveIndex, 10);
  Vector3 p = ball().positionXZ();
  EXPECT_NEAR(Geom::PointLineDistance(p, arc[10].origin, arc[10].direction), 0, 1e-3);
}

TEST_F(CurveKickTest, AfterTheLastPointTheBallFliesOnStraight) {
  Kick({0, 0.11f, 0}, 18, 3, {0, 0, 12});
  RunUntil([&] { return !ball().isCurveMoving; }, 3);
  EXPECT_FALSE(ball().isCurveMoving);
  Vector3 d = ball().moveDirectionXZ();
  Frames(5);
  EXPECT_NEAR(VectorXZ::Angle(d, ball().moveDirectionXZ()), 0, 1);
}
}  // namespace
