#include <gtest/gtest.h>

#include "footballers/player/PlayerAI.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/field/Goal.h"

using platform::Vector3;

namespace {

TEST(PlayerAITest, StrengthMapsOntoTheRangeAndStaysInIt) {
  struct Case {
    float strength, multiplier, min, max, value;
  } cases[] = {
      {0, 1, 10, 30, 10},     {0.5f, 1, 10, 30, 20}, {1, 1, 10, 30, 30},
      {1, 2, 10, 30, 30},     // capped at the top
      {-1, 1, 10, 30, 10},    // never below the bottom
      {0.5f, 1, 30, 10, 30},  // an upside-down range gives its first value
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(PlayerAI::StrengthToValue(c.strength, c.multiplier, c.min, c.max), c.value)
        << c.strength << " " << c.multiplier << " " << c.min << " " << c.max;
}

class PlayerAIFixture : public PlayerFixture {};

TEST_F(PlayerAIFixture, TheShotPointLiesAlongTheAimAtTheStrengthsDistance) {
  Player& p = Spawn(home(), {2, 0, 3});
  auto& ai = p.object().AddComponent<PlayerAI>();
  struct Case {
    float strength, distance;
  } cases[] = {{0.5f, 15}, {0.1f, 5}, {2, 30}};
  for (const Case& c : cases) {
    Vector3 s = ai.GetShotPoint({1, 0, 0}, c.strength, 5, 30);
    EXPECT_NEAR(VectorXZ::Distance(s, {2, 0, 3}), c.distance, 1e-4f) << c.strength;
    EXPECT_NEAR(s.z, 3, 1e-4f);
  }
  Goal* rival = p.rivalGoal();
  ASSERT_NE(rival, nullptr);
  EXPECT_EQ(ai.GetBestGoalTarget(), VectorXZ::XZ(rival->position));
}

}  // namespace
