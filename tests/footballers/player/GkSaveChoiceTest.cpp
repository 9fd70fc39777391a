/*
 * Checks the keeper's save choice as plain functions of their input, with no match scene or
 * footballer. Each row of kChoices describes a ball by its distance, height and flags; ChooseSave
 * turns it into a state name and two flags, which must match the row exactly. IsParry is tested
 * apart because it draws at random: sure outcomes are repeated, and the uncertain one is counted
 * over many draws.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "footballers/player/GkController.h"
#include "platform/Random.h"

namespace {

// Reach tops of levels 0 to 4 (m).
constexpr std::array<float, 5> kReach = {0.5f, 1.0f, 1.5f, 2.0f, 2.4f};

// The expected save is a name without a side. The state played in a match can carry one, as with
// JumpT1Right in the trick shot test of GkSaveTest.
struct ChoiceCase {
  const char* name;
  GkController::SaveCase in;
  std::string save;
  bool holdable, closer;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// ChoiceCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// The common ball: 15 m/s at a keeper of 80. Flags not set here, such as trickShot or freeKicks,
// keep the defaults of SaveCase, and a row that needs them goes through With.
GkController::SaveCase Case(float distance, float height, bool canHold = true, bool parry = false) {
  GkController::SaveCase c;
  c.distance = distance;
  c.height = height;
  c.canHold = canHold;
  c.parry = parry;
  c.speed = 15;
  c.goalkeeping = 80;
  c.reach = kReach;
  return c;
}

// The case comes in by value, so an edit changes this copy alone. The edits are lambdas without
// captures, since only those convert to a plain function pointer.
GkController::SaveCase With(GkController::SaveCase c, void (*edit)(GkController::SaveCase&)) {
  edit(c);
  return c;
}

// Heights are picked to fall between the reach tops. Straight at him, 0.3 m is under the first top
// of 0.5 and gives TakeBall1, 1.2 m lies between 1.0 and 1.5 and gives TakeBall3, 2.2 m is under
// the last top of 2.4 and gives TakeBall5, and 2.6 m is over them all and gives BlockOn3. The fast
// free kick beside him is the one row where both flags are false.
const ChoiceCase kChoices[] = {
    {"beaten in open play", With(Case(1, 1), [](auto& c) { c.trickShot = true; }), "JumpT1", false, true},
    {"beaten by a penalty far from him on the long draw",
     With(Case(2.5f, 1), [](auto& c) { c.trickShot = c.penaltyKick = c.longTrickDive = true; }), "JumpT2", false, true},
    {"beaten by a penalty near him", With(Case(1.5f, 1), [](auto& c) { c.trickShot = c.penaltyKick = c.longTrickDive = true; }),
     "JumpB1_1", false, true},
    {"beaten by a penalty far from him on the short draw",
     With(Case(2.5f, 1), [](auto& c) { c.trickShot = c.penaltyKick = true; }), "JumpB1_1", false, true},
    {"skill flick over him", With(Case(0.5f, 1.2f), [](auto& c) { c.skillHit = true; }), "BlockOn3", false, true},
    {"straight at his shins", Case(0.3f, 0.3f), "TakeBall1", true, false},
    {"straight at his chest", Case(0.3f, 1.2f), "TakeBall3", true, false},
    {"straight at him above his head", Case(0.3f, 2.2f), "TakeBall5", true, false},
    {"straight at him over his reach", Case(0.3f, 2.6f), "BlockOn3", true, false},
    {"straight at him, parried low", Case(0.3f, 0.3f, false, true), "BlockOn1_1", false, true},
    {"straight at him, parried at the knee", Case(0.3f, 0.7f, false, true), "BlockOn1_2", false, true},
    {"straight at him, not holdable at the chest", Case(0.3f, 1.2f, false), "BlockOn2", false, true},
    {"straight at him, not holdable high", Case(0.3f, 1.8f, false), "BlockOn3", false, true},
    {"near, low", Case(0.8f, 0.3f), "JumpA1", true, false},
    {"near, at the knee", Case(0.8f, 0.7f), "JumpA2_1", true, false},
    {"near, at the chest", Case(0.8f, 1.2f), "JumpA2_2", true, false},
    {"near, high", Case(0.8f, 1.8f), "JumpA3", true, false},
    {"near, parried low", Case(0.8f, 0.3f, false, true), "BlockSide1", false, true},
    {"near, parried at the chest", Case(0.8f, 1.2f, false, true), "BlockSide2", false, true},
    {"near, parried high", Case(0.8f, 1.8f, false, true), "BlockOn3", false, true},
    {"a weak keeper far from the ball jumps, never dives",
     With(Case(2.5f, 1.8f), [](auto& c) { c.goalkeeping = 39; }), "JumpA3", true, false},
    {"parried far away", Case(2, 0.3f, false, true), "BlockSide3", false, true},
    {"parried a little away, low", Case(1.2f, 0.3f, false, true), "BlockSide1", false, true},
    {"parried a little away, at the chest", Case(1.2f, 1.2f, false, true), "BlockSide2", false, true},
    {"full dive low and near", Case(1.2f, 0.3f), "JumpB1_1", true, false},
    {"full dive low and far", Case(2, 0.3f), "JumpB1_2", true, false},
    {"full dive at the knee", Case(2, 0.7f), "JumpB2_1", true, false},
    {"full dive at the chest", Case(2, 1.2f), "JumpB2_2", true, false},
    {"full dive high", Case(2, 1.8f), "JumpB3", true, false},
    {"a fast free kick beside him is never held",
     With(Case(0.6f, 1.2f), [](auto& c) { c.freeKicks = true, c.speed = 19; }), "JumpA2_2", false, false},
    {"a fast free kick straight at him may be held",
     With(Case(0.3f, 1.2f), [](auto& c) { c.freeKicks = true, c.speed = 19; }), "TakeBall3", true, false},
};

class GkSaveChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(GkSaveChoiceTest, PicksTheStateAndFlags) {
  const ChoiceCase& c = GetParam();
  GkController::Save s = GkController::ChooseSave(c.in);
  EXPECT_EQ(s.name, c.save);
  EXPECT_EQ(s.holdable, c.holdable);
  EXPECT_EQ(s.closer, c.closer);
}

// Test names may hold only letters, digits and underscores, so the index is used in place of the
// row's name, which has spaces and commas.
INSTANTIATE_TEST_SUITE_P(Choices, GkSaveChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GkParryTest, OnlyACloseFastShotIsParried) {
  platform::Random::SeedForTests(3);
  // Not a close fast shot: never, whatever the keeper.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(GkController::IsParry(false, 0.2f, 30, 0));
  // Straight at him and hard: always, even for the best keeper.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(GkController::IsParry(true, 0.4f, 20, 100));
  // Otherwise the draw weighs goalkeeping against speed × 5: a keeper of 0 always parries, and
  // a keeper of 100 against a 17 m/s shot (weight 85) catches about half of the time.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(GkController::IsParry(true, 1, 17, 0));
  // Weights of 85 for a parry and 100 for a catch give 85 / 185, about 46 percent, or some 184
  // parries in 400 draws. The bounds leave wide room on both sides, so a changed random sequence
  // should still pass.
  int parried = 0;
  for (int i = 0; i < 400; ++i) parried += GkController::IsParry(true, 1, 17, 100) ? 1 : 0;
  EXPECT_GT(parried, 120);
  EXPECT_LT(parried, 250);
}

}  // namespace
