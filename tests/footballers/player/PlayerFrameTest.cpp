#include <gtest/gtest.h>

#include <functional>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/KickData.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Animator.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {

float Now() { return static_cast<float>(platform::Time::time()); }

class PlayerFrameTest : public PlayerFixture {};

TEST_F(PlayerFrameTest, TimedStatesLastTheirTimeAndEndByTheClock) {
  struct Case {
    const char* name;
    std::function<void(Player&)> start;
    std::function<bool(const Player&)> flag;
    float duration;
  } cases[] = {
      {"fall", [](Player& p) { p.StartFalling(); }, [](const Player& p) { return p.isFalling(); }, 1.75f},
      {"stumble", [](Player& p) { p.StartStumbling(); }, [](const Player& p) { return p.isStumbling(); }, 0.9f},
      {"sadness", [](Player& p) { p.PersonalSadness(0.5f); }, [](const Player& p) { return p.isSadness(); }, 3.0f},
  };
  float x = -30;
  for (const Case& c : cases) {
    Player& p = Spawn(home(), {x += 6, 0, -20});
    EXPECT_FALSE(c.flag(p)) << c.name;
    c.start(p);
    float started = Now();
    ASSERT_TRUE(RunUntil([&] { return Now() >= started + c.duration - 0.05f; }, 5));
    EXPECT_TRUE(c.flag(p)) << c.name;
    Seconds(0.1f);
    EXPECT_FALSE(c.flag(p)) << c.name;
  }
}

TEST_F(PlayerFrameTest, AnActionLastsAQuarterSecondOrWhileItsAnimationPlays) {
  Player& idle = Spawn(home(), {-10, 0, -20});
  Player& playing = Spawn(home(), {10, 0, -20});
  idle.StartStumbling();
  playing.StartStumbling();
  playing.animator->Play("Stumble", 7);
  Seconds(0.2f);
  EXPECT_TRUE(idle.isActioning());
  EXPECT_TRUE(playing.isActioning());
  Seconds(0.1f);
  EXPECT_FALSE(idle.isActioning());
  EXPECT_TRUE(playing.isActioning());
  Seconds(2.25f);
  EXPECT_FALSE(playing.isActioning());  // 2.5 s is the most an action holds him
}

TEST_F(PlayerFrameTest, ARepeatedStumbleDoesNotRestartTheRunningOne) {
  Player& p = Spawn(home(), {0, 0, -20});
  p.StartStumbling();
  Seconds(0.5f);
  p.StartStumbling();
  Seconds(0.45f);
  EXPECT_FALSE(p.isStumbling());
}

TEST_F(PlayerFrameTest, AScriptedActionReplacesTheFrameAndStopsTheMotor) {
  Player& p = Spawn(home(), {0, 0, -20});
  p.action.positioningPoint = {0, 0, -10};
  int calls = 0;
  p.StartAction("Stumble", [&] { ++calls; });
  Seconds(1);
  EXPECT_EQ(calls, 50);
  EXPECT_LT(VectorXZ::Distance(p.position(), {0, 0, -20}), 1e-4f);
  p.EndAction();
  p.animator->Play("Idle", 7);  // the action's animation has run out
  Seconds(3);
  EXPECT_EQ(calls, 50);
  EXPECT_LT(VectorXZ::Distance(p.position(), {0, 0, -10}), 2);
}

TEST_F(PlayerFrameTest, APostureHoldsHimUntilItsAnimationIsOver) {
  Player& p = Spawn(home(), {0, 0, -20});
  p.action.positioningPoint = {0, 0, -10};
  StopPlay();
  system().isPositioning = true;  // the players walk to their places
  p.StartPostureAction();
  Seconds(1);
  ASSERT_TRUE(p.sysActionActive());
  EXPECT_LT(VectorXZ::Distance(p.position(), {0, 0, -20}), 1e-4f);
  p.animator->Play("Idle", 7);  // the pose has run out
  Frames(2);
  EXPECT_FALSE(p.sysActionActive());
  Seconds(1);
  EXPECT_GT(p.position().z, -19.5f);
}

// The poses loop: one still held when play goes on would keep him standing for the rest of the
// match.
TEST_F(PlayerFrameTest, PlayGoingOnEndsAPoseOrAWallThatNeverJumped) {
  for (bool wall : {false, true}) {
    SCOPED_TRACE(wall ? "wall" : "posture");
    Player& p = Spawn(home(), {0, 0, -20});
    p.action.positioningPoint = {0, 0, -10};
    StopPlay();
    if (wall) system().lastEvent->wallPlayers.push_back(&p);
    wall ? p.StartWallAction() : p.StartPostureAction();
    Seconds(1);
    ASSERT_TRUE(p.sysActionActive()) << "held while play is stopped";
    system().ContinueGame();
    // A pose ends at once; a wall breaks up within a second of play going on.
    if (wall) Seconds(1);
    Frames(2);
    EXPECT_FALSE(p.sysActionActive());
    Seconds(1);
    EXPECT_GT(p.position().z, -19.5f) << "he plays on";
    p.object().SetActive(false);
  }
  // The next stoppage comes before play went on: a wall of the one before stands down.
  Player& p = Spawn(home(), {0, 0, -20});
  StopPlay();
  system().lastEvent->wallPlayers.push_back(&p);
  p.StartWallAction();
  Seconds(0.5f);
  ASSERT_TRUE(p.sysActionActive());
  StopPlay();
  Seconds(0.5f);
  EXPECT_FALSE(p.sysActionActive());
}

