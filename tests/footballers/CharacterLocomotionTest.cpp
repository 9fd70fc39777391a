/*
 * Checks that CharacterLocomotion turns speed and angle requests into motor speed, animator
 * parameters and the footballer's own record of them. The fixture assembles one player from a
 * FakeFootballer, an Animator with the LocomotionController, a motor and the locomotion, then
 * activates him and runs one frame. It leaves the fake's motor pointer null, so frames advance the
 * animator without running the motor's Loop. The last test instead loads the footballer controller
 * from JSON and connects the motor, so walking, stopping and turning come from both parts
 * together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/FakeFootballer.h"
#include "footballers/LocomotionAnimator.h"
#include "platform/AnimationService.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

class CharacterLocomotionTest : public ::testing::Test {
 protected:
  CharacterLocomotionTest() {
    engine->AddService(std::make_unique<AnimationService>());
    SceneObject& o = engine->CreateObject("player");
    // He stays inactive until every part is added and configured, so activation finds the whole
    // set.
    o.SetActive(false);
    f = &o.AddComponent<FakeFootballer>();
    animator = &o.AddComponent<Animator>();
    animator->SetController(LocomotionController());
    motor = &o.AddComponent<CharacterMotor>();
    motor->sc.maxSpeed = 7;
    loco = &o.AddComponent<CharacterLocomotion>();
    // Three different times, so an expectation on a recorded damp time also tells which of them
    // was used.
    loco->speedDampTime = 0.2f;
    loco->directionDampTime = 0.3f;
    loco->angularSpeedDampTime = 0.4f;
    // The turn rate is the angle divided by this: 30 degrees gives 30 / 90, a third.
    loco->angularSpeedRate = 90;
    o.SetActive(true);
    engine.Frames(1);
  }
  float Now() const { return static_cast<float>(Time::time()); }

  TestEngine engine{0.02};
  FakeFootballer* f = nullptr;
  Animator* animator = nullptr;
  CharacterMotor* motor = nullptr;
  CharacterLocomotion* loco = nullptr;
};

TEST_F(CharacterLocomotionTest, FindsItsPartsAndPicksTheDribblingLayerAfterAFreshControl) {
  EXPECT_EQ(loco->player, f);
  EXPECT_EQ(loco->motor, motor);
  EXPECT_EQ(loco->animator, animator);
  EXPECT_EQ(loco->GetAnimLayer(), 0);
  f->dribbling = true;
  // A control 0.05 s old still counts as fresh and keeps layer 0; at 0.2 s the dribbling layer
  // takes over.
  f->controlTime = Now() - 0.05f;
  EXPECT_EQ(loco->GetAnimLayer(), 0);
  f->controlTime = Now() - 0.2f;
  EXPECT_EQ(loco->GetAnimLayer(), 1);
}

TEST_F(CharacterLocomotionTest, SetSpeedOnlyRaisesTheSpeed) {
  motor->sc.SetSpeed(4);
  // A request below the current 4 changes nothing, and the animator is given the kept 4. The later
  // request for 9 ends at maxSpeed, 7.
  loco->SetSpeed(2);
  EXPECT_EQ(motor->sc.speed(), 4);
  EXPECT_EQ(animator->GetFloat("Speed"), 4);
  loco->SetSpeed(9);
  EXPECT_EQ(motor->sc.speed(), 7);
  EXPECT_EQ(animator->GetFloat("Speed"), 7);
}

TEST_F(CharacterLocomotionTest, DribblingAndPressStartAtTheirSpeedsInRootMotion) {
  f->ballBodyControlling = true;
  loco->StartDribbling();
  EXPECT_EQ(motor->sc.speed(), 3);
  EXPECT_FALSE(animator->GetBool("Moving"));
  EXPECT_TRUE(animator->GetBool("Motion"));
  EXPECT_TRUE(animator->GetBool("Dribbling"));
  EXPECT_TRUE(f->params.dribbling && f->params.motion && !f->params.moving);
  // The parameters are written at once, but the state machine reacts to them only when a frame
  // runs.
  engine.Frames(1);
  EXPECT_EQ(animator->GetCurrentStateName(0), "Forward");

  // Clears the 3 left by the first start; a start that only raises the speed would otherwise hide
  // the 2 expected next.
  motor->sc.Stop();
  f->ballBodyControlling = false;
  loco->StartDribbling();
  EXPECT_EQ(motor->sc.speed(), 2);

  motor->sc.Stop();
  loco->StartPress();
  EXPECT_EQ(motor->sc.speed(), 2);
  EXPECT_FALSE(animator->GetBool("Dribbling"));
  EXPECT_TRUE(animator->GetBool("Motion"));
}

TEST_F(CharacterLocomotionTest, MoveDampsByTheStateTheLayerIsIn) {
  // Idle: the speed at once, the direction and turn rate at once too.
  loco->Move(5, 30);
  EXPECT_EQ(animator->GetFloat("Speed"), 5);
  EXPECT_EQ(animator->GetFloat("Direction"), 30);
  EXPECT_EQ(animator->GetFloat("AngularSpeed"), 30.0f / 90);
  EXPECT_EQ(f->params.speedDampTime, 0);
  EXPECT_EQ(f->params.directionDampTime, 0);
  EXPECT_EQ(f->params.angularSpeedDampTime, 0);

  // Play needs a frame before the layer reports Forward, and Move picks its damp times from that
  // state.
  animator->Play("Forward", 0);
  engine.Frames(1);
  loco->Move(6, 40);
  EXPECT_LT(animator->GetFloat("Speed"), 6);
  EXPECT_EQ(animator->GetFloat("Direction"), 40);
  EXPECT_LT(animator->GetFloat("AngularSpeed"), 40.0f / 90);
  EXPECT_EQ(f->params.speedDampTime, 0.2f);
  EXPECT_EQ(f->params.directionDampTime, 0);
  EXPECT_EQ(f->params.angularSpeedDampTime, 0.4f);
  // The record holds the target value, while the animator's damped value is still on its way to
  // it.
  EXPECT_EQ(f->params.angularSpeed, 40.0f / 90);
  EXPECT_EQ(f->params.directionA, 40);

  animator->Play("TurnLeft", 0);
  engine.Frames(1);
  // From 40 the damped direction heads for -80 and its magnitude for 80, so after one call both
  // still fall short.
  loco->Move(6, -80);
  EXPECT_GT(animator->GetFloat("Direction"), -80);
  EXPECT_LT(animator->GetFloat("DirectionA"), 80);
  EXPECT_EQ(f->params.directionDampTime, 0.3f);
  EXPECT_EQ(f->params.direction, -80);
  EXPECT_FALSE(f->params.moving);
  EXPECT_TRUE(f->params.motion);
}

TEST_F(CharacterLocomotionTest, TurnsAreTheTurnStatesAndTheTransitionsIntoThem) {
  EXPECT_FALSE(loco->IsTurning());
  animator->Play("Forward", 0);
  engine.Frames(1);
  EXPECT_FALSE(loco->IsTurning());
  animator->SetFloat("Direction", -90);
  engine.Frames(1);
  // Guards the next check: the turn must already be reported while the layer is only blending into
  // TurnLeft.
  ASSERT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(loco->IsTurning());
  // 30 frames of 0.02 s give the blend 0.6 s to finish.
  engine.Frames(30);
  EXPECT_EQ(animator->GetCurrentStateName(0), "TurnLeft");
  EXPECT_TRUE(loco->IsTurning());
  // The dribbling layer is asked while he dribbles with an old control.
  f->dribbling = true;
  // A control one second old selects layer 1, which is not turning, although layer 0 is still in
  // TurnLeft.
  f->controlTime = Now() - 1;
  EXPECT_FALSE(loco->IsTurning());
}

TEST_F(CharacterLocomotionTest, ZeroTurnDivisorGivesNoTurnRate) {
  // The rate is a divisor, so zero must yield a turn rate of 0 and not an infinite one.
  loco->angularSpeedRate = 0;
  loco->Move(3, 45);
  EXPECT_EQ(animator->GetFloat("AngularSpeed"), 0);
  EXPECT_EQ(f->params.angularSpeed, 0);
}

}  // namespace

namespace {

// The game's own footballer controller, driven by the motor and the locomotion.
TEST(FootballerAnimatorTest, MotorWalksItAndASharpLocomotionAngleTurnsIt) {
  TestEngine engine(0.02, true);
  engine->AddService(std::make_unique<AnimationService>());
  auto controller = AnimatorController::Load("animators/footballer.json");
  ASSERT_NE(controller, nullptr);
  SceneObject& o = engine->CreateObject("player");
  o.SetActive(false);
  auto& f = o.AddComponent<FakeFootballer>();
  auto& a = o.AddComponent<Animator>();
  a.SetController(controller);
  auto& m = o.AddComponent<CharacterMotor>();
  m.sc.maxSpeed = 7;
  m.sc.acceleration = 5;
  m.sc.deceleration = 10;
  auto& loco = o.AddComponent<CharacterLocomotion>();
  // Here the fake runs the motor's Loop each frame, which Go needs to make progress.
  f.motor = &m;
  o.SetActive(true);
  engine.Frames(1);
  m.SetSpeedRate(0.5f);
  m.Go({0, 0, 6}, 1);
  engine.Frames(25);
  EXPECT_EQ(a.GetCurrentStateName(0), "Forward");
  // Six more seconds are enough to cover the 6 m and let the animation settle in Idle.
  engine.Frames(300);
  EXPECT_EQ(a.GetCurrentStateName(0), "Idle");

  // Pressing, the body is steered by root motion; a sharp angle turns the animation.
  m.Stop();
  loco.StartPress();
  engine.Frames(25);
  ASSERT_EQ(a.GetCurrentStateName(0), "Forward");
  loco.Move(3, -150);
  engine.Frames(1);
  EXPECT_TRUE(loco.IsTurning());
}

}  // namespace
