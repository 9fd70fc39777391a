/*
 * Checks what the ball does when it touches something: ground, goal frame, boards, stands, net or
 * a dribbler's reach. Tests place the ball, give it a velocity or a hit and then step frames until
 * the contact shows in its velocity or flags. ResetPosition comes before SetHeight and the launch,
 * so that the state of the case before does not carry into the new one. Many limits are worked out
 * from the launch speed, so the two have to be changed together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "footballers/BallController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/MatchFixture.h"
#include "match/ball/GhostBall.h"
#include "platform/Engine.h"
#include "platform/Rigidbody.h"

using platform::Vector3;

namespace {
constexpr float Sq(float v) { return v * v; }

class BallContactTest : public MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    // Play is started with the ball at the centre, which gives each test a running match to begin
    // from.
    StartPlay({0, 0.11f, 0});
  }
  // The full speed, vertical part included.
  float Speed() { return glm::length(ball().bodyVelocity()); }
};

TEST_F(BallContactTest, LandingsLoseSpeedByTheirSteepness) {
  // The velocities are built to total 20, 20, 5 and 6 m/s, and after is the total speed left. The
  // measure in the row notes is the downward share of the velocity times 57.29578: 0.08716 gives
  // 4.99. At 20 m/s the loss follows c: 7.2 m/s for 30 and 1.92 m/s for 8, both 0.24 for each
  // unit.
  struct Case {
    Vector3 velocity;
    bool skill;
    float after;
  } cases[] = {
      {Vector3(std::sqrt(400.0f - 121), -11, 0), false, 12.8f},                        // 20 m/s, steep: c = 30
      {Vector3(20 * 0.99619f, -20 * 0.08716f, 0), false, 18.08f},                       // measure 4.99: c = 8
      {Vector3(std::sqrt(25 - Sq(5 * 20 / 57.29578f)), -5 * 20 / 57.29578f, 0), true, 4.2f},  // measure 20
      {Vector3(6 * 0.8f, -6 * 0.6f, 0), false, 6},                                       // too slow to lose speed
  };
  for (const Case& c : cases) {
    ball().SetBodyVelocity(c.velocity);
    ball().shot->isSkillHit = c.skill;
    // The landing is called directly, so no fall changes the velocity before it is measured.
    ball().OnGrounded();
    EXPECT_NEAR(Speed(), c.after, 0.02f) << c.velocity.x;
  }
}

TEST_F(BallContactTest, AShotIntoThePostNeitherPassesNorSticks) {
  Goal& g = goal(2);
  Vector3 post = g.leftPost;
  // The ball starts 6 m in front of the post at the same z, so a level shot meets it head on.
  ball().ResetPosition({post.x - 6, 0, post.z});
  ball().SetHeight(1);
  ball().StartHit(nullptr, 30, 0, {post.x, 1.0f, post.z});
  bool hit = RunUntil([&] { return ball().bodyVelocity().x < 0; }, 1);
  ASSERT_TRUE(hit) << "the ball went through the post";
  EXPECT_LT(ball().position().x, post.x);
  // At most half of the 30 m/s survives the post, with a little room for rounding; the lower limit
  // below shows that the ball did not stick.
  EXPECT_LE(Speed(), 15.01f);
  EXPECT_GT(Speed(), 3);
  EXPECT_TRUE(ball().isCollided);
  Frames(10);
  EXPECT_LT(ball().position().x, post.x - 0.3f);  // it came away
}

TEST_F(BallContactTest, AFrameOrBoardHitAsksForANewPrediction) {
  Goal& g = goal(2);
  ball().ResetPosition({g.position.x - 5, 0, 0});
  ball().SetHeight(2.8f);
  ball().StartHit(nullptr, 20, 0, {g.position.x, 2.8f, 0});
  ASSERT_TRUE(RunUntil([&] { return ball().isCollided; }, 1));
  Frames(4);
  EXPECT_FALSE(ball().autoSimulate);  // taken up when the ball left the bar
  // Asserted rather than expected, because reading the first point of an empty list would be
  // undefined.
  ASSERT_FALSE(GhostBall::current->points.empty());
  EXPECT_GT(GhostBall::current->points.front().position().x, g.position.x - 1.5f);  // predicted from the bar
  // The second half repeats the idea at the side of the pitch: the ball travels towards positive
  // z, so a negative z velocity means it has come back.
  ball().ResetPosition({0, 0, 36});
  ball().SetHeight(0.6f);
  ball().StartHit(nullptr, 15, 0, {0, 0.6f, 45});
  EXPECT_TRUE(RunUntil([&] { return ball().bodyVelocity().z < 0; }, 1));  // off the board
}

// Whatever leaves the pitch stays in the stadium: a hard low ball comes off the boards, one
// flown over them comes off the stand's front wall or its seats, never into or through a stand.
TEST_F(BallContactTest, ABallOverOrIntoTheBoardsStaysInFrontOfTheStands) {
  // The stands' fronts (m from the centre along x and z), the wall in front of the first row and
  // their rise over their depth.
  constexpr float kEndFront = 64, kSideFront = 42, kWall = 1.6f;
  // Rise for each metre of depth, about 0.61 at the ends and 0.60 at the sides.
  constexpr float kEndSlope = 11.0f / 18, kSideSlope = 14.5f / 24;
  struct Case {
    const char* what;
    Vector3 from;
    float speed, angle;
    Vector3 target;
  } cases[] = {
      {"a hard low shot into the west boards", {-45, 0.4f, -15}, 35, 0, {-60, 0.4f, -15}},
      {"a ball lifted over the west boards onto the stand's wall", {-40, 0.11f, -15}, 24, 15, {-70, 0, -18}},
      {"a clearance into the north stand's seats", {0, 0.11f, 25}, 28, 25, {0, 0, 60}},
      {"a drive just over the east boards", {45, 0.11f, 5}, 26, 12, {70, 0, 5}},
      {"a ball into the south-west corner", {-40, 0.6f, -25}, 30, 5, {-70, 0, -45}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts play afresh, since the row before may have left the ball outside the pitch.
    StartPlay({c.from.x, 0, c.from.z});
    ball().SetHeight(c.from.y);
    ball().StartHit(nullptr, c.speed, c.angle, c.target);
    bool inside = false;
    // Long enough to reach the stands, short of the restart that takes the ball back.
    for (int i = 0; i < static_cast<int>(1.3f / kStep) && !inside; ++i) {
      Frames(1);
      Vector3 p = ball().position();
      // Positive once the ball is behind a stand's front; the absolute value lets one test cover
      // both ends and both sides.
      float endDepth = std::fabs(p.x) - kEndFront, sideDepth = std::fabs(p.z) - kSideFront;
      // The seats are a slope that begins at the top of the wall. At x = -70 the depth is 6 m and
      // the surface 1.6 + 6 * 0.61, about 5.3 m, so a ball lower than about 5.0 m counts as
      // inside. The 0.3 m is tolerance for contact with the surface.
      inside = (endDepth > 0 && p.y < kWall + endDepth * kEndSlope - 0.3f) ||
               (sideDepth > 0 && p.y < kWall + sideDepth * kSideSlope - 0.3f);
      if (inside) ADD_FAILURE() << "inside a stand at (" << p.x << ", " << p.y << ", " << p.z << ")";
    }
    // A ball above the seats passes the height check at any distance, so its range is limited
    // separately.
    EXPECT_LT(std::fabs(ball().position().x), 75.0f);
    EXPECT_LT(std::fabs(ball().position().z), 60.0f);
  }
}

TEST_F(BallContactTest, LandingsSoonAfterTheKickCountForNothing) {
  ball().ResetPosition({0, 0.11f, 0});
  ball().StartHit(nullptr, 12, 0, {10, 0, 0});
  // Three frames are enough to touch the ground but still close to the kick: the ball counts as
  // grounded, not as collided.
  Frames(3);
  EXPECT_TRUE(ball().isGrounded);
  EXPECT_FALSE(ball().isCollided);
  EXPECT_NEAR(ball().shot->fallStart.x, 0, 1e-4);  // no contact end planned the flight afresh
}

TEST_F(BallContactTest, AFastBallInsideARunningNetIsSlowed) {
  Goal& g = goal(2);
  // The ball starts 1 m behind the goal line and flies on into the net, so a single frame must
  // wake the cloth and cut the 20 m/s to 12 or less.
  ball().ResetPosition({g.position.x + 1, 1, 0});
  ball().SetState(BallState::Free);
  ball().SetBodyVelocity({20, 0, 0});
  Frames(1);
  EXPECT_TRUE(g.isClothActive());
  EXPECT_LE(Speed(), 12.01f);
}

TEST_F(BallContactTest, AHardContactBouncesTheSkinASoftOneDoesNot) {
  struct Case {
    float speed;
    bool bounce;
  } cases[] = {{30, true}, {3, false}};
  Frames(10);  // contacts right after the last kick count for nothing
  for (const Case& c : cases) {
    // A bounce left from the hard first row would otherwise make the soft second row fail.
    ball().CancelBounce();
    ball().ResetPosition({0, 0, 0});
    ball().SetHeight(0.5f);
    ball().SetState(BallState::Free);
    ball().SetBodyVelocity({0, -c.speed, 0});
    // The ball is sent straight down from half a metre, so an upward velocity marks the moment
    // after the contact.
    RunUntil([&] { return ball().bodyVelocity().y > 0; }, 0.5f);
    EXPECT_EQ(ball().isBounceActive(), c.bounce) << c.speed;
  }
}

TEST_F(BallContactTest, ADribbledBallRunsFreeBeyondItsOwnersReach) {
  platform::SceneObject& o = (*engine)->CreateObject("dribbler");
  auto& controller = o.AddComponent<BallController>();
  auto& player = o.AddComponent<Player>();
  // The controller is linked by hand because it supplies the ball-motion flag that the reach
  // depends on.
  player.bc = &controller;
  ball().SetOwner(&player);
  struct Case {
    float distance;
    bool motion;
    bool free;
  } cases[] = {{1.9f, false, false}, {2.1f, false, true}, {2.4f, true, false}, {2.6f, true, true}};
  // The rows sit on both sides of two limits: between 1.9 and 2.1 m without ball motion, and
  // between 2.4 and 2.6 m with it. Dribbling is set again for each row because the row before may
  // have freed the ball.
  for (const Case& c : cases) {
    controller.ballMotionActive = c.motion;
    ball().ResetPosition({c.distance, 0.11f, 0});
    ball().SetDribling();
    Frames(1);
    EXPECT_EQ(ball().isFree(), c.free) << c.distance;
  }
}

TEST_F(BallContactTest, APassRecordTurnsIntoAShotWhenSlowOrOld) {
  {
    ball().ResetPosition({0, 0.11f, 0});
    ball().StartHit(nullptr, 20, 0, {40, 0, 0});
    // The hit has no kicker, so the record is marked as a pass by hand.
    ball().shot->state = ShotState::Pass;
    Frames(static_cast<int>(1.0f / kStep));
    EXPECT_TRUE(ball().isPassState());
    // Age decides here: the record is still a pass after 1.0 s and no longer one after 1.2 s.
    Frames(static_cast<int>(0.2f / kStep));
    EXPECT_FALSE(ball().isPassState());
  }
}
}  // namespace
