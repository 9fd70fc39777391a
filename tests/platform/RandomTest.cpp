/*
 * Draws from Random many times and checks the bounds, coverage, evenness and repeatability of the
 * results. The generator is static, so SetUp reseeds it with a fixed number; the statistical
 * checks thus see the same draws in each run and do not fail by chance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/Random.h"

using namespace platform;

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::SeedForTests(20240611); }
  static constexpr int draws = 20000;
};

TEST_F(RandomTest, IntegerRangesExcludeTheMaximum) {
  struct Case {
    int min, max;
    std::set<int> values;
  };
  const Case cases[] = {
      {0, 3, {0, 1, 2}},
      {-1, 1, {-1, 0}},
      {5, 5, {5}},
      {3, 0, {1, 2, 3}},  // reversed bounds run the other way
  };
  // With at most three values and 20000 draws, a missing value is practically impossible. Equal
  // sets therefore show both that nothing outside the range appears and that each value in it
  // does.
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < draws; ++i) seen.insert(Random::Range(c.min, c.max));
    EXPECT_EQ(seen, c.values) << c.min << ", " << c.max;
  }
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 4294967295, does not fit in an int, so a plain max - min would
    // overflow.
    int v = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
  }
}

TEST_F(RandomTest, RealRangesStayWithinBothBounds) {
  struct Case {
    float min, max;
  };
  const Case cases[] = {{0.5f, 1.0f}, {-3, -2}, {2, 1}, {0.3f, 0.3f}};
  for (const Case& c : cases) {
    float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
    // Each starts at the opposite bound, so draws within the range can only move it outwards.
    float least = hi, most = lo;
    for (int i = 0; i < draws; ++i) {
      float v = Random::Range(c.min, c.max);
      least = std::min(least, v);
      most = std::max(most, v);
    }
    EXPECT_GE(least, lo);
    EXPECT_LE(most, hi);
    // For 0.5 to 1 some draw must fall below 0.505. The added 1e-6 lets the strict comparison hold
    // when both bounds are equal.
    EXPECT_LT(least, lo + (hi - lo) * 0.01f + 1e-6f) << "draws reach down to the minimum";
    EXPECT_GT(most, hi - (hi - lo) * 0.01f - 1e-6f) << "and up to the maximum";
  }
  EXPECT_EQ(Random::Range(0.3f, 0.3f), 0.3f) << "equal bounds: the one value, so max is included";
  for (int i = 0; i < draws; ++i) {
    float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
}

TEST_F(RandomTest, SeedingRepeatsTheSequence) {
  auto sequence = [] {
    std::vector<int> s;
    for (int i = 0; i < 50; ++i) s.push_back(Random::Range(0, 1000000));
    return s;
  };
  Random::SeedForTests(7);
  auto first = sequence();
  Random::SeedForTests(7);
  EXPECT_EQ(sequence(), first);
  Random::SeedForTests(8);
  EXPECT_NE(sequence(), first);
}

TEST_F(RandomTest, CircleAndSpherePointsAreInsideOrOnAndSpreadEvenly) {
  Vector3 sum(0);
  int innerCircle = 0;
  for (int i = 0; i < draws; ++i) {
    Vector2 c = Random::insideUnitCircle();
    ASSERT_LE(glm::length(c), 1.0f + 1e-6f);
    if (glm::length(c) < 0.5f) ++innerCircle;
    Vector3 s = Random::onUnitSphere();
    ASSERT_NEAR(glm::length(s), 1.0f, 1e-5f);
    sum += s;
    ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
  }
  // The mean of 20000 even directions has a length of about 1 / sqrt(20000) = 0.007, well below
  // the limit.
  EXPECT_LT(glm::length(sum / float(draws)), 0.03f) << "no side of the sphere is favoured";
  // Uniform over the area: a quarter of the points lie within half the radius.
  EXPECT_NEAR(innerCircle / float(draws), 0.25f, 0.02f);
}

}  // namespace
