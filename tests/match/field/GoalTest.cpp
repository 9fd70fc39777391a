/*
 * Checks one goal of the match scene, from its measured frame to its moving net. The first tests
 * call the goal directly with chosen points and never start play. The net tests start play, place
 * the ball and step frames, because their results build up as the match runs. The hard-shot test
 * measures the ball's gap to the back net after each long frame.
 */
#include <gtest/gtest.h>

#include "foundation/geometry/VectorXZ.h"
#include "match/MatchFixture.h"
#include "platform/BoxCollider.h"
#include "platform/Cloth.h"

using platform::Vector3;

namespace {
// The goal on side 2 stands at x = 52.5 and faces -x; its right is +z.
class GoalTest : public MatchFixture {};

// The goal line is at x = 52.5, so the penalty point 11 m in front of it is at 41.5, the same x
// that GetPoint(11) gives. From {40, 0, 7} the distance along x is 52.5 - 40 = 12.5.
TEST_F(GoalTest, GeometryComesFromTheAuthoredFrame) {
  Goal& g = goal(2);
  EXPECT_NEAR(g.position.x, 52.5f, 1e-4);
  EXPECT_NEAR(g.direction.x, -1, 1e-4);
  EXPECT_NEAR(g.directions.right.z, 1, 1e-4);
  EXPECT_NEAR(g.penaltyPoint.x, 41.5f, 1e-3);
  EXPECT_NEAR(VectorXZ::Distance(g.leftPost, g.rightPost), 7.44f, 1e-3);  // post centres
  EXPECT_NEAR(g.height, 2.5f, 1e-3);
  EXPECT_NEAR(g.DistanceX({40, 0, 7}), 12.5f, 1e-4);
  EXPECT_NEAR(g.DistanceZ({40, 0, 7}), 7, 1e-4);
  EXPECT_NEAR(g.GetPoint(11).x, 41.5f, 1e-4);
}

// The line from start to end must cross x = 52.5 between the post centres, 3.72 m either side of
// the middle, and below the 2.5 m bar. The low corner shot crosses at z = 3.425 and counts; the
// first one beside the post crosses at about 3.94 and does not.
TEST_F(GoalTest, DecidesGoalsPostsAndNearMisses) {
  Goal& g = goal(2);
  struct Case {
    const char* what;
    Vector3 start, end;
    bool goal;
  } cases[] = {
      {"under the bar", {51.9f, 1.0f, 0}, {53.0f, 1.0f, 0.3f}, true},
      {"low in the corner", {52.3f, 0.11f, 3.4f}, {53.1f, 0.11f, 3.5f}, true},
      {"beside the post", {52.3f, 0.5f, 3.9f}, {53.2f, 0.5f, 4.1f}, false},
      {"beside the post, turned outwards by the side netting", {52.47f, 0.16f, -4.17f}, {52.65f, 0.2f, -4.45f}, false},
      {"going in just as it leaves the pitch", {52.5f, 0.3f, 1}, {52.7f, 0.3f, 1.1f}, true},
      {"over the bar", {52.2f, 2.7f, 0}, {53.2f, 2.8f, 0}, false},
      {"through the mouth but tested 12 m out", {40, 1, 0}, {65, 1, 0}, false},
      {"a line of no length", {53, 1, 0}, {53, 1, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(g.IsGoal(c.start, c.end), c.goal) << c.what;
}

TEST_F(GoalTest, AnswersDirectionsPointsAndFrontPlaneHits) {
  Goal& g = goal(2);
  EXPECT_EQ(g.GetNearDirection({40, 0, 0}), g.directions.right);  // a tie goes right
  EXPECT_EQ(g.GetNearDirection({40, 0, -6}), g.directions.left);
  EXPECT_EQ(g.GetFarDirection({40, 0, -6}), g.directions.right);
  ASSERT_EQ(g.points.size(), 4u);
  // Four aim points cut the 7.44 m between the posts into five equal gaps of 1.488 m.
  float step = VectorXZ::Distance(g.leftPost, g.rightPost) / 5;
  EXPECT_NEAR(VectorXZ::Distance(g.points[0], g.leftPost), step, 1e-4);
  EXPECT_NEAR(VectorXZ::Distance(g.points[1], g.points[0]), step, 1e-4);
  EXPECT_EQ(g.pointsLR.front(), g.points.front());
  EXPECT_EQ(g.pointsLR.back(), g.points.back());
  Vector3 hit;
  // The ray drops half a metre for each metre forward: over 12.5 m it falls 6.25 m from a height
  // of 3 and meets the plane at y = -3.25, which is reported as 0.
  ASSERT_TRUE(g.RaycastFrontPlane({40, 3, 0}, platform::Vectors::Normalized(Vector3(1, -0.5f, 0)), hit));
  EXPECT_NEAR(hit.x, 52.5f, 1e-3);
  EXPECT_EQ(hit.y, 0);  // met below the ground, raised to it
  EXPECT_FALSE(g.RaycastFrontPlane({40, 1, 0}, {-1, 0, 0}, hit));
  EXPECT_EQ(hit, Vector3(0));
  // At z = 3.6 the path passes 0.12 m from the post centre at 3.72, within the 0.3 m given.
  EXPECT_TRUE(g.CheckPostCollision({40, 1, 3.6f}, {1, 0, 0}, 0.3f));
  EXPECT_FALSE(g.CheckPostCollision({40, 1, 0}, {1, 0, 0}, 0.3f));
  EXPECT_NEAR(g.GetClosestPoint({45, 0, 20}).z, g.rightPost.z, 1e-4);
  g.pointCount = 0;  // a goal authored without aim points still has one, in the middle
  g.DefinePoints();
  ASSERT_EQ(g.points.size(), 1u);
  EXPECT_NEAR(glm::length(g.points[0] - g.position), 0, 1e-4);
  g.DefineSkin(9);  // a design it does not have leaves the net as it is
}

TEST_F(GoalTest, TheNetRunsInBurstsWhileTheBallIsNear) {
  StartPlay({0, 0.11f, 0});
  Frames(static_cast<int>(2.6f / kStep));
  Goal& g = goal(2);
  EXPECT_FALSE(g.isClothActive());
  ball().ResetPosition({53.5f, 0.11f, 0});
  ball().SetState(BallState::Free);
  Frames(2);
  EXPECT_TRUE(g.isClothActive());
  ball().ResetPosition({0, 0.11f, 0});
  ball().SetState(BallState::Free);
  // Moving the ball away does not cut the burst short: the net still runs after 2 s and has
  // stopped after 2.7 s.
  Frames(static_cast<int>(2.0f / kStep));
  EXPECT_TRUE(g.isClothActive());  // the burst lasts 2.5 s
  Frames(static_cast<int>(0.7f / kStep));
  EXPECT_FALSE(g.isClothActive());
}
// The goal at x = 52.5 on a slow phone: every frame runs several physics steps.
class GoalNetTest : public MatchFixture {
 protected:
  GoalNetTest() { frameTime = 1.0 / 12; }
  // How far the ball's surface is in front of the inner face of the back net's wall.
  float InFrontOfBackNet() {
    platform::Transform& wall = *goal(2).transform().Find("netBack");
    auto* box = wall.object().GetComponent<platform::BoxCollider>();
    Vector3 n = wall.forward();
    // The wall's forward axis may point either way, so the normal is turned towards the goal line
    // to keep the gap positive in front of the net.
    if (glm::dot(n, goal(2).position - wall.position()) < 0) n = -n;
    Vector3 face = wall.position() + n * (box->size().z / 2);
    return glm::dot(ball().position() - face, n) - ball().radius;
  }
};

TEST_F(GoalNetTest, AHardShotStaysInFrontOfTheBackNet) {
  constexpr float kContactSlop = 0.05f;
  StartPlay();
  struct Case {
    const char* what;
    Vector3 from;
    float angle;
  } cases[] = {
      {"from the penalty spot, low", {41.5f, 0.11f, 0}, 6},
      {"from the penalty spot, rising", {41.5f, 0.11f, 0}, 11},
      {"from the goal line at head height", {52.5f, 1.5f, 0}, 0},
      {"half a metre from the net, low", {53.7f, 0.6f, 1}, 0},
      {"half a metre from the net, high", {53.6f, 1.2f, -2}, 0},
  };
  for (const Case& c : cases) {
    ball().ResetPosition(c.from);
    ball().SetHeight(c.from.y);
    Frames(1);
    ball().StartHit(nullptr, 26, c.angle, c.from + Vector3(10, 0, 0));
    float deepest = 1;
    for (int i = 0; i < 24; ++i) {
      Frames(1);
      // Sampling after each of the 24 frames, 2 s in all, catches a brief dip into the wall that
      // the final position would hide.
      deepest = std::min(deepest, InFrontOfBackNet());
    }
    EXPECT_GT(deepest, -kContactSlop) << c.what;
    EXPECT_GT(InFrontOfBackNet(), 0) << c.what << ": it must not stay in the net's wall";
  }
}
}  // namespace
