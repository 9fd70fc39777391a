#include "footballers/BallController.h"

#include <gtest/gtest.h>

#include "footballers/CharacterLocomotion.h"
#include "footballers/CharacterMotor.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/ShotInfo.h"
#include "match/field/Pitch.h"
#include "platform/Animator.h"
#include "platform/RootMotionReceiver.h"

using platform::Transform;
using platform::Vector3;

namespace {

// The root motion his run clips would give, after his own: the body goes the speed
// controller's way at its speed.
class RunClip : public platform::Component, public platform::RootMotionReceiver {
 public:
  void OnAnimatorMove(platform::Animator&) override {
    CharacterMotor* m = GetComponent<CharacterMotor>();
    if (m && GetComponent<Player>()->isDribbling()) m->SetVelocity(m->sc.direction * m->sc.speed());
  }
};

// The footballer used here has no model: his markers and reach bands are those of the standard
// body (reach tops 0.45, 0.8, 1.42, 1.95 and 2.35 m, the dribbling marker 0.5 m ahead).
class BallControllerTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    // Nobody decides anything: each test drives what it looks at.
    instead = [] {};
    // Well into the match: no skill move can have started within the last seconds.
    Seconds(2.5f);
  }

  // A ball hanging still at height h, ahead of him by distance.
  void HangBall(Player& p, float distance, float h) {
    ball().ResetPosition(p.position() + p.direction() * distance);
    ball().SetHeight(h);
  }

  // What the dribbling code does with a push until it takes the ball back at his feet: a spent
  // push close to him is renewed along his way or ended; he follows the rolling ball.
  void FollowPush(Player& p, Vector3 way, float rate) {
    BallController& bc = *p.bc;
    Vector3 direction = way;
    if (bc.ballMotionActive) {
      float e = p.DistanceToBallXZ();
      bool spent = bc.ballMotionEndSpeed > ball().moveSpeedXZ();
      if (e < 0.6f && spent) bc.EndBallMotion();
      else direction = VectorXZ::Normalize(ball().positionXZ() - p.position());
    }
    p.DoLocomotion(direction, rate, true);
  }

  Player& Runner(Vector3 at) {
    Player& p = Spawn(home(), at);
    p.object().AddComponent<RunClip>();
    return p;
  }
};

TEST_F(BallControllerTest, TheFirstTouchTakesTheLimbOfTheBallsHeight) {
  struct Case {
    float height;
    bool touches;
    Limb limb;
    bool body;
  } cases[] = {
      {0.30f, false, Limb::Foot, false},  // low and no crossing: he lets it come to his feet
      {0.64f, false, Limb::Foot, false},  // still within the foot band + 0.2 m
      {0.70f, true, Limb::Knee, true},
      {1.00f, true, Limb::Chest, true},
      {1.41f, true, Limb::Chest, true},
      {1.60f, true, Limb::Head, true},
      {2.24f, true, Limb::Head, true},
      {2.26f, false, Limb::Foot, false},  // above his head band + 0.3 m
  };
  for (const Case& c : cases) {
    Player& p = Spawn(home(), {0, 0, -20});
    Frames(1);
    HangBall(p, 0.5f, c.height);
    p.bc->CheckAndStartBallControl();
    EXPECT_EQ(p.bc->isControlling(), c.touches) << c.height;
    EXPECT_EQ(p.bc->isBodyControlling(), c.body) << c.height;
    if (c.touches) {
      EXPECT_EQ(p.bc->controlLimb, c.limb) << c.height;
    }
    p.object().SetActive(false);
  }
}

TEST_F(BallControllerTest, AGroundPassIsTakenWithTheFootAndABodyTouchLastsHalfASecond) {
  Player& p = Spawn(home(), {0, 0, -20}, PlayerAction::Positioning, {0, 0, -1});
  Frames(1);
  ball().ResetPosition({0, 0.11f, -10});
  ball().StartHit(nullptr, 9, 0, {0, 0, -20});
  Frames(2);
  p.bc->CheckAndStartBallControl();
  EXPECT_FALSE(p.bc->isControlling()) << "the ball is still more than 0.2 s away";
  ASSERT_TRUE(RunUntil([&] { return p.DistanceToBallXZ() < 0.6f; }, 3));
  p.bc->CheckAndStartBallControl();
  EXPECT_TRUE(p.bc->isFootControlling());
  EXPECT_FALSE(p.bc->isBodyControlling());
  EXPECT_EQ(p.bc->controlLimb, Limb::Foot);

  p.bc->StartBallControl(Limb::Chest);
  Seconds(0.4f);
  EXPECT_TRUE(p.bc->isBodyControlling());
  Seconds(0.2f);
  EXPECT_FALSE(p.bc->isBodyControlling()) << "his control layer is idle, so the touch lasts 0.5 s";
}

