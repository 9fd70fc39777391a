/*
 * Checks the random helpers by drawing many times and comparing the shares with the expected ones.
 * The fixture seeds the shared generator before each test, so the draws repeat from run to run and
 * the tolerances do not fail by chance. Weighted choice, percent draws, uniform picks and the
 * stepped range are covered, along with weights or collections that leave nothing to choose from.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "foundation/util/ClassExt.h"
#include "foundation/util/RandomX.h"
#include "foundation/util/StructExt.h"
#include "foundation/util/Utils.h"
#include "platform/Random.h"

using platform::Random;

namespace {
class RandomChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::SeedForTests(2024); }

  // How often each index comes out of n weighted draws.
  static std::map<int, int> Counts(std::vector<int> rates, int n) {
    std::map<int, int> counts;
    // The map gains a key when an index first comes up, so an index that was never drawn is absent
    // rather than zero.
    for (int i = 0; i < n; ++i) ++counts[Utils::RandomResult(rates)];
    return counts;
  }
};
}  // namespace

TEST_F(RandomChoiceTest, WeightedChoiceFollowsTheRates) {
  auto counts = Counts({90, 10}, 10000);
  // Five standard deviations of slack: the share of 10000 draws at 0.9 varies by about 0.003.
  EXPECT_NEAR(counts[0] / 10000.0, 0.9, 0.015);
  EXPECT_EQ(counts[0] + counts[1], 10000);
  EXPECT_EQ(Counts({0, 5}, 500), (std::map<int, int>{{1, 500}}));
  EXPECT_EQ(Utils::RandomResult({0, 0, 7}), 2);
  counts = Counts({3, 0, 1}, 4000);
  // Asked with count because the subscript would insert the missing key.
  EXPECT_EQ(counts.count(1), 0u);
  // Rates 3, 0 and 1 add up to 4, so index 0 is expected in 3/4 of the draws.
  EXPECT_NEAR(counts[0] / 4000.0, 0.75, 0.03);
}

TEST_F(RandomChoiceTest, WeightsWithoutPositiveTotalGiveIndexZero) {
  // The weights are all zero, missing, all negative, or zero with a negative; index 0 has to come
  // out in each draw, even for the empty list.
  for (std::vector<int> rates : std::vector<std::vector<int>>{{0, 0, 0}, {}, {-5, -1}, {0, -3}})
    EXPECT_EQ(Counts(rates, 50), (std::map<int, int>{{0, 50}}));
  // A negative rate counts as none: never chosen, and it takes nothing from the others.
  auto counts = Counts({-50, 10, 10}, 4000);
  EXPECT_EQ(counts.count(0), 0u);
  // The total counts the two tens alone: 10/20 = 0.5.
  EXPECT_NEAR(counts[1] / 4000.0, 0.5, 0.03);
}

TEST_F(RandomChoiceTest, PercentCoinAndSignDraws) {
  int hits = 0, heads = 0, minus = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(Utils::RandomPercent(0));
    // Percentages below zero behave as zero.
    EXPECT_FALSE(Utils::RandomPercent(-20));
    EXPECT_TRUE(Utils::RandomPercent(100));
    hits += Utils::RandomPercent(25);
    heads += Utils::RandomTrue();
    int sign = Utils::RandomMul();
    EXPECT_TRUE(sign == 1 || sign == -1);
    minus += sign == -1;
  }
  EXPECT_NEAR(hits / 2000.0, 0.25, 0.03);
  EXPECT_NEAR(heads / 2000.0, 0.5, 0.04);
  EXPECT_NEAR(minus / 2000.0, 0.5, 0.04);
}

TEST_F(RandomChoiceTest, UniformPicksReachEveryElement) {
  std::vector<int> values{4, 5, 6};
  std::array<float, 2> reals{0.5f, 1.5f};
  std::vector<platform::Vector3> vectors{{1, 0, 0}, {0, 1, 0}};
  auto first = std::make_shared<int>(1), second = std::make_shared<int>(2);
  std::vector<std::shared_ptr<int>> refs{first, second};
  std::map<int, int> seen;
  for (int i = 0; i < 300; ++i) {
    ++seen[Utils::RandomInt(values)];
    // The offsets keep the results of different helpers recognisable in one map: the real 1.5 is
    // counted under 15, the second reference under 202 or 302.
    ++seen[static_cast<int>(Utils::RandomFloat(reals) * 10)];
    ++seen[static_cast<int>(Utils::RandomVector(vectors).y) + 100];
    ++seen[*Utils::RandomItem(refs) + 200];
    ++seen[*ClassExt::RandomSelect(refs) + 300];
    ++seen[StructExt::RandomSelect(values) + 400];
    ++seen[Utils::RandomValue(values) + 500];
  }
  // An element is expected 100 times among three or 150 times among two, so more than 30 is a
  // loose floor that a reachable element clears.
  for (int key : {4, 5, 6, 15, 100, 101, 201, 202, 301, 302, 404, 405, 406, 504, 505, 506})
    EXPECT_GT(seen[key], 30) << key;
}

TEST_F(RandomChoiceTest, PicksFromEmptyCollectionsGiveEmptyValues) {
  // References come back null and values as zero, so callers get a result without a size check.
  EXPECT_EQ(Utils::RandomItem(std::vector<std::shared_ptr<int>>{}), nullptr);
  EXPECT_EQ(ClassExt::RandomSelect(std::vector<std::shared_ptr<int>>{}), nullptr);
  EXPECT_EQ(Utils::RandomValue(std::vector<int>{}), 0);
  EXPECT_EQ(StructExt::RandomSelect(std::array<float, 0>{}), 0.0f);
  EXPECT_EQ(Utils::RandomInt({}), 0);
  EXPECT_EQ(Utils::RandomFloat({}), 0.0f);
  EXPECT_EQ(Utils::RandomVector({}), platform::Vector3(0));
}

TEST_F(RandomChoiceTest, RangeStepsInHundredthsWithTheMaximumIncluded) {
  EXPECT_EQ(RandomX::Range(0.3f, 0.3f), 0.3f);
  std::map<int, int> counts;
  for (int i = 0; i < 51000; ++i) {
    float v = RandomX::Range(0.5f, 1);
    // Rounded rather than cut, as a float such as 0.57 times 100 may fall just below the whole
    // number.
    int hundredths = static_cast<int>(std::lround(v * 100));
    EXPECT_EQ(v, static_cast<float>(hundredths) / 100) << v;
    ++counts[hundredths];
  }
  // From 0.50 to 1.00 there are 51 hundredths with both ends, hence 51000 draws for about 1000
  // each.
  ASSERT_EQ(counts.size(), 51u);
  EXPECT_EQ(counts.begin()->first, 50);
  EXPECT_EQ(counts.rbegin()->first, 100);
  for (auto [k, n] : counts) EXPECT_NEAR(n, 1000, 150) << k;
  for (int i = 0; i < 500; ++i) {
    // The minimum is no whole hundredth here; the result must still not leave the bounds.
    float v = RandomX::Range(0.555f, 0.6f);
    EXPECT_TRUE(v >= 0.555f && v <= 0.6f) << v;
  }
  EXPECT_EQ(RandomX::Range(-0.5f, -0.5f), -0.5f);
}
