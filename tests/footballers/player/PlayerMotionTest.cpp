#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/replay/Recorder.h"
#include "platform/Animator.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {

class PlayerMotionTest : public PlayerFixture {};

float Angle(Vector3 a, Vector3 b) { return Geom::VectorAngle(VectorXZ::XZ(a), VectorXZ::XZ(b)); }

// He jogs 7 m along +x to his target while the ball, which he watches, lies far ahead, to the
// side or behind.
TEST_F(PlayerMotionTest, RunsToHisTargetFacingTheWayTheLookPointAsks) {
  struct Case {
    const char* name;
    Vector3 ball;
    float minAngle, maxAngle;  // between the facing and the run, half-way
  } cases[] = {
      {"ahead", {40, 0.11f, -20}, 0, 20},
      {"sideways", {0, 0.11f, 20}, 60, 120},
      {"backwards", {-30, 0.11f, -20}, 150, 180},
  };
  for (const Case& c : cases) {
    for (Player* other : spawned) other->object().SetActive(false);
    ball().ResetPosition(c.ball);
    Player& p = Spawn(home(), {-3.5f, 0, -20});
    p.action.positioningPoint = {3.5f, 0, -20};
    Seconds(1.5f);
    EXPECT_GT(p.motor->moveSpeed(), 0.5f) << c.name;
    float a = Angle(p.direction(), {1, 0, 0});
    EXPECT_GE(a, c.minAngle) << c.name;
    EXPECT_LE(a, c.maxAngle) << c.name;
    Seconds(6);
    EXPECT_LT(VectorXZ::Distance(p.position(), {3.5f, 0, -20}), 0.3f) << c.name;
    EXPECT_LT(Angle(p.direction(), c.ball - p.position()), 15) << c.name;
  }
}

// The hurry of a positioning run comes from the run he starts: 10 / his target's distance to the
// ball within [0.4, 0.8], at least 0.6 when the target lies more than 8 m away, whatever the
// motor was last sent to. His speed never passes the asked share of his top speed by more than
// one frame's acceleration.
TEST_F(PlayerMotionTest, APositioningRunIsHurriedByHowFarItsOwnTargetLies) {
  const Vector3 from{-3.5f, 0, -20};
  struct Case {
    const char* name;
    bool resend;  // the motor was last sent to `before`; otherwise it was never sent anywhere
    Vector3 before, target, ball;
    float rate;
  } cases[] = {
      {"near, never sent", false, {}, {3.5f, 0, -20}, {-30, 0.11f, -20}, 0.4f},
      {"near, last sent far", true, {40, 0, 20}, {3.5f, 0, -20}, {-30, 0.11f, -20}, 0.4f},
      {"near, ball close to it", true, {40, 0, 20}, {3.5f, 0, -20}, {3.5f, 0.11f, -6}, 10 / 14.0f},
      {"far, last sent to his feet", true, from, {13.5f, 0, -20}, {-30, 0.11f, -20}, 0.6f},
      {"far, ball close to it", true, from, {13.5f, 0, -20}, {13.5f, 0.11f, -8}, 0.8f},
  };
  for (const Case& c : cases) {
    for (Player* other : spawned) other->object().SetActive(false);
    ball().ResetPosition(c.ball);
    Player& p = Spawn(home(), from);
    p.action.positioningPoint = c.target;
    if (c.resend) p.motor->SetDestination(c.before);
    float top = 0, first = -1;
    for (int i = 0; i < static_cast<int>(1.5f / kStep); ++i) {
      Frames(1);
      top = std::max(top, p.motor->sc.speed());
      if (first < 0 && p.motor->destination() == c.target) first = p.motor->speedRate();
    }
    EXPECT_NEAR(first, c.rate, 1e-4f) << c.name << ": his first run";
    EXPECT_NEAR(p.motor->speedRate(), c.rate, 1e-4f) << c.name;
    float step = p.motor->sc.acceleration * kStep;
    EXPECT_LE(top, p.motor->sc.GetSpeed(c.rate) + step + 1e-4f) << c.name;
    EXPECT_GT(top, p.motor->sc.GetSpeed(c.rate) - step) << c.name << ": he gets up to it";
  }
}

