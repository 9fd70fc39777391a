/*
 * Drives CharacterMotor through a FakeFootballer and checks where he goes, which way he faces,
 * when he may move at all and what is written for the animation. Spawn builds a ready player; Go
 * gives him a destination, and each engine frame then reaches the motor's Loop through the fake's
 * OnFrame. Other tests call MoveBody, SetVelocity or AddVelocity directly, and these act without
 * waiting for a frame. A derived fixture adds physics and a second footballer to check when the
 * two block each other.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "footballers/CharacterMotor.h"
#include "footballers/FakeFootballer.h"
#include "footballers/LocomotionAnimator.h"
#include "foundation/geometry/Geom.h"
#include "platform/AnimationService.h"
#include "platform/Animator.h"
#include "platform/PhysicsService.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Footballers on a 50 Hz frame with a top speed of 7, acceleration 5 and deceleration 10, who
// face +z and stand until they are sent somewhere.
class CharacterMotorTest : public ::testing::Test {
 protected:
  CharacterMotorTest() { engine->AddService(std::make_unique<AnimationService>()); }

  // Builds a player with fixed limits and runs one frame before returning, so tests begin with him
  // already active. The motor is linked before activation, so that first frame loops it too. The
  // object owns the returned component, and the reference must not be used after the object is
  // destroyed.
  FakeFootballer& Spawn(Vector3 at = Vector3(0), bool animated = false) {
    SceneObject& o = engine->CreateObject("player");
    o.transform().SetPosition(at);
    o.SetActive(false);
    auto& f = o.AddComponent<FakeFootballer>();
    if (animated) o.AddComponent<Animator>().SetController(LocomotionController());
    auto& m = o.AddComponent<CharacterMotor>();
    m.sc.maxSpeed = 7;
    m.sc.acceleration = 5;
    m.sc.deceleration = 10;
    m.rotationSpeed = 8;
    f.motor = &m;
    o.SetActive(true);
    engine.Frames(1);
    return f;
  }
  static CharacterMotor& Motor(FakeFootballer& f) { return *f.motor; }
  // Rounds instead of truncating, since a float quotient can land just under a whole number and
  // lose a frame: 0.4 s must be 20 frames.
  void Seconds(float s) { engine.Frames(static_cast<int>(std::lround(s / 0.02f))); }
  static float AngleTo(Vector3 a, Vector3 b) { return Geom::VectorAngle(a, b); }

  TestEngine engine{0.02};
};

TEST_F(CharacterMotorTest, StandsStillUntilSentAndTakesItsSpeedFromTheAttributes) {
  // Built by hand because Spawn writes the speed limits itself and gives no attributes. Here the
  // limits expected below have to come from the attributes, which are set before activation.
  SceneObject& o = engine->CreateObject("player");
  o.SetActive(false);
  auto& f = o.AddComponent<FakeFootballer>();
  f.hasAttributes = true;
  f.attributes.speed = 50;
  f.attributes.acceleration = 50;
  f.attributes.condition = 80;
  auto& m = o.AddComponent<CharacterMotor>();
  f.motor = &m;
  o.SetActive(true);
  EXPECT_EQ(m.player, &f);
  EXPECT_EQ(m.sc.player, &f);
  engine.Frames(10);
  EXPECT_NEAR(m.sc.maxSpeed, 6.5f, 1e-5f);
  EXPECT_NEAR(m.sc.acceleration, 4.1f, 1e-5f);
  EXPECT_NEAR(m.maxSprintTime, 8, 1e-5f);
  EXPECT_TRUE(m.isStop());
  EXPECT_EQ(f.Position(), Vector3(0));
  EXPECT_FALSE(f.params.moving);
}

TEST_F(CharacterMotorTest, ReachesTheDestinationAndEndsFacingTheLookPoint) {
  FakeFootballer& f = Spawn();
  CharacterMotor& m = Motor(f);
  m.SetSpeedRate(1);
  // The look point lies 10 m along +x from the destination, so on arrival he has to face {1, 0, 0}
  // although he ran along +z.
  m.Go({0, 0, 20}, {10, 0, 20}, 3);
  Seconds(1);
  EXPECT_TRUE(f.params.moving);
  EXPECT_FALSE(f.params.motion);
  // One second at acceleration 5 gives about 5, well clear of 4 and still below the top speed.
  EXPECT_GT(m.sc.speed(), 4);
  EXPECT_NEAR(f.params.speed, m.sc.speed(), 1e-5f);
  Seconds(8);
  EXPECT_LT(m.remainingDistance(), 0.2f);
  EXPECT_EQ(m.sc.speed(), 0);
  EXPECT_EQ(m.moveSpeed(), 0);
  EXPECT_FALSE(f.params.moving);
  EXPECT_LT(AngleTo(f.Facing(), {1, 0, 0}), 2);
  // Compared exactly a second later, so even a tiny drift after arrival would fail.
  Vector3 there = f.Position();
  Seconds(1);
  EXPECT_EQ(f.Position(), there);
}

TEST_F(CharacterMotorTest, ProportionalStopKeepsTheLeastSpeedUntilArrival) {
  FakeFootballer& f = Spawn();
  CharacterMotor& m = Motor(f);
  m.SetSpeedRate(1);
  m.Go({0, 0, 40}, 3);
  // Starts above any reachable speed, so the first sample taken while stopping replaces it.
  float least = 100;
  bool stopping = false;
  // The first pass is let in because the speed is still 0 before any frame has run; afterwards a
  // zero speed ends the loop. The limit of 800 frames, 16 s, keeps a player who never arrives from
  // hanging the test.
  for (int i = 0; i < 800 && (i == 0 || m.sc.speed() > 0); ++i) {
    engine.Frames(1);
    if (m.sc.isStopping()) {
      stopping = true;
      // The final drop to 0 is left out, otherwise it would hide the least speed of 1 held during
      // the approach.
      if (m.sc.speed() > 0) least = std::min(least, m.sc.speed());
    }
  }
  EXPECT_TRUE(stopping);
  EXPECT_NEAR(least, 1, 1e-4f);
  EXPECT_LT(m.remainingDistance(), 0.2f);
}

TEST_F(CharacterMotorTest, GoalkeeperFacesAheadSidewaysOrBackwardsByTheLookPointsAngle) {
  // Up to some angle between 70 and 100 degrees he runs facing ahead, at 100 he faces the look
  // point, and by 110 he runs backwards with his back to the destination, at a limited speed.
  struct Case {
    float lookAngle;
    float facing;  // the facing's angle from the destination direction
    bool capped;
  } cases[] = {{70, 0, false}, {100, 100, false}, {110, 180, true}};
  for (const Case& c : cases) {
    FakeFootballer& f = Spawn();
    f.goalkeeper = true;
    CharacterMotor& m = Motor(f);
    m.SetSpeedRate(1);
    Vector3 ahead(0, 0, 1);
    // The look point is 1000 m away, so its angle hardly changes while he runs.
    m.Go(ahead * 20.0f, Geom::RotateDirection(ahead, c.lookAngle) * 1000.0f, 0);
    Seconds(2);
    EXPECT_NEAR(AngleTo(m.targetBodyDirection(), ahead), c.facing, 3) << c.lookAngle;
    EXPECT_NEAR(AngleTo(f.Facing(), ahead), c.facing, 3) << c.lookAngle;
    // Backwards he is held to 0.6 of the top speed, 4.2, with one frame of acceleration, 5 × 0.02
    // = 0.1, allowed on top. The other cases must pass 5.2, clearly beyond that limit.
    if (c.capped)
      EXPECT_LE(m.sc.speed(), 0.6f * 7 + 5 * 0.02f + 1e-4f) << c.lookAngle;
    else
      EXPECT_GT(m.sc.speed(), 0.6f * 7 + 1) << c.lookAngle;
    // Two seconds at no more than 7 cover less than 14 m of the 20, so the facing was measured
    // during the run and not after arrival.
    EXPECT_GT(m.destination().z - f.Position().z, 0) << c.lookAngle;
    engine->Destroy(f.object());
  }
}

TEST_F(CharacterMotorTest, FieldPlayerNearTheBallKeepsRunningAheadOfAWiderLook) {
  struct Case {
    Vector3 ball;
    float facing;
  } cases[] = {{{0, 0, 10}, 0}, {{0, 0, 30}, 85}};
  for (const Case& c : cases) {
    FakeFootballer& f = Spawn();
    // The same look angle of 85 degrees is used for both cases, so only the ball's distance
    // decides: at 10 m he faces ahead, at 30 m he turns to the look point.
    f.ball = c.ball;
    CharacterMotor& m = Motor(f);
    m.SetSpeedRate(1);
    Vector3 ahead(0, 0, 1);
    m.Go(ahead * 40.0f, Geom::RotateDirection(ahead, 85) * 1000.0f, 0);
    Seconds(0.4f);  // slow still: the near-ball rule
    EXPECT_NEAR(AngleTo(m.targetBodyDirection(), ahead), c.facing, 3) << c.ball.z;
    engine->Destroy(f.object());
  }
}

TEST_F(CharacterMotorTest, FastRunnerToAFarPointFacesItWhereverHeLooks) {
  FakeFootballer& f = Spawn();
  CharacterMotor& m = Motor(f);
  m.SetSpeedRate(1);
  Vector3 ahead(0, 0, 1);
  m.Go(ahead * 60.0f, Geom::RotateDirection(ahead, 100) * 1000.0f, 0);
  Seconds(0.4f);
  EXPECT_NEAR(AngleTo(m.targetBodyDirection(), ahead), 100, 3);  // slow: sideways
  // Now 2.6 s into the run he is near the top speed of 7 and has covered at most 18.2 m, so more
  // than 41 m remain: both fast and far from the point.
  Seconds(2.2f);
  EXPECT_LT(AngleTo(m.targetBodyDirection(), ahead), 1);
}

// Most busy states keep the motor from moving him, but a tackle while pressing and a fall while
// acting release him. At a stoppage dribbling no longer holds him back, while saving still does.
// With both game flags false he stays put.
TEST_F(CharacterMotorTest, MovesOnlyWhenHisStateLeavesItToTheMotor) {
  struct Case {
    const char* what;
    void (*set)(FakeFootballer&);
    bool moves;
  } cases[] = {
      {"free in play", [](FakeFootballer&) {}, true},
      {"dribbling", [](FakeFootballer& f) { f.dribbling = true; }, false},
      {"holding", [](FakeFootballer& f) { f.holding = true; }, false},
      {"moving his body", [](FakeFootballer& f) { f.movingBody = true; }, false},
      {"saving", [](FakeFootballer& f) { f.gkActioning = true; }, false},
      {"pressing", [](FakeFootballer& f) { f.pressPlayer = true; }, false},
      {"pressing with a tackle", [](FakeFootballer& f) { f.pressPlayer = f.tackling = true; }, true},
      {"acting in a fall", [](FakeFootballer& f) { f.actioning = f.falling = true; }, true},
      {"acting", [](FakeFootballer& f) { f.actioning = true; }, false},
      {"in a skill", [](FakeFootballer& f) { f.skill = true; }, false},
      {"play neither runs nor stopped", [](FakeFootballer& f) { f.gameContinue = false; }, false},
      {"dribbling at a stoppage", [](FakeFootballer& f) { f.gameContinue = false, f.gameStop = f.dribbling = true; }, true},
      {"saving at a stoppage", [](FakeFootballer& f) { f.gameContinue = false, f.gameStop = f.gkActioning = true; }, false},
  };
  for (const Case& c : cases) {
    FakeFootballer& f = Spawn();
    // The state is set before Go, so no frame with a destination runs while he is still free.
    c.set(f);
    Motor(f).SetSpeedRate(1);
    Motor(f).Go({0, 0, 10}, 0);
    Seconds(0.5f);
    // A free start at acceleration 5 covers roughly 0.6 m in half a second, so 0.1 m separates
    // moving from standing.
    EXPECT_EQ(f.Position().z > 0.1f, c.moves) << c.what;
    engine->Destroy(f.object());
  }
}

TEST_F(CharacterMotorTest, KickerMovesWithoutTurning) {
  FakeFootballer& f = Spawn();
  f.shoting = true;
  CharacterMotor& m = Motor(f);
  m.SetSpeedRate(1);
  // The destination is square to his facing, so any turning towards it would show at once.
  m.Go({10, 0, 0}, 0);
  Seconds(0.5f);
  EXPECT_GT(f.Position().x, 0.1f);
  EXPECT_LT(AngleTo(f.Facing(), {0, 0, 1}), 0.01f);
}

TEST_F(CharacterMotorTest, DestinationWithinArrivalStopsAtOnceUnlessHeControlsTheBall) {
  FakeFootballer& f = Spawn();
  CharacterMotor& m = Motor(f);
  m.sc.SetSpeed(5);
  // The point is about 0.14 m away, inside the 0.2 m arrival distance, so the speed of 5 is
  // dropped in a single frame.
  m.Go({0.1f, 0, 0.1f}, 0);
  engine.Frames(1);
  EXPECT_EQ(m.sc.speed(), 0);
  EXPECT_EQ(m.moveSpeed(), 0);
  EXPECT_FALSE(f.params.moving);
  EXPECT_FALSE(f.params.motion);

  // With the ball under control the speed survives the same frame, yet he still isn't moved from
  // the spot.
  f.ballControlling = true;
  m.sc.SetSpeed(5);
  engine.Frames(1);
  EXPECT_EQ(m.sc.speed(), 5);
  EXPECT_EQ(f.Position(), Vector3(0));
}

TEST_F(CharacterMotorTest, WritesTheAnimatorAndItsRecord) {
  FakeFootballer& f = Spawn(Vector3(0), true);
  Animator& a = *f.GetComponent<Animator>();
  CharacterMotor& m = Motor(f);
  EXPECT_EQ(m.animator, &a);
  m.SetSpeedRate(1);
  m.Go({20, 0, 0}, {0, 0, 1000}, 0);  // facing the look point, the destination is 90 degrees right
  engine.Frames(1);
  EXPECT_TRUE(a.GetBool("Moving"));
  EXPECT_FALSE(a.GetBool("Motion"));
  // Angles to the right are positive, and DirectionA carries the same angle without its sign.
  EXPECT_NEAR(f.params.direction, 90, 0.5f);
  EXPECT_NEAR(a.GetFloat("Direction"), f.params.direction, 1e-5f);
  EXPECT_NEAR(a.GetFloat("DirectionA"), std::fabs(f.params.direction), 1e-5f);
  EXPECT_EQ(a.GetFloat("AngularSpeed"), 0);
  // The record gets the full speed while the animator's value is still being damped towards it.
  EXPECT_LT(a.GetFloat("Speed"), m.sc.speed());  // damped
  EXPECT_EQ(f.params.speedDampTime, m.speedDampTime);
  // Stop clears the flag in both places itself; no frame runs before the checks.
  m.Stop();
  EXPECT_FALSE(a.GetBool("Moving"));
  EXPECT_FALSE(f.params.moving);
}

TEST_F(CharacterMotorTest, MoveBodyTurnsOnlyWithARotationSpeedAndBrakesOnSharpTurns) {
  FakeFootballer& f = Spawn();
  CharacterMotor& m = Motor(f);
  m.sc.SetSpeed(6);
  // The third argument is the rotation speed, and 0 leaves him facing +z. The second scales the
  // speed: 6 × 0.8 = 4.8.
  m.MoveBody({1, 0, 0}, 0.8f, 0);
  EXPECT_LT(AngleTo(f.Facing(), {0, 0, 1}), 0.01f);
  EXPECT_NEAR(m.moveSpeed(), 4.8f, 1e-4f);
  EXPECT_EQ(m.moveDirection(), Vector3(1, 0, 0));
  m.MoveBody({-1, 0, 0}, 1, 2);  // a reversal: no speed left
  EXPECT_EQ(m.sc.speed(), 0);
  // The fake turns by frame time × speed of the way, so a speed of 2 passed on unchanged gives
  // 0.02 × 2 = 0.04 of 90 degrees, about 3.6.
  EXPECT_GT(AngleTo(f.Facing(), {0, 0, 1}), 1);
}

TEST_F(CharacterMotorTest, VelocityStaysOnTheGroundAndAddsUp) {
  FakeFootballer& f = Spawn();
  CharacterMotor& m = Motor(f);
  m.SetVelocity({1, 5, 0});
  // The upward 5 is dropped, and the call itself moves him by one frame: 1 × 0.02 = 0.02.
  EXPECT_EQ(f.transform().position(), Vector3(0.02f, 0, 0));
  m.AddVelocity({0, 0, 2});
  // The velocity is now {1, 0, 2}, whose length is the square root of 5.
  EXPECT_NEAR(m.moveSpeed(), std::sqrt(5.0f), 1e-5f);
  EXPECT_NEAR(f.transform().position().z, 0.04f, 1e-6f);
}

// Two footballers 0.55 m apart, each with a character controller of radius 0.25.
class MotorCollisionTest : public CharacterMotorTest {
 protected:
  MotorCollisionTest() {
    engine->AddService(std::make_unique<PhysicsService>());
    a = &Body({0, 0, 0});
    b = &Body({0.55f, 0, 0});
    // Both share one list that includes themselves; IsOtherPlayerWithin skips the footballer who
    // asks.
    a->others = b->others = {a, b};
  }
  FakeFootballer& Body(Vector3 at) {
    FakeFootballer& f = Spawn(at);
    auto& c = f.object().AddComponent<CharacterController>();
    c.SetRadius(0.25f);
    c.SetHeight(1.8f);
    // Half the height of 1.8, so the capsule stands on the ground instead of reaching below it.
    c.SetCenter({0, 0.9f, 0});
    f.controller = &c;
    return f;
  }
  FakeFootballer *a = nullptr, *b = nullptr;
};

TEST_F(MotorCollisionTest, CollideOnlyNearTheBall) {
  struct Case {
    const char* what;
    Vector3 ball;
    bool free;
    // Matters only while the ball is free: in the third case the ball is 30 m away but comes down
    // 3 m from him.
    Vector3 fallPoint;
    bool playing;
    bool collides;
  } cases[] = {
      {"far from the ball", {30, 0, 0}, false, {0, 0, 0}, true, false},
      {"near the ball", {5, 0, 0}, false, {0, 0, 0}, true, true},
      {"near a free ball's landing point", {30, 0, 0}, true, {3, 0, 0}, true, true},
      {"near the ball at a stoppage", {5, 0, 0}, false, {0, 0, 0}, false, false},
  };
  for (const Case& c : cases) {
    a->ball = c.ball;
    a->ballFree = c.free;
    a->fallPoint = c.fallPoint;
    a->gameContinue = c.playing;
    // A zero velocity keeps him in place but still makes the motor decide whether his controller
    // is enabled.
    Motor(*a).SetVelocity({0, 0, 0});
    EXPECT_EQ(a->controller->enabled(), c.collides) << c.what;
  }
  // The centres are 0.55 m apart, between the two radii asked for.
  EXPECT_FALSE(Motor(*a).CheckPlayerCollision(0.5f));
  EXPECT_TRUE(Motor(*a).CheckPlayerCollision(0.6f));
}

TEST_F(MotorCollisionTest, FarFromTheBallTheyPassThroughEachOther) {
  for (float ballX : {5.0f, 30.0f}) {
    a->transform().SetPosition(Vector3(0));
    a->ball = {ballX, 0, 0};
    // Ten steps of 5 × 0.02 add up to 1 m, past the other at 0.55. When they collide, the radii of
    // 0.25 each leave a gap of only 0.05 m.
    for (int i = 0; i < 10; ++i) Motor(*a).SetVelocity({5, 0, 0});
    if (ballX < 10)
      EXPECT_LT(a->Position().x, 0.1f) << "near the ball he stops at the other";
    else
      EXPECT_GT(a->Position().x, 0.9f) << "far from it he walks through";
  }
}

}  // namespace
