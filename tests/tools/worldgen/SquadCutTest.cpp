// The checks see squads as careers cut them; the cut must be the game's.
#include <gtest/gtest.h>

#include "../../../tools/worldgen/SquadCut.h"

namespace {
// Builds the players in the order given, each 1000 dearer than the one before, starting at 2000.
// The first player of a position is thus its cheapest, which lets the tests name by index who must
// go.
List<Ref<PlayerData>> Squad(const std::vector<std::pair<FieldPos, int>>& counts) {
  List<Ref<PlayerData>> players;
  int price = 1000;
  for (auto [pos, n] : counts)
    for (int i = 0; i < n; ++i) {
      auto p = std::make_shared<PlayerData>();
      p->fieldPos = pos;
      p->price = price += 1000;
      p->ct_id = 1;
      players.push_back(p);
    }
  return players;
}

int Count(const List<Ref<PlayerData>>& players, FieldPos pos) {
  return static_cast<int>(
      std::count_if(players.begin(), players.end(), [&](const auto& p) { return p->fieldPos == pos; }));
}
}  // namespace

TEST(SquadCutTest, DropsTheCheapestExtraGoalkeeper) {
  auto players = Squad({{FieldPos::GK, 3}, {FieldPos::CB, 4}});
  // Seven players are far below 28, yet the third goalkeeper still goes: the limit on goalkeepers
  // applies whatever the squad size.
  auto cut = SquadCut::Cut(players, 28, 2);
  ASSERT_EQ(Count(cut, FieldPos::GK), 2);
  // Index 0 is the goalkeeper priced 2000, the cheapest of the three.
  EXPECT_EQ(std::find(cut.begin(), cut.end(), players[0]), cut.end());
  EXPECT_EQ(SquadCut::Cut(Squad({{FieldPos::GK, 2}}), 28, 2).size(), 2u);
}

TEST(SquadCutTest, StopsAtTheSquadSizeWhileDroppingACrowdedPosition) {
  auto players = Squad({{FieldPos::GK, 2},
                        {FieldPos::CB, 7},
                        {FieldPos::LB, 3},
                        {FieldPos::RB, 3},
                        {FieldPos::DM, 3},
                        {FieldPos::CM, 4},
                        {FieldPos::LM, 2},
                        {FieldPos::RM, 2},
                        {FieldPos::CF, 4}});
  ASSERT_EQ(players.size(), 30u);
  // Thirty players need only two cuts to reach 28, and both fall on the seven centre backs,
  // leaving five.
  auto cut = SquadCut::Cut(players, 28, 2);
  EXPECT_EQ(cut.size(), 28u);
  EXPECT_EQ(Count(cut, FieldPos::CB), 5);
  // Index 2 follows the two goalkeepers, so it is the cheapest centre back, at 4000.
  EXPECT_EQ(std::find(cut.begin(), cut.end(), players[2]), cut.end());
  EXPECT_EQ(cut.front()->fieldPos, FieldPos::GK);
  // The input had the cheaper goalkeeper first, so the cut also sorts: goalkeepers lead, the
  // dearer one ahead.
  EXPECT_GT(cut[0]->price, cut[1]->price);
}

TEST(SquadCutTest, BorrowingTeamsTakeTheirSourcesPlayers) {
  auto players = Squad({{FieldPos::GK, 2}});
  TeamData borrower;
  // The players carry ct_id 1, which matches ref_id and not the borrower's own id 9, so they can
  // only be found through ref_id.
  borrower.id = 9, borrower.ref_id = 1, borrower.type = TeamType::Club;
  EXPECT_EQ(SquadCut::TeamPlayers(borrower, players).size(), 2u);
  // With the same ref_id, a team of type None gets nobody.
  borrower.type = TeamType::None;
  EXPECT_TRUE(SquadCut::TeamPlayers(borrower, players).empty());
}