TEST_F(PlayerMotionTest, RootMotionMovesHimOnlyWhenHisOwnCodeSteers) {
  Player& runner = Spawn(home(), {0, 0, -20});
  runner.action.positioningPoint = {0, 0, 0};
  Seconds(1);
  float speed = runner.motor->moveSpeed();
  ASSERT_GT(speed, 1);
  runner.OnAnimatorMove(*runner.animator);  // the motor moves a positioning player
  EXPECT_NEAR(runner.motor->moveSpeed(), speed, 1e-4f);

  GiveBall(runner);
  runner.motor->SetVelocity({0, 0, 3});
  Game::SetIsPaused(true);
  runner.OnAnimatorMove(*runner.animator);
  EXPECT_NEAR(runner.motor->moveSpeed(), 3, 1e-4f) << "paused";
  Game::SetIsPaused(false);
  runner.OnAnimatorMove(*runner.animator);  // a dribbler goes by the animation, here without clips
  EXPECT_NEAR(runner.motor->moveSpeed(), 0, 1e-4f) << "dribbling";
}

TEST_F(PlayerMotionTest, TheHeadLooksAtWhatTheMomentAsks) {
  Player& p = Spawn(home(), {0, 0, -20});
  Player& mate = Spawn(home(), {8, 0, -20});
  Vector3 ballAt = ball().position();

  p.DoLook();
  EXPECT_EQ(p.lookPoint, ballAt) << "play runs";

  p.StartFalling();
  p.DoLook();
  EXPECT_EQ(p.lookPoint, Vector3(0)) << "falling";
  Seconds(2);

  StopPlay();
  ASSERT_TRUE(system().lastEvent);
  system().lastEvent->ballPoint = {3, 0, 4};
  p.DoLook();
  EXPECT_EQ(p.lookPoint, Vector3(3, 0, 4)) << "stoppage";

  system().lastEvent->actionPlayer = &mate;
  p.StartHappiness();
  mate.StartHappiness();
  p.DoLook();
  mate.DoLook();
  EXPECT_EQ(p.lookPoint, mate.transform().position()) << "celebrating";
  EXPECT_EQ(mate.lookPoint, Vector3(0)) << "the scorer himself";

  system().ContinueGame();
  GiveBall(p);
  p.DoLook();
  EXPECT_EQ(p.lookPoint, Vector3(0)) << "dribbling";
}

TEST_F(PlayerMotionTest, AReplayLooksAtTheRecordedPointAndAPauseKeepsTheLook) {
  Player& p = Spawn(home(), {0, 0, -20});
  Frames(2);
  Vector3 look = p.lookPoint;
  ASSERT_LT(glm::length(look - ball().position()), 1e-3f);
  Game::SetIsPaused(true);
  ball().ResetPosition({5, 0.11f, 5});
  Frames(2);
  EXPECT_EQ(p.lookPoint, look);
  Game::SetIsPaused(false);
  Game::recorder->SetMode(RecorderMode::Playback);
  Frames(2);
  EXPECT_EQ(p.lookPoint, look);
  Game::recorder->SetMode(RecorderMode::Offline);
}

// During a locomotion turn the body drifts along the wanted direction: 1 m/s when the turn's
// signed angle is below 45 degrees (every turn to the left), 2 m/s otherwise.
TEST_F(PlayerMotionTest, ATurnDriftsTheBodyByTheSignOfItsAngle) {
  struct Case {
    Vector3 direction;
    float speed;
  } cases[] = {{{-1, 0, 0}, 1}, {{1, 0, 0}, 2}, {{0.5f, 0, 0.866f}, 1}};
  for (const Case& c : cases) {
    Player& p = Spawn(home(), {0, 0, -20});
    p.motor->sc.SetSpeed(3);
    p.motor->sc.direction = {0, 0, 1};
    p.animator->Play("TurnRight", 0);
    Frames(1);
    Vector3 before = p.position();
    instead = [&] { p.DoLocomotion(c.direction, 0.5f, true); };
    Frames(1);
    instead = nullptr;
    Vector3 shift = p.position() - before;
    EXPECT_NEAR(glm::length(shift), c.speed * platform::Time::deltaTime(), 1e-4f) << c.direction.x;
    EXPECT_LT(Angle(shift, c.direction), 1) << c.direction.x;
    p.object().SetActive(false);
  }
}