TEST_F(PlayerFrameTest, StoppedPlaySendsHimToHisStoppageSpotRunningPlayToHisTarget) {
  Player& p = Spawn(home(), {0, 0, -20});
  p.action.systemPoint = {-10, 0, -20};
  p.action.positioningPoint = {10, 0, -20};
  StopPlay();
  Seconds(4);
  EXPECT_LT(p.position().x, -7);
  system().ContinueGame();
  Seconds(8);
  EXPECT_GT(p.position().x, 7);
  EXPECT_EQ(p.action.lastAction, PlayerAction::Positioning);
}

TEST_F(PlayerFrameTest, AFallBeatsTheDribbleAStumbleGivesWayToIt) {
  Player& p = Spawn(home(), {0, 0, -20});
  GiveBall(p);
  Frames(1);
  ASSERT_TRUE(p.isDribbling());
  EXPECT_EQ(p.action.lastAction, PlayerAction::Dribbling);
  p.StartFalling();
  Frames(2);
  EXPECT_EQ(p.action.lastAction, PlayerAction::Falling);
  Seconds(2);
  GiveBall(p);
  p.StartStumbling();
  Frames(2);
  EXPECT_TRUE(p.isStumbling());
  EXPECT_EQ(p.action.lastAction, PlayerAction::Dribbling);
}

TEST_F(PlayerFrameTest, SadnessLeavesHimAlone) {
  Player& p = Spawn(home(), {0, 0, -20});
  p.action.positioningPoint = {0, 0, -5};
  p.action.lastAction = PlayerAction::None;
  p.PersonalSadness(0.2f);
  Seconds(2);
  EXPECT_EQ(p.action.lastAction, PlayerAction::None);
  EXPECT_LT(VectorXZ::Distance(p.position(), {0, 0, -20}), 1e-4f);
}

TEST_F(PlayerFrameTest, TheBallPlayerRunsToTheBall) {
  Player& runner = Spawn(home(), {0, 0, 20}, PlayerAction::GoBall);
  Frames(2);
  EXPECT_EQ(runner.action.lastAction, PlayerAction::GoBall);
  EXPECT_TRUE(RunUntil([&] { return ball().IsOwner(&runner); }, 5)) << "he takes it on arrival";
}

// A restart of no set-piece kind, nobody to pass to: he walks up, waits and plays it on with a
// kick forward from the spot.
TEST_F(PlayerFrameTest, TheTakerStartsPlayWithAKickFromTheSpot) {
  Player& taker = Spawn(away(), {5, 0, 5});
  StopPlay();
  ASSERT_TRUE(system().lastEvent);
  system().lastEvent->usePlayer = &taker;
  system().lastEvent->ballPoint = {0, 0, 0};
  system().lastEvent->usePoint = {0, 0, 1};
  ball().ResetPosition({0, 0.11f, 0});
  system().StartTime();  // the restart's wait is over
  ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 10));
  EXPECT_TRUE(ball().isFree()) << "kicked, not carried";
  ASSERT_TRUE(ball().shot);
  EXPECT_EQ(ball().shot->owner, &taker);
  EXPECT_LT(VectorXZ::Distance(ball().position(), {0, 0, 0}), 1) << "from its spot";
  Seconds(1);
  EXPECT_GT(VectorXZ::Distance(ball().position(), {0, 0, 0}), 3);
}

// He takes his place and the ball, but plays on only once the restart's wait is over, and at
// the end of a half not at all.
TEST_F(PlayerFrameTest, TheTakerWaitsForTheWhistleAndNeverRestartsAtTheEndOfAHalf) {
  struct Case {
    GameAction action;
    bool waitOver;
    bool restarts;
  } cases[] = {{GameAction::ThrowIn, false, false}, {GameAction::ThrowIn, true, true}, {GameAction::Exit, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.action));
    Player& taker = Spawn(away(), {5, 0, 5});
    StopPlay();
    system().lastEvent->action = c.action;
    system().lastEvent->state = c.action == GameAction::Exit ? GameState::Halftime : GameState::None;
    system().lastEvent->usePlayer = &taker;
    system().lastEvent->ballPoint = {0, 0, 0};
    system().isTimeStarted = c.waitOver;
    ball().ResetPosition({0, 0.11f, 0});
    EXPECT_EQ(RunUntil([&] { return system().isGameContinue(); }, 6), c.restarts);
    taker.object().SetActive(false);
  }
}

