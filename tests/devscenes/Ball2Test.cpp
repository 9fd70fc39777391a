#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "devscenes/Ball2.h"
#include "platform/Random.h"

using platform::Vector3;

namespace {

float GroundDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The arc runs from start to target through count points between them; without a bulge it is
// the straight way, evenly spaced, with every point a number.
TEST(Ball2Curve, PointsRunFromStartToTargetAlongTheArcOrTheStraightWay) {
  struct Case {
    const char* what;
    Vector3 start, target;
    float bulge;
    int side, count;
  };
  const Case cases[] = {
      {"no bulge", {0, 0, 0}, {0, 0, 10}, 0, 1, 4},
      {"no bulge, to the left", {2, 0.5f, -3}, {-6, 0, 5}, 0, -1, 7},
      {"to the right", {0, 0, 0}, {0, 0, 10}, 2, 1, 9},
      {"to the left", {0, 0, 0}, {0, 0, 10}, 2, -1, 9},
      {"a long curl", {-5, 0, 0}, {15, 0, 20}, 4, 1, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Vector3> p = Ball2::GetCurvePoints(c.start, c.target, c.bulge, c.side, c.count);
    ASSERT_EQ(p.size(), static_cast<size_t>(c.count + 2));
    EXPECT_LT(GroundDistance(p.front(), c.start), 1e-4f);
    EXPECT_LT(GroundDistance(p.back(), c.target), 1e-4f);
    for (Vector3 q : p) {
      EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.z));
      EXPECT_EQ(q.y, 0);
    }
    Vector3 s{c.start.x, 0, c.start.z}, t{c.target.x, 0, c.target.z};
    Vector3 way = glm::normalize(t - s);
    Vector3 right{way.z, 0, -way.x};
    // How far each point lies out of the straight way, towards the chosen side.
    float most = 0;
    for (Vector3 q : p) {
      float out = glm::dot(q - s, right) * static_cast<float>(c.side);
      EXPECT_GT(out, -1e-3f);
      most = std::max(most, out);
    }
    EXPECT_NEAR(most, c.bulge, c.bulge == 0 ? 1e-4f : 0.05f * c.bulge);
    // Consecutive points are evenly spaced.
    float step = glm::length(p[1] - p[0]);
    for (size_t i = 2; i < p.size(); ++i) EXPECT_NEAR(glm::length(p[i] - p[i - 1]), step, 1e-3f);
  }
}

TEST(Ball2Curve, TheSameStartAndTargetGiveOnePointRepeated) {
  for (float bulge : {0.0f, 3.0f}) {
    std::vector<Vector3> p = Ball2::GetCurvePoints({1, 0, 1}, {1, 0, 1}, bulge, 1, 3);
    ASSERT_EQ(p.size(), 5u);
    for (Vector3 q : p) EXPECT_LT(GroundDistance(q, {1, 0, 1}), 1e-5f);
  }
}

TEST(Ball2Shot, WeightsBecomeWholePercentagesRoundedHalfToEven) {
  struct Case {
    float a, b, c;
    std::vector<int> percent;
  };
  for (const Case& c : {Case{1, 1, 2, {25, 25, 50}}, Case{12.5f, 12.5f, 75, {12, 12, 75}},
                        Case{13.5f, 11.5f, 75, {14, 12, 75}}, Case{0, 0, 0, {0, 0, 0}}, Case{200, 200, 10, {49, 49, 2}}})
    EXPECT_EQ(Ball2::Percentages(c.a, c.b, c.c), c.percent) << c.a << " " << c.b << " " << c.c;
}

// A: falls with distance, C: rises, B: peaks at half the distance; a weight of nothing is never drawn.
TEST(Ball2Shot, TheDrawFollowsTheWeightsOfTheDistance) {
  platform::Random::SeedForTests(11);
  struct Case {
    float distance, maxDistance;
    float aMin, aMax, bMin, bMax, cMin, cMax;
    int only;
  };
  const Case cases[] = {
      {0, 30, 0, 100, 0, 100, 0, 100, 0},    // at the foot: only A weighs
      {30, 30, 0, 100, 0, 100, 0, 100, 2},   // at the far end: only C
      {45, 30, 0, 100, 0, 100, 0, 100, 2},   // beyond it: clamped to the far end
      {15, 30, 0, 0, 0, 100, 0, 0, 1},       // halfway: B's peak
      {10, 0, 0, 100, 0, 100, 0, 100, 0},    // no range at all counts as the foot
  };
  for (const Case& c : cases)
    for (int i = 0; i < 50; ++i)
      EXPECT_EQ(Ball2::SelectRandomABC(c.distance, c.maxDistance, c.aMin, c.aMax, c.bMin, c.bMax, c.cMin, c.cMax),
                c.only)
          << "distance " << c.distance;
}

TEST(Ball2Shot, ShotValuesStayInsideTheirOptionsRanges) {
  platform::Random::SeedForTests(5);
  std::set<int> speeds;
  for (float distance : {0.0f, 10.0f, 20.0f, 30.0f})
    for (int i = 0; i < 200; ++i) {
      Ball2::ShotValues v = Ball2::GetShotValues(distance, 30);
      speeds.insert(v.speed);
      ASSERT_GE(v.speed, 15);
      ASSERT_LE(v.speed, 23);
      if (v.speed <= 17) EXPECT_LE(v.angle, 14);
      else if (v.speed <= 20) EXPECT_LE(v.angle, 29);
      else EXPECT_TRUE(v.angle >= 5 && v.angle <= 19) << v.angle;
      EXPECT_GE(v.angle, 0);
    }
  EXPECT_EQ(speeds.size(), 9u);  // every speed of the three options comes up
  for (float distance : {0.0f, 15.0f, 30.0f}) {
    int option = Ball2::GetShotSpeed2(distance, 30);
    EXPECT_TRUE(option >= 0 && option <= 2);
  }
}

}  // namespace
