/*
 * Covers two ground areas: a four-cornered corridor built from a start, an end or direction, and
 * widths, and a polygon built from a list of corners. Both keep their corners together with the
 * closed ring of edges between them, and both answer InArea with an optional tolerance. The
 * polygon also clamps points to its bounding box, shortens lines at its border and reports where a
 * segment leaves it. Areas without corners must give plain answers too, so empty and collapsed
 * shapes are tested beside regular ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/geometry/Area.h"
#include "foundation/geometry/PolygonArea.h"
#include "foundation/geometry/VectorNear.h"

using platform::Vector3;

TEST(AreaTest, CorridorCornersRunClockwiseFromTheRightOfTheStart) {
  Area lane;
  // Width 4 at the start and 2 at the end put the corners 2 and 1 to either side of the centre
  // line.
  lane.Create({0, 0, 0}, {0, 0, 10}, 4, 2);
  std::vector<Vector3> expected{{2, 0, 0}, {-2, 0, 0}, {-1, 0, 10}, {1, 0, 10}};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(VectorNear(lane.points()[k], expected[k])) << k;
    EXPECT_EQ(lane.lines()[k].start, lane.points()[k]);
    EXPECT_EQ(lane.lines()[k].end, lane.points()[(k + 1) % 4]);
  }
  EXPECT_TRUE(lane.InArea({0, 0, 5}));
  // At z = 9 the half width has shrunk to 1.1, so x = 1.8 lies outside by about 0.7, which a
  // tolerance of 1 covers.
  EXPECT_FALSE(lane.InArea({1.8f, 0, 9}));
  EXPECT_TRUE(lane.InArea({1.8f, 0, 9}, 1));
  // The start edge belongs to the corridor and the end edge does not; height is ignored.
  EXPECT_TRUE(lane.InArea({0, 0, 0}));
  EXPECT_FALSE(lane.InArea({0, 0, 10}));
  EXPECT_TRUE(lane.InArea({0, 25, 5}));
}

TEST(AreaTest, ByDirectionAndDegenerateCorridors) {
  // Length 6 and width 2 along +x span x from 1 to 7 and z from 0 to 2; the right-hand side is
  // towards -z.
  Area lane = Area().CreateByDir({1, 0, 1}, {1, 0, 0}, 6, 2);
  EXPECT_TRUE(VectorNear(lane.points()[0], {1, 0, 0}));
  EXPECT_TRUE(VectorNear(lane.points()[2], {7, 0, 2}));
  EXPECT_TRUE(lane.InArea({4, 0, 1.5f}));
  EXPECT_FALSE(lane.InArea({4, 0, 2.5f}));

  // With no length there is no direction to widen across, so the four corners fall together and
  // not even that point is inside.
  Area point = Area().Create({3, 0, 3}, {3, 0, 3}, 4);
  for (const Vector3& corner : point.points()) EXPECT_EQ(corner, Vector3(3, 0, 3));
  EXPECT_FALSE(point.InArea({3, 0, 3}));

  Area never;
  EXPECT_FALSE(never.created());
  EXPECT_FALSE(never.InArea({0, 0, 0}));
  EXPECT_FALSE(never.InArea({0, 0, 0}, 5));
}

namespace {
// A clockwise triangle seen from above (+x right, +z up the view).
PolygonArea Triangle(float height = 0) {
  PolygonArea area;
  area.SetPoints({{0, height, 0}, {5, height, 10}, {10, height, 0}});
  return area;
}

// Corners run clockwise seen from above, like the triangle's; the outward normals below rely on
// that order.
PolygonArea Square(float size) {
  PolygonArea area;
  area.SetPoints({{0, 0, 0}, {0, 0, size}, {size, 0, size}, {size, 0, 0}});
  return area;
}
}  // namespace

TEST(PolygonAreaTest, InsideOutsideAndOnTheEdges) {
  PolygonArea triangle = Triangle();
  EXPECT_TRUE(triangle.InArea({5, 0, 3}));
  EXPECT_FALSE(triangle.InArea({1, 0, 8}));
  EXPECT_TRUE(triangle.InArea({5, 0, 0}));
  // At z = 8 the slanted edge is at x = 4, and the point is about 2.68 away from it: within 3 but
  // not within 1.
  EXPECT_TRUE(triangle.InArea({1, 0, 8}, 3));
  EXPECT_FALSE(triangle.InArea({1, 0, 8}, 1));
  EXPECT_EQ(triangle.minPoint(), Vector3(0, 0, 0));
  EXPECT_EQ(triangle.maxPoint(), Vector3(10, 0, 10));
  ASSERT_EQ(triangle.lines().size(), 3u);
  EXPECT_EQ(triangle.lines()[2].end, triangle.points()[0]);
}

TEST(PolygonAreaTest, ClampHoldsPointsInTheWidenedBoundingBox) {
  PolygonArea triangle = Triangle();
  // Outside the triangle but inside its box: unchanged.
  EXPECT_EQ(triangle.Clamp({1, 2, 8}, 0), Vector3(1, 2, 8));
  EXPECT_EQ(triangle.Clamp({-5, 2, 15}, 1), Vector3(-1, 2, 11));
  // Two margins act on x and z separately, and negative ones shrink the box: x is held to 1..9 and
  // z to 2..8, while height passes through.
  EXPECT_EQ(triangle.Clamp({-5, 2, 15}, -1, -2), Vector3(1, 2, 8));
  EXPECT_EQ(triangle.Clamp({20, 0, -3}, 0.5f, 0), Vector3(10.5f, 0, 0));
  PolygonArea empty;
  empty.SetPoints({});
  // Without corners the box collapses to the origin, so clamping moves x and z to 0 and keeps the
  // height.
  EXPECT_EQ(empty.minPoint(), Vector3(0));
  EXPECT_EQ(empty.Clamp({3, 1, -3}, 0), Vector3(0, 1, 0));
  EXPECT_FALSE(empty.InArea({0, 0, 0}, 1));
}

TEST(PolygonAreaTest, ClampLineStopsAtTheBorderMovedInwards) {
  PolygonArea square = Square(10);
  // The end is returned untouched, height included, when it is already inside or when the start is
  // outside.
  EXPECT_EQ(square.ClampLine({5, 0, 5}, {6, 3, 6}, 0.5f), Vector3(6, 3, 6));
  EXPECT_EQ(square.ClampLine({15, 0, 5}, {16, 3, 6}, 0.5f), Vector3(16, 3, 6));
  // The edge at x = 10 is moved in by 0.5, so the line stops at 9.5, and the result is put on the
  // ground.
  EXPECT_TRUE(VectorNear(square.ClampLine({5, 2, 5}, {15, 2, 5}, 0.5f), {9.5f, 0, 5}, 1e-4f));
  EXPECT_TRUE(VectorNear(square.ClampLine({5, 0, 5}, {5, 0, -5}, 1), {5, 0, 1}, 1e-4f));
  // Corners above the ground never meet the line at height 0: the end comes back grounded.
  PolygonArea raised;
  raised.SetPoints({{0, 1, 0}, {0, 1, 10}, {10, 1, 10}, {10, 1, 0}});
  EXPECT_EQ(raised.ClampLine({5, 0, 5}, {15, 4, 5}, 0.5f), Vector3(15, 0, 5));
}

TEST(PolygonAreaTest, SegmentIntersectionGivesTheOutwardNormal) {
  PolygonArea square = Square(10);
  Vector3 point, normal;
  EXPECT_TRUE(square.SegmentIntersection({5, 3, 5}, {15, 3, 5}, point, normal));
  EXPECT_TRUE(VectorNear(point, {10, 0, 5}, 1e-4f));
  EXPECT_EQ(normal, Vector3(1, 0, 0));
  EXPECT_TRUE(square.SegmentIntersection({5, 0, 5}, {5, 0, -5}, point, normal));
  EXPECT_EQ(normal, Vector3(0, 0, -1));
  // A segment ending exactly on an edge does not cross it.
  EXPECT_FALSE(square.SegmentIntersection({5, 0, 5}, {10, 0, 5}, point, normal));
  // A miss also resets both outputs, so results of an earlier hit do not linger.
  EXPECT_EQ(point, Vector3(0));
  EXPECT_EQ(normal, Vector3(0));
}

TEST(PolygonAreaTest, RepeatedCornersGiveNoNaN) {
  PolygonArea area;
  // The doubled corner makes an edge of zero length, and dividing by that length would give NaN.
  area.SetPoints({{0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}});
  Vector3 end = area.ClampLine({5, 0, 5}, {5, 0, 15}, 0.5f);
  EXPECT_TRUE(VectorNear(end, {5, 0, 9.5f}, 1e-4f));
  Vector3 point, normal;
  EXPECT_TRUE(area.SegmentIntersection({5, 0, 5}, {5, 0, 15}, point, normal));
  EXPECT_FALSE(HasNaN(point) || HasNaN(normal));
  EXPECT_EQ(normal, Vector3(0, 0, 1));
  EXPECT_TRUE(area.InArea({0, 0, 10.2f}, 0.5f));
}