TEST_F(BallControllerTest, APassAlongsideIsNotTouchedByAPlayerOutsideItsLane) {
  Player& p = Spawn(home(), {3, 0, -20}, PlayerAction::Positioning, {0, 0, -1});
  Frames(1);
  ball().ResetPosition({0, 0.11f, -10});
  ball().StartHit(nullptr, 9, 0, {0, 0, -30});
  ASSERT_TRUE(RunUntil([&] { return ball().position().z < -18.5f; }, 3));
  p.bc->CheckAndStartBallControl();
  EXPECT_FALSE(p.bc->isControlling());
}

TEST_F(BallControllerTest, TheKickingFootIsOnTheOtherSideOfTheTarget) {
  struct Case {
    Vector3 target;
    Foot foot;
  } cases[] = {
      {{0, 0, 10}, Foot::Left},    // straight ahead
      {{-5, 0, 10}, Foot::Right},  // to his left (facing +z, +x is his right)
      {{5, 0, 10}, Foot::Left},
      {{-1, 0, -10}, Foot::Right},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BallController::GetFootByTarget({0, 0, 0}, {0, 0, 1}, c.target), c.foot) << c.target.x;

  Player& p = Spawn(home(), {0, 0, -20});
  Frames(1);
  p.bc->SelectFoot({-5, 0, -10});
  EXPECT_EQ(p.bc->foot(), Foot::Right);
  p.bc->SelectFoot({5, 0, -10});
  EXPECT_EQ(p.bc->foot(), Foot::Left);

  // A volley or a knee kick meets the ball on the kicking foot's side; a header straight on.
  p.bc->ballPoint->SetLocalPosition({0.2f, 1.0f, 0.35f});
  Vector3 right = p.transform().TransformPoint({0.2f, 1.0f, 0.35f});
  Vector3 left = p.transform().TransformPoint({-0.2f, 1.0f, 0.35f});
  EXPECT_LT(glm::length(p.bc->GetBallPosition(Limb::Knee) - left), 1e-4f);
  EXPECT_LT(glm::length(p.bc->GetBallPosition(Limb::Head) - right), 1e-4f);
  p.bc->SetFoot(Foot::Right);
  EXPECT_LT(glm::length(p.bc->GetBallPosition(Limb::Chest) - right), 1e-4f);
}