// A wanted direction beyond his turn threshold (90 degrees with the ball) while the locomotion
// plays a turn is recorded as a body turn: for a second he is turning by any angle below the
// one the turn had to cover.
TEST_F(PlayerMotionTest, ASharpTurnOfHisLocomotionCountsAsTurningForASecond) {
  const struct {
    const char* name;
    Vector3 wanted;
    const char* state;
    float below, notBelow;  // angles asked about: turning below the turn's angle, not at or above
  } cases[] = {{"about", {0, 0, -1}, "TurnRight", 90, 180.5f},
               {"sharp", {1, 0, -0.2f}, "TurnRight", 90, 110},
               {"gentle", {1, 0, 1}, "TurnRight", 0, 0},
               {"no turn playing", {0, 0, -1}, "Forward", 0, 0}};
  for (const auto& c : cases) {
    for (Player* other : spawned) other->object().SetActive(false);
    Player& p = Spawn(home(), {0, 0, -20});
    GiveBall(p);
    instead = [] {};
    Seconds(0.2f);
    p.animator->Play(c.state, 1);
    Frames(1);
    instead = [&] { p.DoLocomotion(VectorXZ::Normalize(c.wanted), 0.75f, true); };
    Frames(1);
    instead = [] {};
    bool recorded = c.below > 0;
    EXPECT_EQ(p.IsTurning(1, c.below), recorded) << c.name;
    EXPECT_FALSE(p.IsTurning(1, c.notBelow)) << c.name;
    Seconds(1.1f);
    EXPECT_FALSE(p.IsTurning(1, c.below)) << c.name << ": a second later";
    EXPECT_EQ(p.IsTurning(2, c.below), recorded) << c.name;
  }
  instead = nullptr;
}

TEST_F(PlayerMotionTest, ADribblerPastHisLongestSprintIsHeldToTheRunRate) {
  struct Case {
    bool clock;
    float sprinted;
    float rate;
  } cases[] = {{true, 10, 0.75f}, {false, 10, 1}, {true, 1, 1}};
  for (const Case& c : cases) {
    Player& p = Spawn(home(), {0, 0, -20});
    GiveBall(p);
    system().timeActive = c.clock;
    p.motor->maxSprintTime = 5;
    instead = [&] {
      p.sprintTime = c.sprinted;
      p.DoLocomotion({0, 0, 1}, 1, true);
    };
    Seconds(3);
    instead = nullptr;
    // Within one frame's step of the wanted speed.
    EXPECT_NEAR(p.motor->sc.speed(), c.rate * p.motor->sc.maxSpeed, 0.21f) << c.clock << " " << c.sprinted;
    p.object().SetActive(false);
  }
}

TEST_F(PlayerMotionTest, StandingStillBrakesAndKeepsHisFacing) {
  Player& p = Spawn(home(), {0, 0, -20}, PlayerAction::Positioning, {1, 0, 0});
  instead = [] {};
  Frames(1);
  p.motor->sc.SetSpeed(4);
  instead = [&] { p.DoLocomotion(Vector3(0), 1, true); };
  Seconds(0.2f);
  EXPECT_NEAR(p.motor->sc.speed(), 2, 0.05f);
  EXPECT_TRUE(p.motor->sc.isStopping());
  EXPECT_LT(Angle(p.motor->sc.targetDirection, {1, 0, 0}), 0.5f);
  instead = nullptr;
}

}  // namespace
