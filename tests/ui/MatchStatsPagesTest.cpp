/*
 * Checks how the statistics pages place things on their drawings: a pitch position on the heat
 * map, a shot's end on the goal, and the colour of a shot's result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "footballers/ShootoutInfo.h"
#include "foundation/color/ColorX.h"
#include "ui/TabAttempts.h"
#include "ui/TabPlayerStats.h"

TEST(MatchStatsPagesTest, AHeatPointOfEitherSideShowsOnTheMapOfItsTeamAttackingUp) {
  struct Case {
    platform::Vector3 position;
    int side;
    platform::Vector2 expected;
  };
  // A 210-unit map: 2 units a metre.
  for (const Case& c : {Case{{10, 0, 5}, 1, {-10, 20}}, Case{{10, 0, 5}, 2, {10, -20}}, Case{{0, 0, 0}, 2, {0, 0}},
                        Case{{-52.5f, 0, 0}, 1, {0, -105}}}) {
    // The pitch's two ground axes swap places: for side 1, {10, 0, 5} becomes {-5 × 2, 10 × 2} =
    // {-10, 20}, and side 2 gets both signs turned.
    platform::Vector2 p = TabPlayerStats::MapPoint(c.position, c.side, 210);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
  }
}

TEST(MatchStatsPagesTest, AShotsEndAndResultShowOnTheGoalDrawing) {
  struct Case {
    platform::Vector3 end;
    platform::Vector2 expected;
  };
  const float k = TabAttempts::kGoalScale;
  for (const Case& c : {Case{{0, 1, 0}, {0, k}}, Case{{0, 0, -2}, {2 * k, TabAttempts::kGoalBottom}},
                        Case{{0, 9, 30}, {-TabAttempts::kGoalHalfWidth, TabAttempts::kGoalTop}}}) {
    // Sideways the drawing is mirrored, so z = -2 lands at +2k. An end far outside, {0, 9, 30}, is
    // held at the edges.
    platform::Vector2 p = TabAttempts::GoalPoint(c.end);
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
  }
  ShootoutInfo goal, saved, wide;
  goal.isGoal = goal.isSuccess = true;
  saved.isSuccess = true;
  EXPECT_EQ(TabAttempts::ResultColor(goal), ColorX::ToColor("11FF00"));
  EXPECT_EQ(TabAttempts::ResultColor(saved), ColorX::ToColor("FFF400")) << "a saved shot on target is yellow";
  EXPECT_EQ(TabAttempts::ResultColor(wide), ColorX::ToColor("FF2800"));
}