TEST_F(PlayerFrameTest, ADefenderWhoLosesHisPressRoleKeepsPressingForHisPressTime) {
  Player& attacker = Spawn(away(), {0, 0, 0}, PlayerAction::GoBall, {0, 0, -1});
  Player& defender = Spawn(home(), {0, 0, -8}, PlayerAction::Press1);
  GiveBall(attacker);
  instead = [&] { defender.DoUpdate(); };
  Frames(2);
  ASSERT_TRUE(home().isDefending());
  EXPECT_EQ(defender.action.lastAction, PlayerAction::Press1);
  float pressTime = defender.GetPressTime();
  float lost = Now();
  // The team hands out roles afresh each frame; he has none but positioning now. The attacker
  // stands on the ball.
  instead = [&] {
    defender.action.action = PlayerAction::Positioning;
    defender.DoUpdate();
  };
  Frames(1);
  EXPECT_EQ(defender.action.action, PlayerAction::Press1);
  ASSERT_TRUE(RunUntil([&] { return Now() >= lost + pressTime - 0.05f; }, 3));
  EXPECT_EQ(defender.action.action, PlayerAction::Press1);
  Seconds(0.1f);
  EXPECT_EQ(defender.action.action, PlayerAction::Positioning);
  EXPECT_EQ(defender.action.lastAction, PlayerAction::Positioning);
}

TEST_F(PlayerFrameTest, ATackleWinsTheBallAndTheOwnerStumbles) {
  Player& attacker = Spawn(away(), {0, 0, 0}, PlayerAction::GoBall, {0, 0, -1});
  Player& defender = Spawn(home(), {0, 0, -1.3f}, PlayerAction::Positioning, {0, 0, 1});
  defender.action.positioningPoint = defender.position();
  home().tackleActive = true;
  GiveBall(attacker);
  instead = [&] { defender.DoUpdate(); };  // the attacker stands on the ball
  ASSERT_TRUE(RunUntil([&] { return defender.isTackling(); }, 1.5f));
  Frames(1);
  EXPECT_EQ(defender.action.lastAction, PlayerAction::Tackling);
  ASSERT_TRUE(RunUntil([&] { return ball().IsOwner(&defender); }, 1));
  EXPECT_TRUE(attacker.isStumbling());
  EXPECT_TRUE(defender.isDribbling());
}

TEST_F(PlayerFrameTest, NoTackleWhileTheTeamHasTacklesSwitchedOff) {
  Player& attacker = Spawn(away(), {0, 0, 0}, PlayerAction::GoBall, {0, 0, -1});
  Player& defender = Spawn(home(), {0, 0, -1.3f}, PlayerAction::Positioning, {0, 0, 1});
  defender.action.positioningPoint = defender.position();
  home().tackleActive = false;
  home().slidingActive = false;
  GiveBall(attacker);
  instead = [&] { defender.DoUpdate(); };
  EXPECT_FALSE(RunUntil([&] { return defender.isTackling() || defender.isSliding(); }, 1.5f));
}

// A traced pass ends when someone has the ball: completed when a team-mate has it, a pass
// without completion when it went to a rival, and no pass at all when the passer kept it.
TEST_F(PlayerFrameTest, ATracedPassEndsByWhoHasTheBall) {
  struct Case {
    const char* name;
    int taker;  // 0 the passer, 1 a team-mate, 2 a rival
    int passes, completed;
  } cases[] = {{"team-mate", 1, 1, 1}, {"rival", 2, 1, 0}, {"himself", 0, 0, 0}};
  for (const Case& c : cases) {
    for (Player* other : spawned) other->object().SetActive(false);
    Player& passer = Spawn(home(), {0, 0, -20});
    Player& mate = Spawn(home(), {10, 0, -20});
    Player& rival = Spawn(away(), {10, 0, -10});
    instead = [] {};  // nobody moves while the trace is set up
    auto kick = KickData::CreatePassData(&passer, false, PassType::Normal, &mate, Vector3(0), 0);
    ball().ResetPosition({0.5f, 0.11f, -20});
    ball().StartHit(&passer, 10, 0, mate.position());
    passer.tracer.Start(*kick);
    Frames(1);
    Player* takers[] = {&passer, &mate, &rival};
    GiveBall(*takers[c.taker]);
    instead = [&] { passer.DoUpdate(); };
    Frames(1);
    instead = nullptr;
    EXPECT_FALSE(passer.tracer.isActive) << c.name;
    EXPECT_EQ(passer.stats.passes, c.passes) << c.name;
    EXPECT_EQ(passer.stats.passesComp, c.completed) << c.name;
  }
}

}  // namespace
