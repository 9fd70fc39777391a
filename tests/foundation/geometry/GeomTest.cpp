/*
 * Fixes the conventions of the geometry helpers: which way angles turn, which calls ignore height,
 * and whether end points count as hits. Inputs are mostly axis-aligned so that the expected values
 * can be worked out by hand. Output points are often filled with a marker beforehand, to show that
 * a failed search overwrites them. Degenerate input such as zero-length lines, empty lists and
 * equal distances has a set result that callers may depend on. The random helpers are seeded and
 * checked by range instead of by value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/geometry/Geom.h"
#include "foundation/geometry/Line.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/geometry/VectorNear.h"
#include "platform/Random.h"

using platform::Vector3;

TEST(GeomTest, PositiveTurnsTakePlusZTowardsPlusX) {
  struct Case {
    Vector3 direction;
    float angle;
    Vector3 expected;
  };
  for (const Case& c : std::vector<Case>{{{0, 0, 1}, 90, {1, 0, 0}},
                                         {{1, 0, 0}, 90, {0, 0, -1}},
                                         {{0, 0, 1}, -90, {-1, 0, 0}},
                                         {{3, 2, 0}, 180, {-3, 2, 0}}})
    EXPECT_TRUE(VectorNear(Geom::RotateDirection(c.direction, c.angle), c.expected)) << c.angle;
  EXPECT_NEAR(VectorXZ::SignedAngle({0, 0, 1}, {1, 0, 0}), 90, 1e-4f);
  EXPECT_NEAR(VectorXZ::SignedAngle({1, 0, 0}, {0, 0, 1}), -90, 1e-4f);
  // Height is dropped first, which leaves exact opposites; the result for those is +180, not -180.
  EXPECT_NEAR(VectorXZ::SignedAngle({0, 0, 1}, {0, 5, -1}), 180, 1e-4f);
  // The offset (1, 0, 0) from the pivot turns to (0, 0, -1), giving z = 0 at unchanged height.
  EXPECT_TRUE(VectorNear(Geom::RotatePoint({2, 1, 1}, {1, 1, 1}, 90), {1, 1, 0}));
  EXPECT_TRUE(VectorNear(Geom::RotatePoint({1, 1, 1.000001f}, {1, 1, 1}, 90), {1, 1, 1}));
}

TEST(GeomTest, GroundVectorsDropTheHeight) {
  // The ground part is too short to give a reliable direction, so the result is zero however large
  // the height is.
  EXPECT_EQ(VectorXZ::Normalize({0.000005f, 5, 0}), Vector3(0));
  EXPECT_TRUE(VectorNear(VectorXZ::Normalize({3, 7, 4}), {0.6f, 0, 0.8f}));
  // A vertical vector has no direction on the ground; the angle is then 0 instead of NaN.
  EXPECT_EQ(VectorXZ::Angle({0, 1, 0}, {1, 0, 0}), 0);
  EXPECT_EQ(VectorXZ::SignedAngle({0, 0, 0}, {1, 0, 0}), 0);
  // Without height the vectors are (1, 0) and (1, 1) in x and z, which are 45 degrees apart.
  EXPECT_NEAR(VectorXZ::Angle({1, 9, 0}, {1, -3, 1}), 45, 1e-4f);
  EXPECT_FLOAT_EQ(VectorXZ::Distance({0, 10, 0}, {3, -2, 4}), 5);
}

TEST(GeomTest, ClampDirTurnsFromDirByTheLimitItPasses) {
  Vector3 forward(0, 0, 1);
  // The target is 90 degrees away, so dir itself is turned by the 30 degree limit and keeps its
  // own length, as the doubled vector below shows.
  EXPECT_TRUE(VectorNear(Geom::ClampDir(forward, {1, 0, 0}, -30, 30), Geom::RotateDirection(forward, 30)));
  EXPECT_TRUE(VectorNear(Geom::ClampDir(forward * 2.0f, {-1, 0, 0}, -30, 30),
                         Geom::RotateDirection(forward * 2.0f, -30)));
  // About 11 degrees is within the limits, so the target comes back as given, without being
  // normalised.
  EXPECT_EQ(Geom::ClampDir(forward, {0.2f, 0, 1}, -30, 30), Vector3(0.2f, 0, 1));
}

TEST(GeomTest, NormalizeAngleMapsOnlyTheLastQuarter) {
  // Here 270, 300 and 400 lose a full turn, while 200 and -10 pass unchanged, so the result is not
  // confined to -180..180.
  for (auto [in, out] : std::vector<std::pair<float, float>>{{300, -60}, {200, 200}, {-10, -10}, {400, 40}, {270, -90}})
    EXPECT_EQ(Geom::NormalizeAngle(in), out) << in;
  EXPECT_EQ(Geom::NormalizeAngles({300, 10, 359}), Vector3(-60, 10, -1));
}

TEST(GeomTest, PointOnSegmentIsStrictlyBetweenTheEnds) {
  Vector3 a(0, 0, 0), b(10, 0, 0);
  EXPECT_TRUE(Geom::IsPointOnSegment({5, 0, 0}, a, b));
  EXPECT_FALSE(Geom::IsPointOnSegment(a, a, b));
  EXPECT_FALSE(Geom::IsPointOnSegment(b, a, b));
  EXPECT_FALSE(Geom::IsPointOnSegment({-0.1f, 0, 0}, a, b));
  EXPECT_FALSE(Geom::IsPointOnSegment({20, 0, 0}, a, b));
}

TEST(GeomTest, ClosestPointOnSegmentClampsToTheNearerEnd) {
  Vector3 a(0, 0, 0), b(10, 0, 0);
  EXPECT_EQ(Geom::PointSegmentClosest({0, 0, 3}, a, b, true), a);
  EXPECT_EQ(Geom::PointSegmentClosest({14, 0, 3}, a, b, true), b);
  // Without clamping, the projection runs on along the line to x = 14.
  EXPECT_EQ(Geom::PointSegmentClosest({14, 0, 3}, a, b, false), Vector3(14, 0, 0));
  EXPECT_EQ(Geom::PointSegmentClosest({4, 2, 3}, a, b, true), Vector3(4, 0, 0));
  // Clamped to the end at x = 10, the offsets are 4 and 3, hence 5.
  EXPECT_FLOAT_EQ(Geom::PointSegmentDistance({14, 0, 3}, a, b, true), 5);
  EXPECT_FLOAT_EQ(Geom::PointLineDistance({14, 4, 3}, a, {1, 0, 0}), 5);
  Line line(a, b);
  EXPECT_EQ(line.PointClossest({-3, 0, 1}, true), a);
  // Measured to the endless line only the offset of 4 counts; clamped to the start it would be 5.
  EXPECT_FLOAT_EQ(line.PointDistance({-3, 0, 4}, false), 4);
  EXPECT_TRUE(line.PointOnLine({1, 0, 0}));
  EXPECT_EQ(line.center(), Vector3(5, 0, 0));
  EXPECT_EQ(line.direction(), Vector3(1, 0, 0));
  // The normal points to the left of the direction: +x gives +z.
  EXPECT_EQ(line.normal(), Vector3(0, 0, 1));
  EXPECT_EQ(line.length(), 10);
}

TEST(GeomTest, LineCrossingsFailForSkewAndParallelLines) {
  // The marker value proves that a failed search writes zero and does not simply leave the output
  // alone.
  Vector3 hit(7);
  EXPECT_TRUE(Geom::LineLineIntersection({0, 0, 0}, {1, 0, 0}, {5, 0, -5}, {0, 0, 2}, hit));
  EXPECT_TRUE(VectorNear(hit, {5, 0, 0}));
  // The second line passes one unit above the first, so they never meet although they cross when
  // seen from above.
  EXPECT_FALSE(Geom::LineLineIntersection({0, 0, 0}, {1, 0, 0}, {5, 1, -5}, {0, 0, 1}, hit));
  EXPECT_EQ(hit, Vector3(0));
  hit = Vector3(7);
  EXPECT_FALSE(Geom::LineLineIntersection({0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 0}, hit));
  EXPECT_EQ(hit, Vector3(0));
}

TEST(GeomTest, SegmentCrossingsCountOnlyStrictlyInsideBothSegments) {
  Vector3 hit;
  EXPECT_TRUE(Geom::SegmentSegmentIntersection({0, 0, 0}, {10, 0, 0}, {5, 0, -5}, {5, 0, 5}, hit));
  EXPECT_TRUE(VectorNear(hit, {5, 0, 0}));
  // Ending exactly on the other segment is no crossing.
  EXPECT_FALSE(Geom::SegmentSegmentIntersection({0, 0, 0}, {10, 0, 0}, {5, 0, -5}, {5, 0, 0}, hit));
  // Lines crossing beyond a segment: false, with the lines' crossing kept.
  EXPECT_FALSE(Geom::SegmentSegmentIntersection({0, 0, 0}, {10, 0, 0}, {15, 0, -5}, {15, 0, 5}, hit));
  EXPECT_TRUE(VectorNear(hit, {15, 0, 0}));

  // The line runs along z = 0 while the segment spans z from 1 to 5, so only the segment's
  // extension is hit; that point is still returned.
  EXPECT_FALSE(Geom::LineSegmentIntersection({0, 0, 0}, {1, 0, 0}, {15, 0, 1}, {15, 0, 5}, false, hit));
  EXPECT_TRUE(VectorNear(hit, {15, 0, 0}));
  // With the flag set, a crossing beyond the segment is moved to its nearer end and counts as a
  // hit.
  EXPECT_TRUE(Geom::LineSegmentIntersection({0, 0, 0}, {1, 0, 0}, {15, 0, 1}, {15, 0, 5}, true, hit));
  EXPECT_EQ(hit, Vector3(15, 0, 1));
  EXPECT_TRUE(Geom::LineSegmentIntersection({0, 0, 0}, {1, 0, 0}, {15, 0, -1}, {15, 0, 3}, false, hit));
}

TEST(GeomTest, CircleCrossingsUseTheWholeLine) {
  Vector3 i1(9), i2(9);
  // The segment stops at x = -5, well short of the circle, yet both crossings of its line count;
  // the one further along the direction comes first. Height is ignored.
  EXPECT_EQ(Geom::SegmentCircleIntersection({-10, 3, 0}, {-5, 3, 0}, {0, 0, 0}, 2, i1, i2), 2);
  EXPECT_TRUE(VectorNear(i1, {2, 0, 0}, 1e-4f));
  EXPECT_TRUE(VectorNear(i2, {-2, 0, 0}, 1e-4f));
  // A segment without length gives no crossings, even inside the circle, and clears the outputs.
  EXPECT_EQ(Geom::SegmentCircleIntersection({1, 0, 1}, {1, 0, 1}, {0, 0, 0}, 5, i1, i2), 0);
  EXPECT_EQ(i1, Vector3(0));
  // At z = 2 the line just touches the circle of radius 2: one crossing, with the second output
  // zeroed.
  EXPECT_EQ(Geom::SegmentCircleIntersection({-4, 0, 2}, {4, 0, 2}, {0, 0, 0}, 2, i1, i2), 1);
  EXPECT_EQ(i1, Vector3(0, 0, 2));
  EXPECT_EQ(i2, Vector3(0));
  EXPECT_EQ(Geom::SegmentCircleIntersection({-4, 0, 3}, {4, 0, 3}, {0, 0, 0}, 2, i1, i2), 0);
}

TEST(GeomTest, PolygonTestCountsTheLowerEdgeInsideAndTheUpperOutside) {
  std::vector<Vector3> square{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
  EXPECT_TRUE(Geom::PointInPolygon({5, 99, 5}, square));
  // Counting one of two opposite edges keeps a point on the border between two squares stacked
  // along z from belonging to both.
  EXPECT_TRUE(Geom::PointInPolygon({5, 0, 0}, square));
  EXPECT_FALSE(Geom::PointInPolygon({5, 0, 10}, square));
  EXPECT_FALSE(Geom::PointInPolygon({11, 0, 5}, square));
  EXPECT_FALSE(Geom::PointInPolygon({5, 0, 5}, {}));
}

TEST(GeomTest, PointSetsKeepTheEarlierOnTies) {
  Vector3 ref(0);
  std::vector<Vector3> points{{0, 0, 3}, {2, 0, 0}, {-2, 0, 0}, {0, 1, 0}, {3, 0, 0}};
  EXPECT_EQ(Geom::GetNearPoint(ref, points), Vector3(0, 1, 0));
  // (0, 0, 3) and (3, 0, 0) are equally far away, and the first in the list wins; the sort below
  // keeps such ties in order too.
  EXPECT_EQ(Geom::GetFarPoint(ref, points), Vector3(0, 0, 3));
  Geom::SortPoints(ref, points);
  EXPECT_EQ(points, (std::vector<Vector3>{{0, 1, 0}, {2, 0, 0}, {-2, 0, 0}, {0, 0, 3}, {3, 0, 0}}));
  EXPECT_EQ(Geom::GetNearPoint(ref, std::vector<Vector3>{}), Vector3(0));
  EXPECT_EQ(Geom::GetFarPoint(ref, std::vector<Vector3>{}), Vector3(0));
  // The two-point forms settle a tie the other way from the lists: the second point is returned.
  EXPECT_EQ(Geom::GetNearPoint(ref, {1, 0, 0}, {-1, 0, 0}), Vector3(-1, 0, 0));
  EXPECT_EQ(Geom::GetFarPoint(ref, {1, 0, 0}, {-1, 0, 0}), Vector3(-1, 0, 0));
  // The lengths along the path add up in all three dimensions: 5 + 2.
  EXPECT_FLOAT_EQ(Geom::GetDistance(std::vector<Vector3>{{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
  EXPECT_EQ(Geom::GetDistance(std::vector<Vector3>{{1, 1, 1}}), 0);
  EXPECT_EQ(Geom::GetCenter(std::vector<Vector3>{{0, 0, 0}, {2, 4, 6}}), Vector3(1, 2, 3));
  // The centre of an empty list is NaN, not zero, so callers have to rule out empty lists
  // themselves.
  EXPECT_TRUE(HasNaN(Geom::GetCenter(std::vector<Vector3>{})));
}

TEST(GeomTest, MovePointAndViewCones) {
  EXPECT_EQ(Geom::MovePoint({0, 0, 0}, {0, 0, 10}, 3), Vector3(0, 0, 3));
  EXPECT_EQ(Geom::MovePoint({0, 0, 0}, {0, 0, 10}, -3), Vector3(0, 0, -3));
  // Identical points give no direction to move in, so the start is returned.
  EXPECT_EQ(Geom::MovePoint({1, 1, 1}, {1, 1, 1}, 3), Vector3(1, 1, 1));
  // The apex sits viewRadius behind the viewer; both limits are strict.
  EXPECT_TRUE(Geom::PointInView({0, 0, 4}, {0, 0, 0}, {0, 0, 1}, -1, 30, 6));
  // The apex is at z = -1, so this point is exactly 6 away and falls out, while z = 4 is 5 away.
  EXPECT_FALSE(Geom::PointInView({0, 0, 5}, {0, 0, 0}, {0, 0, 1}, -1, 30, 6));
  // Seen from the apex, x = 1.1 is about 47.7 degrees off the axis and x = 0.9 about 42, so 45 is
  // the limit to one side.
  EXPECT_FALSE(Geom::PointInView({1.1f, 0, 0}, {0, 0, 0}, {0, 0, 1}, -1, 45, 6));
  EXPECT_TRUE(Geom::PointInView({0.9f, 0, 0}, {0, 0, 0}, {0, 0, 1}, -1, 45, 6));
}

TEST(GeomTest, RandomPointsStayInTheViewSector) {
  platform::Random::SeedForTests(5);
  for (int i = 0; i < 200; ++i) {
    Vector3 p = Geom::RandomPoint({1, 0, 1}, {0, 0, 1}, 20, 2, 4);
    float d = VectorXZ::Distance(p, {1, 0, 1});
    // The small margins absorb float rounding at the borders of the 2 to 4 ring and the 20 degrees
    // to either side.
    EXPECT_TRUE(d >= 2 - 1e-4f && d <= 4 + 1e-4f) << d;
    EXPECT_LE(std::fabs(VectorXZ::SignedAngle({0, 0, 1}, p - Vector3(1, 0, 1))), 20 + 1e-3f);
    Vector3 ground = VectorXZ::RandomDirection();
    // A zero vector is accepted besides unit length, so users of the direction must cope with it.
    EXPECT_TRUE(ground == Vector3(0) || std::fabs(glm::length(ground) - 1) < 1e-5f);
    EXPECT_EQ(ground.y, 0);
  }
}

TEST(GeomTest, FollowPointAimsWhereTheTargetWillBe) {
  // Follower 6 m beside the path at 2 m/s: 3 s to reach it, the target runs 3 s at 4 m/s.
  EXPECT_TRUE(VectorNear(Geom::GetFollowPoint({6, 0, 2}, 2, {0, 0, 0}, {0, 0, 1}, 4), {0, 0, 12}));
  // A standing follower is taken as 1 m/s.
  EXPECT_TRUE(VectorNear(Geom::GetFollowPoint({6, 0, 2}, 0, {0, 0, 0}, {0, 0, 1}, 1), {0, 0, 6}));
  // A standing target needs no lead, so its own position is the aim.
  EXPECT_EQ(Geom::GetFollowPoint({6, 0, 2}, 3, {1, 0, 1}, {0, 0, 1}, 0), Vector3(1, 0, 1));
}

TEST(GeomTest, ZeroLengthEdgesGiveZeroNormalsAndNoCrossing) {
  Vector3 p(3, 1, 4);
  EXPECT_EQ(Geom::GetLineNormal(p, p), Vector3(0));
  // The two points differ in height alone, which leaves no direction on the ground to be normal
  // to.
  EXPECT_EQ(Geom::GetLineNormal(p, {3, 9, 4}), Vector3(0));
  EXPECT_EQ(Line(p, p).normal(), Vector3(0));
  EXPECT_EQ(Geom::GetLineNormal({0, 0, 0}, {0, 0, 2}), Vector3(-1, 0, 0));
  Vector3 hit(7);
  // The point lies in the middle of the other segment, yet a segment without length crosses
  // nothing.
  EXPECT_FALSE(Geom::SegmentSegmentIntersection(p, p, {0, 1, 4}, {9, 1, 4}, hit));
  EXPECT_EQ(hit, Vector3(0));
  // Moving to the nearer end does not turn a segment without length into a hit.
  EXPECT_FALSE(Geom::LineSegmentIntersection({0, 1, 4}, {1, 0, 0}, p, p, true, hit));
  EXPECT_EQ(hit, Vector3(0));
  EXPECT_EQ(Geom::PointSegmentClosest({0, 0, 0}, p, p, true), p);
  EXPECT_FALSE(HasNaN(Geom::PointSegmentClosest({0, 0, 0}, p, p, false)));
}
