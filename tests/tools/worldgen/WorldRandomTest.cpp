#include <gtest/gtest.h>

#include "../../../tools/worldgen/WorldRandom.h"

// The published PCG32 sequence for seed 42 and stream 54, so the world does not depend on the
// standard library that builds the tool.
TEST(WorldRandomTest, FollowsThePublishedSequence) {
  WorldRandom random(42, 54);
  for (std::uint32_t expected : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu})
    EXPECT_EQ(random.Next(), expected);
}

TEST(WorldRandomTest, RangesStayInBoundsAndStreamsDiffer) {
  WorldRandom random(7, 1);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    int v = random.Range(-3, 4);
    ASSERT_GE(v, -3);
    ASSERT_LT(v, 4);
    sawLow |= v == -3, sawHigh |= v == 3;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Weighted({0, 0, 9}), 2);
  EXPECT_NE(WorldRandom::For(1, "clubs ENL1").Next(), WorldRandom::For(1, "clubs ESL1").Next());
  EXPECT_EQ(WorldRandom::For(1, "clubs ENL1").Next(), WorldRandom::For(1, "clubs ENL1").Next());
}
