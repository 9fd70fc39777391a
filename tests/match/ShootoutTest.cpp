/*
 * Runs a shipped match in its penalty, free-kick and attack-and-defend modes, mostly with the
 * computer playing both sides, and checks how kicks are taken, recorded and counted until a winner
 * stands. A test builds the scene in SetUp, replaces the running mode through StartMode and then
 * polls the game state with RunUntil, so a stalled game shows up as a run-out time limit. The stop
 * rule of a series is checked apart from any scene, as a table of scores. Later fixtures put a
 * swipe controller or a button overlay on top of a running penalty series and drive it by direct
 * calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "footballers/ShootoutInfo.h"
#include "footballers/player/Player.h"
#include "match/GameSystem.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"
#include "app/App.h"
#include "footballers/input/ShootoutController.h"
#include "footballers/player/GkController.h"
#include "platform/Image.h"
#include "ui/UIShootout.h"
#include <cmath>
#include "foundation/geometry/VectorXZ.h"
#include "match/field/Goal.h"
#include "match/officials/Referee.h"
#include <cstdlib>

using platform::Vector3;

namespace {

// Misses are recorded too, so the size of the list gives the kicks taken and only the flagged
// entries give the score.
int Goals(const Team& t) {
  int n = 0;
  for (const auto& kick : t.stats->shootouts) n += kick->isGoal ? 1 : 0;
  return n;
}

// The match scene as the game opens it on its own: a friendly of two shipped teams, both sides
// playing by themselves, without the pause screen; the mode is started by each test.
class ShootoutTest : public MatchFixture {
 protected:
  static void SetUpTestSuite() { PlayerData::Initialize(); }
  void SetUp() override {
    // The seed is read here, so a derived fixture that wants another one must set it before
    // calling this SetUp.
    engine = LoadShippedMatch(seed, frameTime, kStep);
  }
  void TearDown() override {
    engine.reset();
    ForgetShippedMatch();
  }
  // The scene's match started in Match mode; the test's mode replaces it.
  void StartMode(GameMode mode) {
    system().isActive = false;
    Game::Start(mode);
  }
  // The result is false when the limit runs out before full time, which is why callers assert on
  // it.
  bool PlayToFullTime(float seconds) { return RunUntil([&] { return system().isFullTime(); }, seconds); }

  // The default for tests that do not choose; ModeEndTest overwrites it with its parameter.
  int seed = 3;
};

TEST_F(ShootoutTest, APenaltiesMatchAlternatesKicksAndEndsWithAWinnerInTheRecord) {
  StartMode(GameMode::Penalties);
  std::vector<Team*> order;
  std::size_t seen = 0;
  // The predicate doubles as a sampler: on each poll it compares the number of recorded kicks with
  // the last one seen, and it ends the run only at full time.
  bool ended = RunUntil([&] {
    Team& t1 = *system().team1;
    Team& t2 = *system().team2;
    std::size_t kicks = t1.stats->shootouts.size() + t2.stats->shootouts.size();
    // A grown total means a new kick was recorded, and the side attacking at that moment is noted.
    // Two kicks recorded between two polls would leave just one entry in order.
    if (kicks > seen) {
      order.push_back(system().attackingTeam);
      seen = kicks;
    }
    return system().isFullTime();
  }, 400);
  ASSERT_TRUE(ended) << "kicks taken: " << seen;
  // Starts at 1 because each entry is compared with the one before it; two equal neighbours mean a
  // side was noted twice running.
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "kick " << i;
  EXPECT_NE(Goals(*system().team1), Goals(*system().team2));
  // The match record and the live team must agree on the number of kicks, since the final result
  // is read from the record.
  EXPECT_EQ(Game::match->stats1->shootouts.size(), system().team1->stats->shootouts.size());
}

// One position in a series: a and b are the goals of the two sides, p and q the kicks each has
// taken. tieLevel is passed separately from the goals because a 2-2 shootout can belong to a tie
// that need not be decided, as the league row shows.
struct SeriesCase {
  const char* what;
  int a, b, p, q;
  bool suddenDeath, catchUpRule, tieLevel;
  GameSystem::SeriesStep step;
};

TEST(SeriesRuleTest, TheSeriesStopsOnceOneSideCannotCatchUpAndGoesToSuddenDeathAfterFiveEach) {
  using Step = GameSystem::SeriesStep;
  // With five regular kicks, 3-0 after three each leaves the trailing side 5 - 3 = 2 kicks for 3
  // goals, so the series ends. At 3-1 after three and two it has 3 kicks for 2 goals, so play goes
  // on. Without the catch-up rule the same 3-0 continues. In sudden death 5-4 decides nothing at
  // six kicks against five, but ends the series at six each.
  const SeriesCase cases[] = {
      {"3-0 after three each: two kicks left cannot make up three", 3, 0, 3, 3, false, true, false, Step::End},
      {"3-1 after three and two: the trailing side may still level", 3, 1, 3, 2, false, true, false, Step::Next},
      {"2-0 after two each goes on", 2, 0, 2, 2, false, true, false, Step::Next},
      {"the first side cannot be caught before the second kicks", 4, 1, 4, 3, false, true, false, Step::End},
      {"4-4 after five each: sudden death", 4, 4, 5, 5, false, true, true, Step::SuddenDeath},
      {"5-4 after five each ends", 5, 4, 5, 5, false, true, false, Step::End},
      {"sudden death, half a round: goes on", 5, 4, 6, 5, true, true, false, Step::Next},
      {"sudden death, a round not level: ends", 5, 4, 6, 6, true, true, false, Step::End},
      {"sudden death, a level round: goes on", 5, 5, 6, 6, true, true, true, Step::Next},
      {"shootout edition: no early end", 3, 0, 3, 3, false, false, false, Step::Next},
      {"shootout edition, level tie after five: sudden death", 2, 2, 5, 5, false, false, true, Step::SuddenDeath},
      {"shootout edition, league tie after five ends level", 2, 2, 5, 5, false, false, false, Step::End},
      {"shootout edition, sudden death decided", 3, 2, 6, 6, true, false, false, Step::End},
  };
  // The fixed 5 is the number of regular rounds every row is written for; changing it would
  // invalidate the expected steps.
  for (const SeriesCase& c : cases)
    EXPECT_EQ(GameSystem::NextSeriesStep(c.a, c.b, c.p, c.q, 5, c.suddenDeath, c.catchUpRule, c.tieLevel), c.step)
        << c.what;
}

// One run of a mode; seconds is the limit for reaching full time, not the expected length.
struct ModeCase {
  GameMode mode;
  int seed;
  float seconds;
};

// Each mode between two computer sides, from its start to its end: a winner in the record.
class ModeEndTest : public ShootoutTest, public ::testing::WithParamInterface<ModeCase> {
 protected:
  // The order matters: the base SetUp loads the match with the seed, so setting it afterwards
  // would leave every case on the default.
  void SetUp() override {
    seed = GetParam().seed;
    ShootoutTest::SetUp();
  }
};

TEST_P(ModeEndTest, TheModePlaysToItsEndAndDecidesAWinner) {
  StartMode(GetParam().mode);
  ASSERT_TRUE(PlayToFullTime(GetParam().seconds));
  const MatchData& m = *Game::match;
  // Attack-and-defend is decided by the ordinary match score, the two kicking modes by the
  // separate shootout score, so the winner has to be looked up in different places.
  bool byShootout = GetParam().mode != GameMode::AttackAndDefend;
  int home = 0, away = 0;
  if (byShootout) system().GetShootoutScore(home, away);
  else system().GetScore(home, away);
  EXPECT_NE(home, away);
  // Attacks are entered in the same list as kicks, which lets this check and the next one serve
  // all three modes.
  EXPECT_FALSE(m.stats1->shootouts.empty());
  // The sides kicked or attacked in turn: never more than one apart.
  int diff = static_cast<int>(m.stats1->shootouts.size()) - static_cast<int>(m.stats2->shootouts.size());
  // The difference is taken on signed values, as subtracting the unsigned sizes would wrap when
  // the second side has more. A gap of one is allowed because a series may end before the second
  // side answers.
  EXPECT_LE(std::abs(diff), 1);
}

// Each mode runs with two seeds, so a mode is not judged on a single course of play.
INSTANTIATE_TEST_SUITE_P(Modes, ModeEndTest,
                         ::testing::Values(ModeCase{GameMode::Penalties, 1, 400}, ModeCase{GameMode::Penalties, 2, 400},
                                           ModeCase{GameMode::FreeKicks, 1, 500}, ModeCase{GameMode::FreeKicks, 4, 500},
                                           ModeCase{GameMode::AttackAndDefend, 1, 900},
                                           ModeCase{GameMode::AttackAndDefend, 5, 900}));

// Only the attacked half is in play in attack-and-defend, while the kick-off spots are laid out for
// a match: each attack, whichever side has it, must kick off with every player of both sides in
// that half but the taker, and the kick-off pass to a team-mate must not go out of play for a throw-in.
TEST_F(ShootoutTest, EachAttackKicksOffWithBothSidesInTheAttackedHalfAndThePassStaysInPlay) {
  StartMode(GameMode::AttackAndDefend);
  // The index is also the number of attacks already finished: 0 waits for the opening kick-off, 1
  // for the one after the first attack has been recorded.
  for (std::size_t attack = 0; attack < 2; ++attack) {
    // Waiting for the record count as well as the kick-off keeps the second pass from matching the
    // first attack's event. The event pointer is tested before use because it may be empty.
    ASSERT_TRUE(RunUntil([&] {
      const auto& e = system().lastEvent;
      return system().team1->stats->shootouts.size() + system().team2->stats->shootouts.size() == attack && e &&
             e->state == GameState::Kickoff && e->isPlayerReady;
    }, 60)) << "attack " << attack;
    // Looked up again for each attack, so the players are measured against the area in force at
    // that kick-off.
    const PolygonArea& inPlay = system().pitch()->gameArea;
    for (Team* t : {system().team1, system().team2})
      for (Player* p : t->players)
        if (p != system().lastEvent->usePlayer)  // the taker stands behind the ball on the halfway line
          EXPECT_TRUE(inPlay.InArea(p->position()))
            << "attack " << attack << (t == system().attackingTeam ? ": an attacker" : ": a defender") << " stands at "
            << p->position().x << ", " << p->position().z;
    // Play must be running before the wait for the pass begins; otherwise the three seconds could
    // pass while the taker still stands over the ball.
    ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 10)) << "attack " << attack;
    // Long enough for the pass to reach a team-mate anywhere in the half.
    RunUntil([] { return false; }, 3);
    // A pass that had crossed the side line would have made a throw-in the latest event.
    EXPECT_NE(system().lastEvent->action, GameAction::ThrowIn) << "attack " << attack;
  }
}

TEST_F(ShootoutTest, ACupTieLevelAfterExtraTimeIsDecidedOnPenaltiesWithoutChangingTheMatchScore) {
  StartMode(GameMode::Match);
  // Extra time is set by hand rather than played, so the match score is still 0-0 when the
  // penalties begin.
  system().half = Half::SecondExtra;
  system().StartPenalties();
  EXPECT_TRUE(system().isPenalties);
  ASSERT_TRUE(PlayToFullTime(500)) << "kicks " << Game::match->stats1->shootouts.size() << " and "
                                   << Game::match->stats2->shootouts.size();
  int home = 0, away = 0;
  system().GetShootoutScore(home, away);
  EXPECT_NE(home, away);
  // The shootout has a winner while both match scores keep the value they had before it, so its
  // goals must be counted apart.
  EXPECT_EQ(Game::match->GetTeam1Score(), 0);
  EXPECT_EQ(Game::match->GetTeam2Score(), 0);
}

TEST_F(ShootoutTest, EachKickIsTakenFromTheSpotAtTheKeeperOnHisLine) {
  StartMode(GameMode::Penalties);
  // Positions are checked only once the taker is ready, as players may still be walking to their
  // places before that.
  ASSERT_TRUE(RunUntil([&] { return system().lastEvent && system().lastEvent->isPlayerReady; }, 10));
  Goal& g = *system().activeGoal;
  GameEvent& e = *system().lastEvent;
  EXPECT_EQ(e.ballPoint, g.penaltyPoint);
  Player* keeper = system().activeGk();
  ASSERT_NE(keeper, nullptr);
  // The keeper's offset is split along two axes: its part along the goal's direction says how far
  // he is off the line and must stay under half a metre. The part across is printed but not
  // limited.
  Vector3 off = keeper->position() - g.position;
  EXPECT_LT(std::fabs(glm::dot(off, g.direction)), 0.5f) << "out " << glm::dot(off, g.direction) << " across " << glm::dot(off, g.directions.right);
  // The started flag marks the kick. It is seen by polling, so the ball may already have moved a
  // little, hence the 3 m allowance below.
  bool kicked = RunUntil([&] { return system().isShootoutStarted; }, 10);
  ASSERT_TRUE(kicked);
  EXPECT_LT(VectorXZ::Distance(ball().position(), g.penaltyPoint), 3.0f) << "the ball leaves from the spot";
  Referee* central = system().referee;
  ASSERT_NE(central, nullptr);
  EXPECT_LT(VectorXZ::Distance(central->position(), central->initialPoint), 0.5f) << "the referee stands at his shootout spot";
}

TEST_F(ShootoutTest, AnAttackKeptInThePenaltyAreaStillEndsAtItsTimeCap) {
  StartMode(GameMode::AttackAndDefend);
  ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 15));
  Goal& g = *system().activeGoal;
  // Taken before the loop so that the check stays with the side whose attack is being timed, even
  // if the attacking team changes when it ends.
  Team& attackers = *system().attackingTeam;
  Vector3 inside = g.GetPoint(8) + Vector3(0, 0.11f, 0);
  // On each poll the ball is put back, free, on the same spot inside the area, so the attack
  // cannot finish by a goal or by the ball leaving play. The record is looked at first, so that a
  // finished attack is not disturbed.
  bool ended = RunUntil([&] {
    if (!attackers.stats->shootouts.empty()) return true;
    ball().ResetPosition(inside);
    ball().SetState(BallState::Free);
    return false;
  }, 70);
  EXPECT_TRUE(ended);
  ASSERT_FALSE(attackers.stats->shootouts.empty());
  // An attack stopped by the clock is still entered in the record, as one without a goal.
  EXPECT_FALSE(attackers.stats->shootouts.front()->isGoal);
}

// The shootout edition's match scene on its own: it plays its shootout from the kick-off set-up to
// full time, under the edition's rule (all regular kicks, then sudden death in a friendly).
class ShootoutEditionTest : public ShootoutTest {
 protected:
  // The edition has to be chosen before the match loads, because this fixture's test never calls
  // StartMode and expects the scene to open in penalties by itself.
  void SetUp() override {
    App::Initialize(AppType::QDN, false, false);
    ShootoutTest::SetUp();
  }
  // The match goes first, while the edition it was loaded under is still set; the reset then keeps
  // the edition from reaching later tests in the same process.
  void TearDown() override {
    ShootoutTest::TearDown();
    App::Reset();
  }
};

TEST_F(ShootoutEditionTest, TheMatchSceneStartsItsShootoutAndPlaysItToAWinner) {
  EXPECT_EQ(Game::mode(), GameMode::Penalties);
  EXPECT_TRUE(system().isPenalties);
  ASSERT_TRUE(PlayToFullTime(500)) << "kicks " << Game::match->stats1->shootouts.size() << " and "
                                   << Game::match->stats2->shootouts.size() << " ready " << system().lastEvent->isPlayerReady
                                   << " time " << system().isTimeStarted << " started " << system().isShootoutStarted
                                   << " completed " << system().isShootoutCompleted << " user " << system().shooterPlayer()->isUserControl()
                                   << " shoting " << system().lastEvent->isShoting << " sys " << system().shooterPlayer()->sysActionActive()
                                   << " status " << ToString(system().shootoutStatus);
  const MatchData& m = *Game::match;
  int home = 0, away = 0;
  system().GetShootoutScore(home, away);
  EXPECT_NE(home, away);
  // With no early stop even a hopeless series runs through its regular rounds, so the first side
  // has at least that many kicks.
  EXPECT_GE(m.stats1->shootouts.size(), static_cast<std::size_t>(GameSystem::regularRounds()))
      << "the edition takes every regular kick";
  // The edition ends a series only on a completed round, so unlike in the other modes a gap of one
  // kick is not accepted.
  EXPECT_EQ(m.stats1->shootouts.size(), m.stats2->shootouts.size());
}

// The swipe of a penalty seen from the spot: d towards the goal, r to its right.
class SwipeTest : public ShootoutTest {
 protected:
  // The directions are taken from the active goal after the mode has started and two frames have
  // run, so swipes are built for whichever end is in use. The controller is a bare component on
  // its own object and gets its swipes through SetSwipe, not from touches.
  void SetUp() override {
    ShootoutTest::SetUp();
    StartMode(GameMode::Penalties);
    Frames(2);
    g = system().activeGoal;
    spot = g->penaltyPoint;
    d = VectorXZ::Normalize(g->position - spot);
    r = g->directions.right;
    controller = &(*engine)->CreateObject("swipe").AddComponent<ShootoutController>();
  }
  // A swipe from the ball to length metres towards the goal at height, bulging bend metres to r
  // in the middle.
  ShootoutData Swipe(float length, float height, float side, float bend, float speed = 24) {
    Vector3 start = spot + Vector3(0, 0.11f, 0);
    std::vector<Vector3> path;
    for (int i = 0; i <= 8; ++i) {
      float t = static_cast<float>(i) / 8;
      // A parabola that is zero at both ends and equals bend at t = 0.5: with bend 1.5 the middle
      // point gets 4 * 0.5 * 0.5 * 1.5 = 1.5 m. The end point therefore depends on side alone.
      float bulge = 4 * t * (1 - t) * bend;
      path.push_back(start + d * (length * t) + r * (side * t + bulge) + Vector3(0, height * t, 0));
    }
    controller->SetSwipe(start, path.back(), path.back(), path, path, speed);
    return controller->GetShotData();
  }
  // Signed metres from the goal's centre, positive to the right.
  float Across(Vector3 p) const { return glm::dot(p - g->position, r); }

  Goal* g = nullptr;
  Vector3 spot{0}, d{0}, r{0};
  ShootoutController* controller = nullptr;
};

TEST_F(SwipeTest, TheSwipeGivesTheShotItsDirection) {
  for (float side : {-1.5f, 0.0f, 1.5f}) {
    ShootoutData shot = Swipe(8, 0.5f, side, 0);
    // The swipe covers 8 m of the 11 m to the goal and is extended in a straight line: 1.5 m
    // across at its end becomes 1.5 * 11 / 8, about 2.06 m, on the goal line.
    EXPECT_NEAR(Across(shot.shotTarget), side * 11 / 8, 0.3f) << "swipe across " << side;
    EXPECT_NEAR(glm::dot(shot.shotTarget - g->position, g->direction), 0, 0.05f) << "aimed on the goal line";
    EXPECT_FALSE(shot.isCurve);
  }
}

TEST_F(SwipeTest, ABentSwipeCurvesTheShotToTheSideItBulges) {
  for (float bend : {-1.5f, 1.5f}) {
    ShootoutData shot = Swipe(8, 2.0f, 0, bend);
    ASSERT_TRUE(shot.isCurve) << bend;
    CurveData c = shot.curveData;
    Vector3 apex = c.GetMaxCurvePoint();
    Vector3 mid = (c.startPoint + c.endPoint) * 0.5f;
    // The product is positive only when both signs agree, so one check covers both sides: a bend
    // of -1.5 needs an apex left of the chord's middle.
    EXPECT_GT(glm::dot(apex - mid, r) * bend, 0) << "the flight bulges the way the finger did: " << bend;
    // The finger's bulge is 1.5 m, but the curve is capped at 8 * 0.06 = 0.48 m.
    EXPECT_LE(c.radius, 8 * 0.06f + 1e-4f) << "at most 6 % of the swipe's ground length";
  }
}

TEST_F(SwipeTest, AHighReleaseLobsTheShotAndALowOneKeepsItFlatAndFast) {
  // Both swipes share length, line and speed, so differences between the shots come from the
  // release height alone.
  ShootoutData low = Swipe(8, 0.3f, 0, 0, 30);
  ShootoutData high = Swipe(8, 1.6f, 0, 0, 30);
  EXPECT_FALSE(low.isLob);
  EXPECT_TRUE(high.isLob);
  EXPECT_GT(high.shotAngle, low.shotAngle);
  EXPECT_GT(low.shotSpeed, high.shotSpeed);
  EXPECT_LE(high.shotAngle, 25.0f);
  ShootoutData slow = Swipe(8, 0.3f, 0, 0, 2);
  EXPECT_GE(slow.shotSpeed, ShootoutController::kMinShotSpeed) << "a slow swipe still shoots";
}

TEST_F(SwipeTest, ShortOrBackwardSwipesDoNotCount) {
  // The returned shot is ignored here; Swipe is called for the state it leaves in the controller,
  // which IsValidSwipe then judges. The 2 m limit itself does not count as long enough.
  Swipe(2, 0, 0, 0);
  EXPECT_FALSE(controller->IsValidSwipe()) << "a swipe of exactly 2 m";
  Swipe(-6, 0.5f, 0, 0);
  EXPECT_FALSE(controller->IsValidSwipe()) << "away from the goal";
  Swipe(6, 0.5f, 0, 0);
  EXPECT_TRUE(controller->IsValidSwipe());
}

TEST_F(SwipeTest, SamplesOfAPausedFrameLeaveTheDragSpeedAlone) {
  Game::Pause();
  // One frame has to run after the pause so that the frame time really is zero. A speed computed
  // as distance over that time would be infinite or not a number.
  Frames(1);
  ASSERT_EQ(platform::Time::deltaTime(), 0.0f);
  controller->AddScreenPoint({300, 200, 0});
  controller->AddScreenPoint({360, 260, 0});
  EXPECT_TRUE(std::isfinite(controller->dragSpeed()));
  EXPECT_EQ(controller->dragSpeed(), 0.0f);
  Game::Resume();
}

// The keeper's and the shooter's buttons of the shootout overlay.
class ShootoutButtonsTest : public ShootoutTest {
 protected:
  // The overlay is assembled by hand with two gloves and two feet, whose list positions are the
  // indices the button handlers take. It waits for a ready taker first; if that assertion fails,
  // the test body is not run.
  void SetUp() override {
    ShootoutTest::SetUp();
    StartMode(GameMode::Penalties);
    ASSERT_TRUE(RunUntil([&] { return system().lastEvent && system().lastEvent->isPlayerReady; }, 10));
    platform::SceneObject& o = (*engine)->CreateObject("overlay");
    ui = &o.AddComponent<UIShootout>();
    for (int i = 0; i < 2; ++i) {
      ui->gloves.push_back(&(*engine)->CreateObject("glove" + std::to_string(i)).AddComponent<platform::Image>());
      ui->foots.push_back(&(*engine)->CreateObject("foot" + std::to_string(i)).AddComponent<platform::Image>());
    }
    Frames(1);
  }
  UIShootout* ui = nullptr;
};

TEST_F(ShootoutButtonsTest, TappingTheChosenGloveAgainLeavesTheKeeperStanding) {
  ui->ShowGloves();
  ui->OnGloveDown(0);
  EXPECT_EQ(ui->activeGlove(), ui->gloves[0]);
  ui->OnGloveDown(1);
  EXPECT_EQ(ui->activeGlove(), ui->gloves[1]);
  EXPECT_FLOAT_EQ(ui->gloves[0]->color.a, 0.7f);
  // A second tap on the chosen glove works as a toggle and clears the choice, and the zero
  // direction must reach the keeper's own controller as well as the overlay.
  ui->OnGloveDown(1);
  EXPECT_EQ(ui->activeGlove(), nullptr);
  EXPECT_EQ(ui->jumpDirection(), Vector3(0));
  Player* keeper = system().activeGk();
  ASSERT_TRUE(keeper && keeper->gkc);
  EXPECT_EQ(keeper->gkc->jumpDirection, Vector3(0));
}

TEST_F(ShootoutButtonsTest, TheFootChangesOnceInTwoSecondsAndMovesTheRunUp) {
  GameEvent& e = *system().lastEvent;
  ui->ShowFoots();
  Player* shooter = system().shooterPlayer();
  // Index 0 is the left foot and 1 the right, so other is the button of the foot not in use and 1
  // - other that of the active one.
  int other = shooter->effectiveFoot == Foot::Left ? 1 : 0;
  ui->OnFootDown(1 - other);
  EXPECT_TRUE(e.isPlayerReady) << "the active foot again does nothing";
  Vector3 before = e.usePoint;
  ui->OnFootDown(other);
  EXPECT_EQ(ui->activeFoot(), ui->foots[static_cast<std::size_t>(other)]);
  // The changed foot moves the point the run-up starts from, so the taker no longer counts as
  // ready.
  EXPECT_FALSE(e.isPlayerReady);
  EXPECT_GT(glm::length(e.usePoint - before), 0.5f);
  // Readiness is restored by hand so that the next tap can be refused only for coming too soon.
  e.isPlayerReady = true;
  ui->OnFootDown(1 - other);
  EXPECT_EQ(ui->activeFoot(), ui->foots[static_cast<std::size_t>(other)]) << "a second change within 2 s";
  RunUntil([] { return false; }, 2.2f);
  // Play ran on during the wait, so both flags are put back to those of a taker who is ready and
  // has not begun his shot.
  e.isPlayerReady = true;
  e.isShoting = false;
  ui->OnFootDown(1 - other);
  EXPECT_EQ(ui->activeFoot(), ui->foots[static_cast<std::size_t>(1 - other)]);
}

}  // namespace
