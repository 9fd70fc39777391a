/*
 * Checks that earned points are added to the static total in Game::xp, with or without a counter
 * on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "competitions/XP.h"
#include "platform/Text.h"
#include "ui/UIXP.h"
#include "ui/hud/HudFixture.h"

namespace {
class UIXPTest : public HudFixture {};

TEST_F(UIXPTest, EarnedPointsAddUpOnTheCounter) {
  Kickoff();
  ASSERT_NE(UIXP::current, nullptr);
  Game::xp = SafeInt(0);
  UIXP::AddXP(Points::Goal);
  UIXP::AddXP(Points::Tackle);
  int expected = XP::GetPoints(Points::Goal) + XP::GetPoints(Points::Tackle);
  // If both awards were worth nothing, the sums below would match without proving anything.
  ASSERT_GT(expected, 0);
  EXPECT_EQ(Game::xp.value(), expected);
  EXPECT_EQ(UIXP::current->text->text, "XP\n" + std::to_string(expected));
}

TEST_F(UIXPTest, PointsEarnedWithoutACounterAreKept) {
  Kickoff();
  Game::xp = SafeInt(0);
  (*engine)->DestroyImmediate(UIXP::current->object());
  // With current cleared, AddXP has to manage without a counter.
  ASSERT_EQ(UIXP::current, nullptr);
  UIXP::AddXP(Points::Save);
  EXPECT_EQ(Game::xp.value(), XP::GetPoints(Points::Save));
}
}  // namespace