TEST_F(BallControllerTest, PushSpeedsFollowTheTurnAngle) {
  struct Case {
    float angle;
    float bonus;
  } cases[] = {{0, 2.6f}, {19.9f, 2.6f}, {20, 2}, {40, 1.8f}, {60, 1.6f}, {80, 1}, {99.9f, 1}, {100, 0.8f}, {180, 0.8f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(BallController::TurnBonus(c.angle), c.bonus) << c.angle;
    EXPECT_FLOAT_EQ(BallController::CalcBallMotionHitSpeed(5, c.angle, 0), 5 + c.bonus) << c.angle;
  }
  EXPECT_FLOAT_EQ(BallController::CalcBallMotionHitSpeed(1, 120, 4.5f), 4.5f);

  Player& p = Spawn(home(), {0, 0, -20});
  GiveBall(p);
  p.bc->StartTurnBallMotion({0, 0, 1}, 10);
  EXPECT_TRUE(p.bc->ballMotionActive);
  EXPECT_TRUE(ball().shot->isMotionHit);
  EXPECT_TRUE(ball().isDribbling()) << "a push keeps him the owner";
  EXPECT_NEAR(ball().shot->shotSpeed, 5.5f, 0.01f) << "a standing turn push is never slower than 5.5 m/s";
  p.bc->StartBallMotion(1, 0, ball().position() + Vector3(0, 0, 5));
  EXPECT_NEAR(ball().shot->shotSpeed, 4, 0.01f) << "no push is slower than 4 m/s";
  p.bc->EndBallMotion();
  EXPECT_FALSE(p.bc->ballMotionActive);
}

TEST_F(BallControllerTest, AStandingDribblerKeepsTheBallAtTheRestDistance) {
  Player& p = Runner({0, 0, -20});
  ball().ResetPosition(p.position() + Vector3(0, 0.11f, 0.2f));
  p.OnTakeBall(BallState::Dribbling);
  instead = [&] {
    p.DoLocomotion(Vector3(0), 0, false);
  };
  Seconds(1);
  EXPECT_NEAR(p.bc->distance(), 0.5f, 1e-3f);
  EXPECT_NEAR(p.DistanceToBallXZ(), 0.5f, 1e-3f);
  EXPECT_NEAR(ball().height(), ball().radius, 1e-4f);
  EXPECT_TRUE(ball().IsOwner(&p));
}

TEST_F(BallControllerTest, DribblingOverARunNeverLosesTheBall) {
  struct Case {
    float rate;
    bool pushes;
  } cases[] = {
      {0.4f, false},  // 2.8 m/s: the ball stays in the kinematic model
      {0.75f, true},  // 5.25 m/s: the touches become physics pushes
      {1.0f, true},
  };
  for (const Case& c : cases) {
    Player& p = Runner({0, 0, -30});
    GiveBall(p);
    bool pushed = false;
    float farthest = 0;
    bool behind = false;
    instead = [&] {
      FollowPush(p, {0, 0, 1}, c.rate);
      pushed = pushed || p.bc->ballMotionActive;
    };
    for (int i = 0; i < 200; ++i) {
      Frames(1);
      ASSERT_TRUE(ball().IsOwner(&p) && ball().isDribbling()) << c.rate << " lost at frame " << i;
      farthest = std::max(farthest, p.DistanceToBallXZ());
      behind = behind || ball().position().z < p.position().z;
    }
    EXPECT_EQ(pushed, c.pushes) << c.rate;
    EXPECT_LT(farthest, 2.5f) << c.rate;
    EXPECT_FALSE(behind) << c.rate;
    EXPECT_GT(p.position().z, -30 + 4) << c.rate << ": he ran";
    p.object().SetActive(false);
  }
}

// Running on after a sharp turn, his touches keep the ball at his feet for a second instead of
// pushing it ahead: the turn his locomotion recorded counts.
TEST_F(BallControllerTest, ATouchRightAfterASharpTurnIsNoPush) {
  const struct {
    const char* name;
    bool turned, pushes;
  } cases[] = {{"straight on", false, true}, {"right after a sharp turn", true, false}};
  for (const auto& c : cases) {
    Player& p = Runner({0, 0, -30});
    GiveBall(p);
    Seconds(0.2f);
    if (c.turned) {
      // The dribbling layer plays a turn while he is asked to go the other way.
      p.animator->Play("TurnRight", 1);
      Frames(1);
      instead = [&] { p.DoLocomotion({0, 0, -1}, 0.75f, true); };
      Frames(1);
      instead = [] {};
      p.animator->Play("Forward", 1);
    }
    // Now he runs fast the other way with the ball at his feet.
    p.SetDirection({0, 0, -1});
    p.motor->sc.direction = {0, 0, -1};
    p.motor->sc.SetSpeed(5);
    GiveBall(p);
    bool pushed = false;
    instead = [&] {
      FollowPush(p, {0, 0, -1}, 0.75f);
      pushed = pushed || p.bc->ballMotionActive;
    };
    Seconds(0.6f);
    instead = [] {};
    EXPECT_EQ(pushed, c.pushes) << c.name;
    EXPECT_TRUE(ball().IsOwner(&p)) << c.name;
    p.object().SetActive(false);
  }
}

TEST_F(BallControllerTest, TakingAndHoldingDependOnWhenAndHow) {
  Player& p = Runner({0, 0, -20});
  GiveBall(p);
  EXPECT_FALSE(p.bc->isStatic);
  EXPECT_FALSE(ball().isKinematic());
  p.OnTakeBall(BallState::Holding);
  EXPECT_TRUE(ball().isKinematic()) << "a held ball is kinematic in open play";
  EXPECT_TRUE(ball().isHolding());
  Frames(2);
  EXPECT_LT(glm::length(ball().position() - p.bc->GetHandPosition()), 1e-3f);

  StopPlay();
  Frames(1);
  ball().ResetPosition(p.position() + Vector3(0, 0.11f, 0.7f));
  p.OnTakeBall(BallState::Dribbling);
  EXPECT_TRUE(p.bc->isStatic);
  EXPECT_TRUE(ball().isKinematic());
  Vector3 at = ball().position();
  instead = [&] {
    p.DoLocomotion({1, 0, 0}, 0.5f, true);
  };
  Seconds(0.5f);
  EXPECT_LT(glm::length(ball().position() - at), 1e-4f) << "a ball taken at a stoppage stays where it is";
}

}  // namespace

class KeeperHandsTest : public BallControllerTest {
 protected:
  Player& Keeper(Vector3 at, Vector3 facing) {
    Player& k = Spawn(home(), at, PlayerAction::GoalKeeping, facing);
    k.tactics.mainPos = MainPos::GK;
    return k;
  }
  Goal& own() { return *Team::homeTeam->goal; }
  // The point d metres out from the home goal, into the pitch.
  Vector3 Out(float d) { return VectorXZ::XZ(own().position) + VectorXZ::Normalize(own().penaltyPoint - own().position) * d; }
};

