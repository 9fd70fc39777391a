/*
 * Kicks the match ball and checks the state each kick leaves behind, then steps the physics and
 * compares the real flight with the plan. The shared fixture starts play with the ball at the
 * origin, so a test only has to start a shot, pass or hit and read the ball or its shot data. A
 * second fixture takes away air drag, so that the body can be held against planned landing points,
 * apexes and arcs. Simulated time passes through Frames and RunUntil, and the order of kick, wait
 * and check matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "footballers/player/KickData.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/MatchFixture.h"
#include "match/replay/GameRecData.h"
#include "platform/AudioSource.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

using platform::Vector3;

namespace {
class BallKickTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    StartPlay({0, 0.11f, 0});
  }
  // A kick request at a point, as a footballer would make it.
  KickData Shot(Vector3 target, ShotType type = ShotType::Normal) {
    KickData k;
    k.shotType = type;
    k.shotPoint = target;
    return k;
  }
  float Speed() { return glm::length(ball().bodyVelocity()); }
};

// Each case asks for 20 m/s: a header comes out at 15 and a throw at 16, while knee and chest keep
// the full 20. The throw is also the one case without a kick sound.
TEST_F(BallKickTest, HeadersAndThrowsAreCappedOtherLimbsAreNot) {
  struct Case {
    Limb limb;
    float speed;
    bool sound;
  } cases[] = {{Limb::Head, 15, true}, {Limb::Hand, 16, false}, {Limb::Knee, 20, true}, {Limb::Chest, 20, true}};
  for (const Case& c : cases) {
    ball().ResetPosition({0, 0.11f, 0});
    // Ten steps are 0.2 s, longer than the 0.1 s in which a repeated ball sound is suppressed, so
    // one case cannot silence the next.
    Frames(10);
    int before = ball().audio->isPlaying() ? 1 : 0;
    // Stopped first, so that isPlaying() afterwards tells of this shot alone.
    ball().audio->Stop();
    ball().StartShot(Shot({20, 0, 0}), 20, 0, c.limb);
    EXPECT_NEAR(Speed(), c.speed, 1e-3) << ToString(c.limb);
    EXPECT_EQ(ball().shot->shotLimb, c.limb);
    EXPECT_EQ(ball().audio->isPlaying(), c.sound) << ToString(c.limb) << before;
  }
}

TEST_F(BallKickTest, AHitIsAFootTouchWithoutPassOrShotKind) {
  // A headed pass with a goal shot kind gives the hit something to replace: limb, pass state and
  // shot kind must all change.
  ball().StartPass(Shot({10, 0, 0}, ShotType::Goal), 10, 0, Limb::Head);
  EXPECT_TRUE(ball().isPassState());
  EXPECT_TRUE(ball().isGoalShot());
  ball().StartHit(nullptr, 12, 5, {0, 0, 15});
  EXPECT_EQ(ball().shot->shotLimb, Limb::Foot);
  EXPECT_FALSE(ball().isPassState());
  EXPECT_FALSE(ball().isGoalShot());
  EXPECT_EQ(ball().shot->passPlayer, nullptr);
  EXPECT_TRUE(ball().isFree());
}

TEST_F(BallKickTest, ControlWindowsFollowSpeedAndElevation) {
  struct Case {
    // At 15 m/s the window doubles from 0.1875 s to 0.375 s when the angle goes from 5° to 20°.
    float speed, angle, window;
  } cases[] = {{15, 5, 0.1875f}, {15, 20, 0.375f}, {8, 0, 0.05f}};
  for (const Case& c : cases) {
    ball().ResetPosition({0, 0.11f, 0});
    ball().StartHit(nullptr, c.speed, c.angle, {30, 0, 0});
    float kicked = static_cast<float>(platform::Time::time());
    // Within the window only a slow ball 0.1 s after the kick may be taken.
    EXPECT_FALSE(ball().isControllable()) << c.speed << " " << c.angle;
    bool opened = RunUntil([&] { return ball().isControllable(); }, 1);
    float opensAt = static_cast<float>(platform::Time::time()) - kicked;
    EXPECT_TRUE(opened);
    // The condition is polled once per step, so the opening may be noticed up to one step late.
    EXPECT_NEAR(opensAt, c.window, kStep + 1e-4) << c.speed << " " << c.angle;
  }
}

TEST_F(BallKickTest, FlightPlansInClosedForm) {
  // 20 m/s at 30° gives 10 m/s upwards and 17.32 forwards: 2.04 s in the air, 35.31 m out and 10²
  // / (2 × 9.81) = 5.097 m above the start. The target at 40 m sets only the direction.
  ball().StartHit(nullptr, 20, 30, {40, 0, 0});
  const ShotInfo& s = *ball().shot;
  EXPECT_NEAR(s.fallPoint.x, 35.31f, 0.01f);
  EXPECT_NEAR(s.maxHeight, 0.11f + 5.097f, 0.005f);
  EXPECT_NEAR(s.topPoint.x, s.fallPoint.x / 2, 1e-3);
  EXPECT_NEAR(s.velocity.y, 10, 1e-3);
  EXPECT_FALSE(ball().isGrounded);
  ball().ResetPosition({0, 0.11f, 0});
  // A flat kick has no flight, so its fall point is its start and its apex is the starting height.
  ball().StartHit(nullptr, 10, 0, {0, 0, 10});
  EXPECT_NEAR(VectorXZ::Distance(ball().shot->fallPoint, ball().shot->fallStart), 0, 1e-4);
  EXPECT_NEAR(ball().shot->maxHeight, ball().shot->startHeight, 1e-5);
  EXPECT_TRUE(ball().isGrounded);
}

TEST_F(BallKickTest, KickSoundsSkipQuickRepeatsSlowBallsAndTheLastClip) {
  ball().StartHit(nullptr, 20, 0, {20, 0, 0});
  auto first = ball().audio->clip();
  ASSERT_TRUE(first);
  ball().audio->Stop();
  ball().StartHit(nullptr, 20, 0, {-20, 0, 0});  // within 0.1 s of the last ball sound
  EXPECT_FALSE(ball().audio->isPlaying());
  Frames(10);
  ball().StartHit(nullptr, 8, 0, {20, 0, 0});  // too slow for a sound
  EXPECT_FALSE(ball().audio->isPlaying());
  for (int i = 0; i < 6; ++i) {
    Frames(10);
    auto last = ball().audio->clip();
    ball().audio->Stop();
    ball().StartHit(nullptr, 20, 0, {i % 2 ? 20.0f : -20.0f, 0, 0});
    EXPECT_NE(ball().audio->clip(), last);
  }
}

TEST_F(BallKickTest, AReplayFreezesTheBodyAndGivesItBack) {
  ball().StartHit(nullptr, 12, 20, {20, 0, 0});
  Frames(5);
  // No step runs between this reading and the end of the playback, so position and velocity can be
  // compared directly.
  Vector3 p = ball().position(), v = ball().bodyVelocity();
  GameRecData frame;
  frame.ballPosition = {5, 1, 5};
  ball().OnStartPlayback(frame);
  EXPECT_FALSE(ball().collider->enabled());
  EXPECT_TRUE(ball().rigidbody->isKinematic());
  EXPECT_NEAR(glm::length(ball().position() - Vector3(5, 1, 5)), 0, 1e-4);
  ball().OnStopPlayback();
  EXPECT_TRUE(ball().collider->enabled());
  EXPECT_FALSE(ball().rigidbody->isKinematic());
  EXPECT_NEAR(glm::length(ball().position() - p), 0, 1e-4);
  EXPECT_NEAR(glm::length(ball().bodyVelocity() - v), 0, 1e-4);
}

// Without air drag the body flies the closed-form plan.
class PlannedFlightTest : public BallKickTest {
 protected:
  void SetUp() override {
    BallKickTest::SetUp();
    ball().rigidbody->SetDrag(0);
  }
  // Flies until the first landing; the ground point where the centre came down to radius.
  Vector3 Land(float& apex) {
    apex = 0;
    Vector3 last = ball().position();
    // Two steps take the ball off the ground before a landing is looked for.
    Frames(2);
    RunUntil([&] {
      Vector3 p = ball().position();
      apex = std::max(apex, p.y);
      // Height alone would accept a ball still rising close to the ground, so it must also be
      // lower than one step ago.
      bool down = p.y <= ball().radius + 0.01f && p.y < last.y;
      last = p;
      return down;
    }, 6);
    return VectorXZ::XZ(ball().position());
  }
};

TEST_F(PlannedFlightTest, ALobLandsWhereItWasPlanned) {
  ball().StartHit(nullptr, 18, 35, {0, 0, 40});
  Vector3 planned = ball().shot->fallPoint;
  float plannedApex = ball().shot->maxHeight, apex = 0;
  Vector3 landed = Land(apex);
  // The step of the integration costs about w × step / 2 of the apex.
  EXPECT_NEAR(VectorXZ::Distance(landed, planned), 0, 0.4f);
  // The upward speed is 18 × sin 35° ≈ 10.3 m/s, so with steps of 0.02 s the loss is about 0.10 m,
  // inside this tolerance.
  EXPECT_NEAR(apex, plannedApex, 0.15f);
  EXPECT_NEAR(landed.x, 0, 0.05f);
}

TEST_F(PlannedFlightTest, AGroundPassRunsAlongItsLine) {
  ball().StartHit(nullptr, 10, 0, {20, 0, 20});
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    Vector3 p = ball().position();
    // The target has equal x and z, so a sideways drift shows as a difference between the two.
    EXPECT_NEAR(p.x, p.z, 0.02f);
    EXPECT_NEAR(p.y, ball().radius, 0.02f);
  }
  EXPECT_GT(ball().position().x, 4);
}

TEST_F(PlannedFlightTest, AShotFliesStraightAtItsTarget) {
  ball().ResetPosition({30, 0.11f, 0});
  ball().StartShot(Shot({52.5f, 1.2f, 2}, ShotType::Goal), 26, 6, Limb::Foot);
  Vector3 start = ball().shot->positionXZ, dir = ball().shot->shotDirectionXZ;
  Vector3 landing = ball().shot->fallPoint;
  float plannedApex = ball().shot->maxHeight, apex = 0;
  RunUntil([&] {
    Vector3 p = ball().position();
    // Sampling ends 1 m short of the planned landing, so a bounce cannot count towards the apex.
    if (p.x < landing.x - 1) apex = std::max(apex, p.y);
    // With a direction of unit length, the y of this cross product is the sideways distance from
    // the shot's line.
    EXPECT_LT(std::fabs(glm::cross(dir, VectorXZ::XZ(p) - start).y), 0.02f);
    return p.x > 52;
  }, 3);
  EXPECT_NEAR(apex, plannedApex, 0.05f);
}

TEST_F(PlannedFlightTest, ACurvedKickFollowsItsArc) {
  ball().StartHit(nullptr, 16, 12, {0, 0, 25});
  ball().StartCurve(false);
  ASSERT_TRUE(ball().isCurveMoving);
  // A copy, so the comparison does not depend on what the ball does with its own list while it
  // flies.
  std::vector<platform::Ray> arc = ball().curvePoints;
  auto distanceToArc = [&](Vector3 p) {
    float best = 1e9f;
    for (size_t i = 0; i + 1 < arc.size(); ++i)
      best = std::min(best, Geom::PointSegmentDistance(VectorXZ::XZ(p), arc[i].origin, arc[i + 1].origin, true));
    return best;
  };
  float worst = 0, bulge = 0;
  RunUntil([&] {
    worst = std::max(worst, distanceToArc(ball().position()));
    // The straight way runs along x = 0, so |x| is the bend itself.
    bulge = std::max(bulge, std::fabs(ball().position().x));
    return !ball().isCurveMoving;
  }, 4);
  EXPECT_LT(worst, 0.25f);
  EXPECT_GT(bulge, 0.5f);  // it bent
}
}  // namespace
