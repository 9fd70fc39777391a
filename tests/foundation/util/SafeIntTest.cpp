/*
 * Checks an integer kept as a masked number with two offsets, where the value is the first number
 * minus the first offset plus the second. The offsets come from the shared random generator, so
 * the tests seed it to know them beforehand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "foundation/util/SafeInt.h"
#include "platform/Random.h"

namespace {
// The two offsets the generator gives next after seeding, in the order they are drawn.
std::pair<int, int> NextOffsets(unsigned seed) {
  platform::Random::SeedForTests(seed);
  int first = platform::Random::Range(-10000, 10000);
  int second = platform::Random::Range(-10000, 10000);
  // Seeding again rewinds the generator, so the code under test draws the same two numbers.
  platform::Random::SeedForTests(seed);
  return {first, second};
}
}  // namespace

TEST(SafeIntTest, ValueIsMaskedByTwoFreshOffsets) {
  auto [o1, o2] = NextOffsets(3);
  SafeInt xp(100);
  EXPECT_EQ(xp, SafeInt(100 + o1 - o2, o1, o2));
  EXPECT_EQ(xp.value(), 100);

  auto [n1, n2] = NextOffsets(4);
  SafeInt more = xp + 25;
  // The sum has offsets of its own, drawn when it is made.
  EXPECT_EQ(more, SafeInt(125 + n1 - n2, n1, n2));
  EXPECT_EQ(more.ToString(), "125");
  EXPECT_EQ((more + SafeInt(-200)).value(), -75);
}

TEST(SafeIntTest, StoredTriplesReadBackAsTheyAre) {
  // 0 − 5 + 7 = 2, and below 1164 − 700 − 300 = 164.
  EXPECT_EQ(SafeInt(0, 5, 7).value(), 2);
  EXPECT_EQ(SafeInt(1164, 700, -300).value(), 164);
  EXPECT_EQ(SafeInt().value(), 0);
  // Any triple is valid: the arithmetic wraps at 32 bits.
  EXPECT_EQ(SafeInt(INT_MAX, -1, 0).value(), INT_MIN);
  EXPECT_EQ((SafeInt(INT_MAX) + 1).value(), INT_MIN);
  EXPECT_EQ(SafeInt(INT_MIN).value(), INT_MIN);
  for (int i = 0; i < 200; ++i) {
    int offset = SafeInt::RandomOfset();
    EXPECT_TRUE(offset >= -10000 && offset < 10000) << offset;
  }
}
