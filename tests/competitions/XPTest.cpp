/*
 * Checks what XP pays for actions, results and simulated matches, with each test setting the
 * difficulty it needs in freshly created settings.
 */
#include <gtest/gtest.h>

#include "competitions/XP.h"
#include "data/GameSettings.h"

namespace {

class XPTest : public ::testing::Test {
 protected:
  void SetUp() override { GameSettings::Create(); }
  static void Set(Difficulty d) { GameSettings::data->difficulty = d; }
};

TEST_F(XPTest, ActionPricesFollowTheDifficulty) {
  struct Row {
    Points type;
    int amateur, semiPro, professional;
  };
  const Row rows[] = {{Points::Tackle, 1, 2, 3},
                      {Points::Shot, 6, 8, 10},
                      {Points::Goal, 24, 32, 40},
                      {Points::Save, 10, 15, 20},
                      {Points::Block, 10, 15, 20}};
  for (const Row& row : rows) {
    Set(Difficulty::Amateur);
    EXPECT_EQ(XP::GetPoints(row.type), row.amateur) << ToString(row.type);
    Set(Difficulty::SemiPro);
    EXPECT_EQ(XP::GetPoints(row.type), row.semiPro) << ToString(row.type);
    Set(Difficulty::Professional);
    EXPECT_EQ(XP::GetPoints(row.type), row.professional) << ToString(row.type);
  }
  EXPECT_EQ(XP::GetPoints(static_cast<Points>(5)), 0);
  // The loop leaves Professional set, so the third price of a list counts: 9 of {7, 8, 9}, and 0
  // where the list has no third.
  EXPECT_EQ(XP::GetPoints({7, 8, 9}), 9);
  EXPECT_EQ(XP::GetPoints({7}), 0);
}

TEST_F(XPTest, ResultsAndSimulatedMatches) {
  EXPECT_EQ(XP::GetResultPoints(0, 0), 20);
  EXPECT_EQ(XP::GetResultPoints(3, 3), 20);
  EXPECT_EQ(XP::GetResultPoints(2, 1), 60);
  EXPECT_EQ(XP::GetResultPoints(0, 1), 0);
  Set(Difficulty::SemiPro);
  // At SemiPro 5 shots at 8 and 2 goals at 32 make 104, and the 2-1 win adds 60.
  EXPECT_EQ(XP::GetMatchPoints(5, 2, 1), 164);
  Set(Difficulty::Professional);
  EXPECT_EQ(XP::GetMatchPoints(0, 0, 3), 0);
}

TEST_F(XPTest, DamagedDifficultyPricesNothing) {
  Set(static_cast<Difficulty>(7));
  EXPECT_EQ(XP::GetPoints(Points::Goal), 0);
  // Without settings the Amateur price of 24 applies. This goes last because Set writes through
  // data.
  GameSettings::data = nullptr;
  EXPECT_EQ(XP::GetPoints(Points::Goal), 24);
}

}  // namespace
