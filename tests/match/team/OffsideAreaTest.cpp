#include <gtest/gtest.h>

#include <vector>

#include "footballers/player/AIFixture.h"
#include "match/team/PositionManager.h"

using platform::Vector3;

namespace {

class OffsideAreaTest : public AIFixture {};

// The home side attacks the goal at x = 52.5; its offside area starts at the line nearest that
// goal among the halfway line, the ball and the away side's last outfield player.
TEST_F(OffsideAreaTest, TheLineIsTheDeepestOfHalfwayBallAndLastDefender) {
  struct Case {
    const char* name;
    std::vector<float> defenders;
    bool keeper;
    float ball, line;
  } cases[] = {
      {"the defence and the ball in the other half", {-10, -5}, false, -20, 0},
      {"the last outfield defender", {10, 30}, false, 0, 30},
      {"the keeper behind him does not count", {30}, true, 0, 30},
      {"the ball deeper than the defence", {30}, true, 40, 40},
  };
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    for (float x : c.defenders) Place(away(), {x, 0, 5}, {-1, 0, 0});
    if (c.keeper) Keeper(away(), {51, 0, 0});
    ball().ResetPosition({c.ball, ball().radius, 0});
    PositionManager& pm = *home().pm;
    EXPECT_TRUE(pm.InOffsideArea({c.line + 0.5f, 0, -10})) << c.name;
    EXPECT_FALSE(pm.InOffsideArea({c.line - 0.5f, 0, -10})) << c.name;
  }
}

}  // namespace
