/*
 * Checks the rows of the match statistics table: which titles a game mode lists and in what order,
 * and how a row turns both sides' figures into texts and a bar share. Both tests call
 * MatchStatRows::Build directly with plain figures, so they need no scene and no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/MatchStatRows.h"

namespace {
std::vector<std::string> Titles(const std::vector<MatchStatRow>& rows) {
  std::vector<std::string> out;
  for (const MatchStatRow& r : rows) out.push_back(r.title);
  return out;
}
}  // namespace

TEST(MatchStatRowsTest, EachModeShowsItsOwnRows) {
  struct Case {
    GameMode mode;
    std::vector<std::string> titles;
  };
  const std::vector<std::string> normal = {"POSSESSION", "SHOTS", "ON TARGET", "PASSES", "PASSES COMPLETED",
                                           "TACKLES", "CORNERS", "OFFSIDES", "FOULS"};
  // A full match has the nine rows of AttackAndDefend with the cards added at the end, ten in all.
  std::vector<std::string> match = normal;
  match.push_back("CARDS");
  for (const Case& c : std::vector<Case>{{GameMode::Match, match},
                                         {GameMode::AttackAndDefend, normal},
                                         {GameMode::Penalties, {"SHOTS", "ON TARGET", "SAVES"}},
                                         {GameMode::FreeKicks, {"SHOTS", "ON TARGET", "SAVES", "BLOCKED"}}}) {
    SCOPED_TRACE(std::string(ToString(c.mode)));
    EXPECT_EQ(Titles(MatchStatRows::Build(c.mode, {}, {})), c.titles);
  }
}

TEST(MatchStatRowsTest, RowsCarryBothSidesFiguresAndTheirShare) {
  MatchSideFigures home, away;
  home.possession = 62;
  away.possession = 38;
  home.shots = 3;
  away.shots = 1;
  home.tackles = 4;
  away.fouls = 2;
  std::vector<MatchStatRow> rows = MatchStatRows::Build(GameMode::Match, home, away);
  // An ASSERT, because the checks below index as far as rows[9].
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[0].homeText(), "62%");
  EXPECT_EQ(rows[0].awayText(), "%38") << "the away percentage reads from the middle out";
  EXPECT_FLOAT_EQ(rows[0].bar(), 0.62f);
  EXPECT_EQ(rows[1].homeText(), "3");
  // The bar is the home share of the total: 3 / (3 + 1) = 0.75.
  EXPECT_FLOAT_EQ(rows[1].bar(), 0.75f);
  EXPECT_FLOAT_EQ(rows[2].bar(), 0.5f) << "no shots on target on either side: the bar stands in the middle";
  EXPECT_EQ(rows[5].home, 4);
  EXPECT_EQ(rows[8].away, 2);
  EXPECT_EQ(rows[9].kind, MatchStatRow::Kind::Cards);
}