TEST_F(KeeperHandsTest, OnlyAKeeperInHisOwnAreaMayTakeTheBallInHisHands) {
  struct Case {
    const char* name;
    bool goalkeeper;
    float ballOut;
    bool backPass;
    bool byHand;
  } cases[] = {
      {"keeper, ball in his area", true, 5, false, true},
      {"outfielder in goal", false, 5, false, false},
      {"ball outside the area", true, 20, false, false},
      {"passed back by a team-mate", true, 5, true, false},
  };
  for (const Case& c : cases) {
    Vector3 into = VectorXZ::Normalize(own().penaltyPoint - own().position);
    Player& k = Keeper(Out(c.ballOut) - into * 0.5f, into);
    if (!c.goalkeeper) k.tactics.mainPos = MainPos::DF;
    Player& mate = Spawn(home(), Out(c.ballOut) + into * 3.0f);
    GiveBall(mate);
    if (c.backPass) {
      auto kick = KickData::CreatePassData(&mate, false, PassType::Normal, &k, Vector3(0), 0);
      ball().StartPass(*kick, 0.5f, 0, Limb::Foot);
    }
    ball().ResetPosition(Out(c.ballOut) + Vector3(0, 0.11f, 0));
    if (!c.backPass) ball().SetState(BallState::Free);
    EXPECT_EQ(k.bc->IsControllableByHand(), c.byHand) << c.name;
    k.object().SetActive(false);
    mate.object().SetActive(false);
  }
}

TEST_F(KeeperHandsTest, HeTakesABallInFrontOfHimAndWithinReach) {
  struct Case {
    const char* name;
    Vector3 offset;  // from him, facing +z
    bool takes;
  } cases[] = {
      {"low, in front", {0, 0.11f, 0.6f}, true},
      {"at his side within 90 degrees", {0.5f, 1.0f, 0.4f}, true},
      {"behind him", {0, 0.11f, -0.6f}, false},
      {"too far", {0, 0.11f, 1.2f}, false},
      {"over his reach", {0, 2.4f, 0.6f}, false},
  };
  Player& k = Keeper(Out(5), {0, 0, 1});
  Frames(1);
  for (const Case& c : cases) {
    ball().ResetPosition(k.position() + c.offset);
    ball().SetHeight(c.offset.y);
    EXPECT_EQ(k.bc->CheckTakingByHand(), c.takes) << c.name;
  }
}

TEST_F(KeeperHandsTest, AHeldBallStaysInsideThePitchWhilePlayGoesOn) {
  Pitch& pitch = *Game::pitch.get();
  float edge = pitch.gameArea.Clamp({500, 0, -40}, 0).x;
  Player& k = Keeper({edge + 0.3f, 0, -40}, {1, 0, 0});
  ball().ResetPosition(k.position() + Vector3(0.5f, 0.11f, 0));
  k.OnTakeBall(BallState::Holding);
  Frames(2);
  EXPECT_NEAR(ball().position().x, edge - 0.05f, 1e-3f);
  EXPECT_GE(ball().height(), ball().radius);
}

namespace {

// A footballer of the game's template, on the real model.
TEST_F(BallControllerTest, AModelsMarkersSetTheReachAndTheBallPoints) {
  if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
  Player* p = PlayerLoader::CreatePlayer<Player>();
  ASSERT_NE(p, nullptr);
  BallController& bc = *p->bc;
  bc.SetupReachData();
  EXPECT_EQ(bc.footPoints.size(), static_cast<size_t>(BallController::kFootPointCount));
  const char* names[] = {"shotPoint", "ballPoint", "dribblingPoint"};
  Transform* points[] = {bc.shotPoint, bc.ballPoint, bc.dribblingPoint};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(points[i], nullptr);
    EXPECT_EQ(points[i]->object().name(), names[i]);
    EXPECT_EQ(points[i]->parent(), &p->transform()) << "the model's own marker: " << names[i];
  }
  ASSERT_EQ(bc.reachDatas.size(), 5u);
  float below = 0;
  for (const ReachData& r : bc.reachDatas) {
    EXPECT_GT(r.maxHeight, below) << ToString(r.limb);
    EXPECT_EQ(r.minPoint, nullptr) << "the markers are gone once measured";
    below = r.maxHeight;
  }
  EXPECT_NEAR(bc.GetMaxReachHeight(2), 1.42f, 0.25f) << "a chest at a footballer's height";
}

}  // namespace
