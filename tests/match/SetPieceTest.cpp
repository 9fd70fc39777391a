/*
 * Creates stoppages in a running match of two full sides and follows each from its layout to the
 * taker's kick. Every test starts in live play, calls CreateEvent or carries the ball over the
 * goal line, then reads the game system's last event for the taker, the ball's spot and the wall.
 * Layout is over when isPositioning falls, and the restart is over when isGameContinue holds.
 * Cases in a table run one after another in the same match, so each waits for play to go on before
 * it stops it again. The wall's geometry is also checked by itself, against points worked out in
 * the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "footballers/BallController.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchFixture.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "match/field/Goal.h"
#include "match/field/SideManager.h"
#include "match/team/Team.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Scene.h"

using platform::Vector3;

namespace {

// The match scene with two shipped sides of footballers playing by themselves; each test makes
// the stoppage it needs in the middle of play. Side 1 defends the goal at x = -52.5.
class SetPieceTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;
  static void SetUpTestSuite() { PlayerData::Initialize(); }

  void SetUp() override {
    engine = LoadShippedMatch(11, kStep, kStep);
    ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 8)) << "the first kick-off is taken";
    // Which of team1 and team2 defends which end is not fixed here, so the sides are sorted by
    // their side number and the tests can rely on coordinates.
    side1 = s().team1->side == 1 ? s().team1 : s().team2;
    side2 = side1->rivalTeam;
    ASSERT_TRUE(side1 && side2 && side1->side == 1 && side2->side == 2);
  }
  // The engine goes before the loaded match is forgotten, and the static settings pointer is
  // cleared last so that it does not carry over into the next test.
  void TearDown() override {
    engine.reset();
    ForgetShippedMatch();
    GameSettings::data = nullptr;
  }

  GameSystem& s() { return *Game::system.get(); }
  Ball& ball() { return *Game::ball.get(); }
  // Asks before each frame and once more after the last, so a condition that already holds costs
  // no frame and one met on the final frame still counts. At 0.02 s a step, 4 seconds are at most
  // 200 frames.
  template <class F>
  bool RunUntil(F&& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
      if (done()) return true;
      engine->Frames(1);
    }
    return done();
  }
  static float Distance(Vector3 a, Vector3 b) { return VectorXZ::Distance(a, b); }
  // Counts from 0 in the order of the team's list, passing over the keeper: n grows only for
  // outfield players because the keeper test comes first in the condition. Index 3 is the fourth
  // outfield player; null is returned when the side has too few.
  Player* Outfield(Team& team, int index) {
    int n = 0;
    for (Player* p : team.players)
      if (!p->isGoalkeeper() && n++ == index) return p;
    return nullptr;
  }

  TestStorage storage;
  std::unique_ptr<TestEngine> engine;
  Team* side1 = nullptr;
  Team* side2 = nullptr;
};

// Each set piece: the ball on its spot, the taker behind it, both sides on their spots for the
// kinds that are laid out; the taker walks up, waits and kicks it himself, and play goes on in
// the time the restart allows.
TEST_F(SetPieceTest, EverySetPieceIsLaidOutAndTakenByItsTakerInTime) {
  struct Case {
    const char* what;
    GameState state;
    GameAction action;
    Side wing;
    bool side1Takes;
    // With the goals at x = 52.5 and -52.5, the penalty at -41.5 is 11 out and the free kick at
    // 30.5 is 22 out.
    Vector3 spot;  // the ball's; a free kick's is the fouled player's
    bool laidOut;
    float longest;  // seconds from the stoppage to play going on
  } cases[] = {
      {"a corner on the left of the goal at +x", GameState::None, GameAction::Corner, Side::Left, true,
       {52, 0, -33.5f}, true, 13},
      {"a corner on the right of the goal at -x", GameState::None, GameAction::Corner, Side::Right, false,
       {-52, 0, -33.5f}, true, 13},
      {"a penalty at the goal at -x", GameState::Foul, GameAction::Penalty, Side::Center, false, {-41.5f, 0, 0}, true,
       13},
      {"a free kick 22 m out", GameState::Foul, GameAction::Freekick, Side::Center, true, {30.5f, 0, 3}, true, 14},
      {"a goal kick from the right of the goal at -x", GameState::None, GameAction::Out, Side::Right, true,
       {-47, 0, -5}, false, 12},
      {"the kick-off after a goal", GameState::Goal, GameAction::Centre, Side::Center, false, {0, 0, 0}, true, 12},
      {"a throw-in where the ball crossed the touchline", GameState::None, GameAction::ThrowIn, Side::Center, true,
       {10, 0, 33.61f}, false, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 15));
    Team* use = c.side1Takes ? side1 : side2;
    Team* other = use->rivalTeam;
    Player* offender = Outfield(*other, 3);
    Player* fouled = Outfield(*use, 5);
    // Has to be set before CreateEvent, which places the free kick from it. A throw-in is placed
    // from the ball instead: lying at z = 35 it gives the spot z = 33.61.
    fouled->actionPoint = c.spot;
    // Out over the touchline at x = 10.
    if (c.action == GameAction::ThrowIn) ball().ResetPosition({10, 0.11f, 35});
    // Taken before the event exists, so the time spent on the layout counts toward the case's
    // limit.
    float start = static_cast<float>(platform::Time::time());
    s().CreateEvent(c.state, c.action, c.wing, use, other, c.state == GameState::Foul ? offender : nullptr,
                    c.state == GameState::Foul ? fouled : nullptr);
    GameEvent* e = s().lastEvent.get();
    ASSERT_TRUE(s().isGameStop());
    ASSERT_NE(e->usePlayer, nullptr);
    Player* taker = e->usePlayer;
    EXPECT_EQ(taker->team, use);
    EXPECT_LT(Distance(e->ballPoint, c.spot), 0.01f) << e->ballPoint.x << " " << e->ballPoint.z;
    if (c.action == GameAction::Out) EXPECT_TRUE(taker->isGoalkeeper());
    if (c.action == GameAction::ThrowIn) EXPECT_FALSE(taker->isGoalkeeper() || taker->isForward());
    if (c.laidOut) {
      // The positions are compared on the first frame after the layout ends, before the taker's
      // run-up or any jostling moves the players off their spots.
      ASSERT_TRUE(RunUntil([&] { return !s().isPositioning; }, 4)) << "laid out";
      EXPECT_LT(Distance(ball().position(), e->ballPoint), 0.05f);
      EXPECT_LT(Distance(taker->position(), e->usePoint), 0.01f);
      // Two sides of eleven without the taker make 21. A zero systemPoint is read as no spot
      // given, so a player left out of the layout lowers the count instead of matching by chance.
      int onSpots = 0;
      for (Team* t : {use, other})
        for (Player* p : t->players)
          if (p != taker && p->action.systemPoint != Vector3(0) && Distance(p->position(), p->action.systemPoint) < 0.01f)
            ++onSpots;
      EXPECT_EQ(onSpots, 21) << "everybody else on a spot";
    }
    // This wait starts only after the layout, so alone it would allow the layout's time on top.
    // The check below holds the whole stoppage, from its creation, to the limit.
    ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, c.longest)) << "never a frozen match";
    EXPECT_LE(static_cast<float>(platform::Time::time()) - start, c.longest);
    ASSERT_TRUE(ball().shot);
    EXPECT_EQ(ball().shot->owner, taker) << "he kicked it";
    // The ball has already been kicked when play is seen to go on, so it may be a little way from
    // the spot; before the kick the tolerance was 0.05.
    EXPECT_LT(Distance(ball().position(), e->ballPoint), 3) << "from the spot";
  }
}

// Before a corner the players whose spots are near the penalty spot keep changing place about
// them; the others hold their spots.
TEST_F(SetPieceTest, PlayersInTheBoxJostleBeforeACorner) {
  ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 15));
  engine->Frames(5);  // the kick-off's poses end as play runs
  s().CreateEvent(GameState::None, GameAction::Corner, Side::Right, side1, side2, Outfield(*side2, 0), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !s().isPositioning; }, 4));
  GameEvent& e = *s().lastEvent;
  Vector3 penaltySpot = side2->goal->penaltyPoint;
  // Sorted by the spot each player was given, not by where he stands at the moment. The taker and
  // both keepers belong to neither group.
  std::vector<Player*> near, far;
  for (Team* t : {side1, side2})
    for (Player* p : t->players) {
      if (p == e.usePlayer || p->isGoalkeeper()) continue;
      (Distance(p->action.systemPoint, penaltySpot) < 10 ? near : far).push_back(p);
    }
  // Without these minimum sizes the loops below could run over empty groups and prove nothing.
  ASSERT_GE(near.size(), 6u);
  ASSERT_GE(far.size(), 2u);
  std::vector<float> moved(near.size(), 0), strayed(near.size(), 0);
  float farMoved = 0;
  // Watches at most 75 frames, 1.5 s, and stops as soon as the kick begins or play goes on, since
  // players may then leave their spots for good reason.
  for (int frame = 0; frame < 75 && s().isGameStop() && !e.isShoting; ++frame) {
    engine->Frames(1);
    for (size_t i = 0; i < near.size(); ++i) {
      float d = Distance(near[i]->position(), near[i]->action.systemPoint);
      moved[i] = std::max(moved[i], d);
      strayed[i] = std::max(strayed[i], d);
    }
    for (Player* p : far) farMoved = std::max(farMoved, Distance(p->position(), p->action.systemPoint));
  }
  for (size_t i = 0; i < near.size(); ++i) {
    EXPECT_GT(moved[i], 0.2f) << "he jostles";
    EXPECT_LT(strayed[i], 2.5f) << "about his spot";
  }
  EXPECT_LT(farMoved, 0.05f);
}

// A free kick near goal: the wall stands 9.5 m from the ball, of the defending side's outfield
// players, between the ball and the nearer half of the goal; a far one has one man.
TEST_F(SetPieceTest, AFreeKickNearGoalGetsAWallAtItsDistance) {
  struct Case {
    const char* what;
    Vector3 spot;
    // Bounds on the number of men in the wall. The last spot is about 31 from the middle of the
    // goal, past the 30 beyond which a single man stands, so both its bounds are 1.
    size_t least, most;
  } cases[] = {{"central, 20 m out", {32.5f, 0, 1}, 1, 4}, {"from the side of the box", {36, 0, 18}, 3, 8},
               {"30 m out", {22, 0, -6}, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 15));
    // Must be the same footballer who is passed as the fouled one below, as his actionPoint is
    // where the kick is placed.
    Outfield(*side1, 4)->actionPoint = c.spot;
    s().CreateEvent(GameState::Foul, GameAction::Freekick, c.spot.z > 10 ? Side::Left : Side::Center, side1, side2,
                    Outfield(*side2, 2), Outfield(*side1, 4));
    ASSERT_TRUE(RunUntil([&] { return !s().isPositioning; }, 4));
    GameEvent& e = *s().lastEvent;
    ASSERT_GE(e.wallPlayers.size(), c.least);
    EXPECT_LE(e.wallPlayers.size(), c.most);
    Goal& g = *side2->goal;
    for (Player* p : e.wallPlayers) {
      EXPECT_EQ(p->team, side2);
      EXPECT_FALSE(p->isGoalkeeper());
      // A single man stands exactly at 9.5. A longer wall is a straight row, so its men are at
      // differing distances from the ball and get a wider tolerance.
      EXPECT_NEAR(Distance(p->position(), e.ballPoint), 9.5f, e.wallPlayers.size() == 1 ? 0.01f : 2.5f);
      EXPECT_LT(g.Distance(p->position()), g.Distance(e.ballPoint)) << "between the ball and the goal";
    }
    ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 14));
  }
}

// GetWallPoints is static and is given the goal and the ball directly, so no stoppage is made
// here. The test rebuilds the expected row from the goal's own points and compares count, start
// and spacing.
TEST_F(SetPieceTest, WallPointsFollowTheBallsDistanceAndAngle) {
  Goal& g = *side2->goal;
  struct Case {
    const char* what;
    Vector3 ball;
    int minCount;
  } cases[] = {{"40 m out", {12.5f, 0, 0}, 1},
               {"20 m out a little to the right", {32.5f, 0, 4}, 1},
               {"from the edge of the box, wide", {38, 0, 17}, 1},
               {"at least three", {12.5f, 0, 0}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vector3 centre{0}, direction{0};
    std::vector<Vector3> points = GameSystem::GetWallPoints(g, c.ball, c.minCount, centre, direction);
    // The half of the goal to cover is the one whose post is nearer to the goal's closest point to
    // the ball.
    bool left = Distance(g.GetClosestPoint(c.ball), g.leftPost) < Distance(g.GetClosestPoint(c.ball), g.rightPost);
    // The wall's reference point: 9.5 from the ball on the way to the centre of that half.
    Vector3 w = c.ball + VectorXZ::Normalize((left ? g.leftCenter : g.rightCenter) - c.ball) * 9.5f;
    EXPECT_LT(glm::length(direction - VectorXZ::Normalize(c.ball - w)), 1e-3f);
    int expected = 1;
    // Farther than 30 from the goal one man is enough: from x = 12.5 the distance is 40, so the
    // count stays 1 unless minCount asks for more.
    if (platform::Vectors::Distance(c.ball, g.position) <= 30) {
      Vector3 axis = VectorXZ::Normalize(g.position - c.ball);
      // The foot of the perpendicular from w to the line between the ball and the middle of the
      // goal; the row starts here and reaches w at its half.
      Vector3 f = c.ball + axis * glm::dot(w - c.ball, axis);
      // The row is twice as long as w is off that line, with a man every 0.6, and one more when w
      // lies in the penalty area. With w 0.9 off the line, 1.8 / 0.6 gives 3 men, or 4 in the
      // area.
      expected = static_cast<int>(std::nearbyint(2 * Distance(w, f) / 0.6f)) + (g.penaltyArea.InArea(w) ? 1 : 0);
      if (expected > 1) EXPECT_LT(Distance(points.front(), f), 1e-3f) << "it starts on the line to the goal";
    }
    // A very small offset can round to 0 men; minCount, at least 1 in the table, lifts that. In
    // the last case it raises 1 to 3.
    expected = std::max(expected, c.minCount);
    ASSERT_EQ(static_cast<int>(points.size()), expected);
    // A lone man stands on w itself, not on the line to the middle of the goal where a longer row
    // begins.
    if (expected == 1) EXPECT_LT(Distance(points[0], w), 1e-3f);
    for (size_t i = 1; i < points.size(); ++i) EXPECT_NEAR(Distance(points[i], points[i - 1]), 0.6f, 1e-3f);
  }
}

// Sendings-off can leave a side short: the restart still has a taker, found step by step.
TEST_F(SetPieceTest, ASideShortOfPlayersStillHasATaker) {
  ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 15));
  // The players are collected first and sent off afterwards, so the loop does not walk
  // side1->players while ExitPlayer changes it. This first round leaves the keeper and the
  // forwards.
  std::vector<Player*> leaving;
  for (Player* p : side1->players)
    if (!p->isGoalkeeper() && !p->isForward()) leaving.push_back(p);
  for (Player* p : leaving) side1->ExitPlayer(*p);
  // By his own corner flag, where his keeper stands nearer than any forward.
  ball().ResetPosition({-50, 0.11f, 35});
  s().CreateEvent(GameState::None, GameAction::ThrowIn, Side::Center, side1, side2, Outfield(*side2, 0), nullptr);
  ASSERT_NE(s().lastEvent->usePlayer, nullptr);
  EXPECT_TRUE(s().lastEvent->usePlayer->isForward()) << "a forward when no other outfield player is left";
  ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 20));
  // The second round removes the remaining outfield players, the forwards, and leaves the keeper
  // alone.
  leaving.clear();
  for (Player* p : side1->players)
    if (!p->isGoalkeeper()) leaving.push_back(p);
  for (Player* p : leaving) side1->ExitPlayer(*p);
  ball().ResetPosition({10, 0.11f, 35});
  s().CreateEvent(GameState::None, GameAction::ThrowIn, Side::Center, side1, side2, Outfield(*side2, 0), nullptr);
  ASSERT_NE(s().lastEvent->usePlayer, nullptr);
  EXPECT_TRUE(s().lastEvent->usePlayer->isGoalkeeper()) << "the keeper when nobody else is left";
  // The keeper's goal is at x = -52.5 and the ball at x = 10, so he has over 60 to cover and gets
  // more time than the forward did.
  EXPECT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 25));
}

// A goal is booked for its scorer with his assist; an own goal for the other side with the
// culprit and no scorer of the side that gained it.
TEST_F(SetPieceTest, AGoalAndAnOwnGoalAreBookedAndTheConcedingSideKicksOff) {
  struct Case {
    const char* what;
    bool own;
  } cases[] = {{"a goal", false}, {"an own goal", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 25));
    Goal& g = *side2->goal;
    Player* kicker = c.own ? Outfield(*side2, 1) : Outfield(*side1, 8);
    Player* passer = Outfield(*side1, 6);
    // Set in both cases, so the own goal also shows that a waiting assist is not credited.
    side1->assistPlayer = passer;
    // The match goes on from case to case and its counts add up, so every check below is against
    // the values read here.
    int goals = kicker->stats.goals, own = kicker->stats.ownGoals, assists = passer->stats.assists;
    int booked = side1->stats->score();
    int side1Goals = 0;
    for (Player* p : side1->allPlayers) side1Goals += p->stats.goals;
    // The goal's direction points into the pitch, so for the goal at 52.5 these are x = 51, in
    // front of the line, and x = 53.5, behind it.
    Vector3 inside = g.position + g.direction * 1.5f, beyond = g.position - g.direction * 1.0f;
    ball().ResetPosition({inside.x, 0.5f, 1});
    ball().SetState(BallState::Free);
    // The shot is written by hand because nobody kicked: its owner and last toucher decide who is
    // credited, and its time is compared with when he got the ball.
    ball().shot->owner = kicker;
    ball().shot->lastTouched = kicker;
    ball().shot->time = static_cast<float>(platform::Time::time());
    // He gained the ball 0.3 s before the shot, short enough for the finish to count as first-time
    // and the pass as an assist.
    if (kicker->bc) kicker->bc->controlTime = ball().shot->time - 0.3f;
    // One frame with the ball in front of the line comes before it is put behind, so the game sees
    // it cross.
    engine->Frames(1);
    ball().ResetPosition({beyond.x, 0.5f, 1});
    engine->Frames(2);
    ASSERT_TRUE(s().IsState(GameState::Goal));
    EXPECT_EQ(side1->stats->score(), booked + 1) << "booked for the side that gained it";
    ASSERT_FALSE(side1->stats->goals.empty());
    // Holds for the own goal too: the entry is in the record of the side that gained it but
    // carries the id of the rival who put it in.
    EXPECT_EQ(side1->stats->goals.back()->playerId, kicker->data()->id);
    EXPECT_EQ(s().lastEvent->useTeam, side2) << "the side that conceded kicks off";
    EXPECT_EQ(s().lastEvent->actionPlayer, kicker);
    if (c.own) {
      EXPECT_EQ(kicker->stats.ownGoals, own + 1);
      EXPECT_EQ(s().lastGoalAction(), GoalAction::OwnGoal);
      // The goals of side 1's footballers are summed again, because its score rises by one while
      // none of their own counts may.
      int after = 0;
      for (Player* p : side1->allPlayers) after += p->stats.goals;
      EXPECT_EQ(after, side1Goals) << "no scorer of the side that gained it";
      EXPECT_EQ(passer->stats.assists, assists);
    } else {
      EXPECT_EQ(kicker->stats.goals, goals + 1);
      EXPECT_EQ(passer->stats.assists, assists + 1) << "a first-time finish after his pass";
    }
    ASSERT_TRUE(RunUntil([&] { return s().isGameContinue(); }, 25)) << "then the kick-off";
    // The latest shot is now the kick-off, so its owner shows which side took it.
    EXPECT_EQ(ball().shot->owner->team, side2);
  }
}

}  // namespace
