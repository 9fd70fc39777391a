/*
 * Checks how PointManager turns one stored layout of set-piece spots into positions for either
 * side and either wing. The records sit in static lists, which the first fixture fills by hand and
 * the second gets from the shipped scene. Queries pick records by kind, by role and by whether the
 * side attacks, and return adjusted copies. Turning negates x and z; mirroring negates z and swaps
 * left and right field positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/App.h"
#include "match/MatchFixture.h"
#include "match/team/PointManager.h"
#include "platform/Engine.h"

using platform::Vector3;

namespace {

// The records as laid out, with no pitch loaded: turning is about the origin.
class PointManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PointManager::Initialize();
    // Each kind gets the same four player records: the taker, the defending keeper, one other
    // attacker and one other defender. Their three flags are attacking, ball owner and goalkeeper,
    // in that order. A query for outfield spots therefore finds exactly one record, whether the
    // side attacks or defends.
    for (GameAction a : {GameAction::Corner, GameAction::Penalty, GameAction::Out, GameAction::FreekickWing}) {
      PointManager::ballPoints.push_back({a, {40, 0, 20}});
      PointManager::playerPoints.push_back({a, SortType::Position, {41, 0, 21}, true, true, false, {FieldPos::LM}});
      PointManager::playerPoints.push_back({a, SortType::Position, {50, 0, 2}, false, false, true, {}});
      PointManager::playerPoints.push_back(
          {a, SortType::Positioning, {30, 0, 10}, true, false, false, {FieldPos::LB, FieldPos::CB, FieldPos::LW}});
      PointManager::playerPoints.push_back({a, SortType::Position, {45, 0, -5}, false, false, false, {FieldPos::RM}});
    }
  }
  // The lists are static, so without this the records would still be there in the next test.
  void TearDown() override { PointManager::Reset(); }
};

TEST_F(PointManagerTest, SpotsAreTurnedForSideTwoAndMirroredForTheOtherWing) {
  // Mirrored, the attacker's (30, 0, 10) becomes (30, 0, -10), LB and LW become RB and RW, and CB
  // stays. Turned, it becomes (-30, 0, -10) and keeps its fields. At a corner or penalty the
  // defenders are turned according to the side that takes it, but at a goal kick side 2 is turned
  // even though side 1 has the ball.
  struct Case {
    const char* what;
    GameAction action;
    int side;
    Side wing;
    bool isAttacking;
    Vector3 player;
    std::vector<FieldPos> fields;
  } cases[] = {
      {"a left corner of side 1: mirrored", GameAction::Corner, 1, Side::Left, true, {30, 0, -10},
       {FieldPos::RB, FieldPos::CB, FieldPos::RW}},
      {"side 2 defending that corner: mirrored, not turned", GameAction::Corner, 2, Side::Left, false, {45, 0, 5},
       {FieldPos::LM}},
      {"a right corner of side 2: turned", GameAction::Corner, 2, Side::Right, true, {-30, 0, -10},
       {FieldPos::LB, FieldPos::CB, FieldPos::LW}},
      {"a penalty of side 2: turned", GameAction::Penalty, 2, Side::Center, true, {-30, 0, -10},
       {FieldPos::LB, FieldPos::CB, FieldPos::LW}},
      {"side 1 defending a penalty of side 2: turned", GameAction::Penalty, 1, Side::Center, false, {-45, 0, 5},
       {FieldPos::RM}},
      {"a goal kick from the right by side 1: mirrored", GameAction::Out, 1, Side::Right, true, {30, 0, -10},
       {FieldPos::RB, FieldPos::CB, FieldPos::RW}},
      {"side 2 without the ball at a goal kick from the left: turned", GameAction::Out, 2, Side::Left, false,
       {-45, 0, 5}, {FieldPos::RM}},
      {"a wide free kick on the right of side 1: as laid out", GameAction::FreekickWing, 1, Side::Right, true,
       {30, 0, 10}, {FieldPos::LB, FieldPos::CB, FieldPos::LW}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PlayerPointData> spots = PointManager::GetPlayersPoint(c.side, c.wing, c.action, c.isAttacking);
    ASSERT_EQ(spots.size(), 1u) << "neither the taker's nor a keeper's spot";
    EXPECT_LT(glm::distance(spots[0].position, c.player), 1e-4f);
    EXPECT_EQ(spots[0].fields, c.fields);
  }
  // Index 2 is the corner's attacker, which the first case mirrored. If that had been done in
  // place, later queries would start from the wrong wing.
  EXPECT_EQ(PointManager::playerPoints[2].fields, (std::vector<FieldPos>{FieldPos::LB, FieldPos::CB, FieldPos::LW}))
      << "the stored record is never changed";
}

TEST_F(PointManagerTest, TheBallTakerAndKeeperSpotsComeForTheTakingSide) {
  // The stored ball is at (40, 0, 20), laid out for a right corner of side 1. The left corner
  // changes only the sign of z, while side 2's right corner changes both x and z.
  EXPECT_LT(glm::distance(PointManager::GetBallPoint(1, Side::Left, GameAction::Corner).position, Vector3(40, 0, -20)),
            1e-4f);
  EXPECT_LT(glm::distance(PointManager::GetBallPoint(2, Side::Right, GameAction::Corner).position, Vector3(-40, 0, -20)),
            1e-4f);
  PlayerPointData taker = PointManager::GetBallOwnerPoint(1, Side::Left, GameAction::Corner);
  EXPECT_TRUE(taker.isBallOwner);
  EXPECT_EQ(taker.fields, std::vector<FieldPos>{FieldPos::RM});
  // Side 2 defends here, so the corner is side 1's from the right, the layout as stored, and the
  // keeper's spot comes back unchanged.
  PlayerPointData keeper = PointManager::GetGoalkeeperPoint(2, Side::Right, GameAction::Corner, false);
  EXPECT_TRUE(keeper.isGoalkeeper);
  EXPECT_LT(glm::distance(keeper.position, Vector3(50, 0, 2)), 1e-4f) << "the defending side 2 of a side-1 corner";
  // No attacking keeper is stored for a corner, and the action None is the sign that nothing was
  // found.
  EXPECT_EQ(PointManager::GetGoalkeeperPoint(1, Side::Right, GameAction::Corner, true).action, GameAction::None);
}

TEST_F(PointManagerTest, AKindWithoutSpotsGivesAZeroBallAndNoPlayers) {
  BallPointData ball = PointManager::GetBallPoint(1, Side::Center, GameAction::Centre);
  // A zero position could also be a real spot, so the action is what tells a missing record from a
  // found one.
  EXPECT_EQ(ball.action, GameAction::None);
  EXPECT_EQ(ball.position, Vector3(0));
  EXPECT_FALSE(PointManager::HasBallPoint(GameAction::Centre));
  EXPECT_TRUE(PointManager::GetPlayersPoint(1, Side::Center, GameAction::Centre, true).empty());
  EXPECT_EQ(PointManager::GetBallOwnerPoint(1, Side::Center, GameAction::Centre).action, GameAction::None);
}

TEST_F(PointManagerTest, MarkersAreColouredByRoleAndFieldGroup) {
  PointManager m;
  // An entry holds the attacking colour, the defending colour and the fields it covers. Red has r
  // = 1 and b = 0 and blue the reverse, so a single component shows which of the two was chosen.
  m.colors.push_back({{1, 0, 0, 1}, {0, 0, 1, 1}, {FieldPos::LB, FieldPos::CB}});
  m.action = GameAction::Corner;
  m.showDefense = false;
  PlayerPointData attacking{GameAction::Corner, SortType::Position, {}, true, false, false, {FieldPos::CB}};
  PlayerPointData defending = attacking;
  defending.isAttacking = false;
  PlayerPointData other = attacking;
  other.fields = {FieldPos::CF};
  // CB is in the colour group as well, so the taker's role has to win over the match by field.
  PlayerPointData taker = attacking;
  taker.isBallOwner = true;
  EXPECT_EQ(m.GetColor(attacking).r, 1);
  EXPECT_EQ(m.GetColor(defending).b, 1);
  EXPECT_EQ(m.GetColor(other).g, 0.5f) << "grey";
  EXPECT_EQ(m.GetColor(taker).g, m.ballOwnerColor.g);
  EXPECT_TRUE(m.IsShown(attacking));
  EXPECT_FALSE(m.IsShown(defending));
}

// The shipped match scene: only the running edition's spots are kept, its markers are gone, and
// a marker named after a field position stands for it.
class SceneSpotsTest : public MatchFixture {};

TEST_F(SceneSpotsTest, TheSceneKeepsTheRunningEditionsSpotsAndDropsTheMarkers) {
  for (GameAction a : {GameAction::Centre, GameAction::Corner, GameAction::Penalty, GameAction::Out,
                       GameAction::FreekickCenter, GameAction::FreekickWing}) {
    SCOPED_TRACE(ToString(a));
    EXPECT_TRUE(PointManager::HasBallPoint(a));
    PlayerPointData taker = PointManager::GetBallOwnerPoint(1, Side::Center, a);
    // When an outfield player takes the kick, the query returns nine spots and the taker makes
    // ten. When the keeper takes it, all ten come from the query. Spots of a second edition left
    // in the lists would push the count above ten.
    bool keeperTakes = taker.fields == std::vector<FieldPos>{FieldPos::GK};
    size_t takingOutfield = PointManager::GetPlayersPoint(1, Side::Center, a, true).size() + (keeperTakes ? 0 : 1);
    EXPECT_EQ(takingOutfield, 10u) << "one edition's spots: a full side's outfield";
    EXPECT_EQ(PointManager::GetPlayersPoint(1, Side::Center, a, false).size(), 10u);
    EXPECT_EQ(PointManager::GetGoalkeeperPoint(1, Side::Right, a, false).action, a);
  }
  EXPECT_EQ((*engine)->Find("SetPiecesKVZ/Corner"), nullptr) << "the markers are removed";
  EXPECT_EQ((*engine)->Find("SetPiecesQDN"), nullptr) << "the other edition's manager removes itself";
  for (const PlayerPointData& p : PointManager::playerPoints)
    if (p.isGoalkeeper) EXPECT_TRUE(p.fields.size() <= 1);
  // The goal kick is the kind that needs the keeperTakes case above.
  PlayerPointData taker = PointManager::GetBallOwnerPoint(1, Side::Left, GameAction::Out);
  EXPECT_EQ(taker.fields, std::vector<FieldPos>{FieldPos::GK}) << "the goal kick's taker is the keeper";
}

}  // namespace
