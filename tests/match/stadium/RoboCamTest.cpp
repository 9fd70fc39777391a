#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "match/Game.h"
#include "match/camera/CameraController.h"
#include "match/stadium/RoboCam.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {
constexpr float kFrame = 0.1f;      // the test engine's frame time
constexpr float kJointSpeed = 2;    // the joint's share of the way per second
constexpr float kActive = RoboCam::activeDistance;

// A robot at the origin with one joint 2 m up (its aiming points level with it, 3 m to either
// side and 4 m ahead) and a lens on its mast; the match camera rig stands where a test puts it.
class RoboCamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Random::SeedForTests(11);
    rig = &engine->CreateObject("rig").AddComponent<CameraController>();
    SceneObject& root = engine->CreateObject("robot");
    root.SetActive(false);
    SceneObject& j = engine->CreateObject("joint", &root.transform());
    j.transform().SetLocalPosition({0, 2, 0});
    p1 = &engine->CreateObject("p1", &root.transform()).transform();
    p1->SetLocalPosition({-3, 2, 4});
    p2 = &engine->CreateObject("p2", &root.transform()).transform();
    p2->SetLocalPosition({3, 2, 4});
    lens = &engine->CreateObject("lens", &root.transform()).transform();
    lens->SetLocalPosition({0, 3, 0});
    robot = &root.AddComponent<RoboCam>();
    robot->cam = lens;
    robot->bones = {BoneInfo{&j.transform(), kJointSpeed}};
    joint = &j.transform();
    root.SetActive(true);
    engine.Frames(1);  // the rig has settled at its start
  }
  void TearDown() override { Game::cam = nullptr; }

  void PlaceRig(Vector3 p) { rig->transform().SetPosition(p); }
  BoneInfo& bone() { return robot->bones[0]; }
  static float Degrees(platform::Quaternion a, platform::Quaternion b) { return platform::Rotations::Angle(a, b); }
  float AngleToTarget() const {
    Vector3 to = robot->bones[0].target->position() - joint->position();
    return Degrees(joint->rotation(), platform::Rotations::LookRotation(to, {0, 1, 0}));
  }

  TestEngine engine{kFrame};
  CameraController* rig = nullptr;
  RoboCam* robot = nullptr;
  Transform* joint = nullptr;
  Transform* lens = nullptr;
  Transform* p1 = nullptr;
  Transform* p2 = nullptr;
};

TEST_F(RoboCamTest, FindsEachJointsTwoAimingPointsBesideIt) {
  EXPECT_EQ(bone().p1, p1);
  EXPECT_EQ(bone().p2, p2);
}

TEST_F(RoboCamTest, WorksOnlyWhileTheMatchCameraRigIsWithinFortyMetres) {
  struct Case {
    float distance;
    bool active;
  } cases[] = {{kActive - 0.5f, true}, {kActive + 0.5f, false}, {5, true}, {120, false}};
  for (const Case& c : cases) {
    bone().target = nullptr;
    bone().nextUpdateTime = 0;
    joint->SetLocalRotation(platform::Rotations::Identity());
    lens->SetRotation(platform::Rotations::Identity());
    // Off to one side, so that following it turns the lens.
    Vector3 rigAt = robot->transform().position() + glm::normalize(Vector3(0.6f, -0.1f, 0.8f)) * c.distance;
    PlaceRig(rigAt);
    engine.Frames(2);
    if (c.active) {
      EXPECT_LT(platform::Vectors::Angle(lens->forward(), rigAt - lens->position()), 0.5f) << c.distance;
      EXPECT_NE(bone().target, nullptr) << c.distance;
      EXPECT_GT(Degrees(joint->localRotation(), platform::Rotations::Identity()), 1) << c.distance;
    } else {
      EXPECT_EQ(lens->rotation(), platform::Rotations::Identity()) << c.distance;
      EXPECT_EQ(bone().target, nullptr) << c.distance;
      EXPECT_EQ(joint->localRotation(), platform::Rotations::Identity()) << c.distance;
    }
  }
}

TEST_F(RoboCamTest, AJointTurnsTowardsItsPickByFrameTimesSpeedKeepingItsUp) {
  PlaceRig({0, 0, 20});
  engine.Frames(1);
  ASSERT_NE(bone().target, nullptr);
  EXPECT_TRUE(bone().target == p1 || bone().target == p2);
  for (int i = 0; i < 4; ++i) {
    float before = AngleToTarget();
    ASSERT_GT(before, 1);
    engine.Frames(1);
    EXPECT_NEAR(AngleToTarget(), before * (1 - kFrame * kJointSpeed), 0.05f) << i;
    EXPECT_LT(platform::Vectors::Angle(joint->up(), {0, 1, 0}), 0.01f) << i;
  }
}

TEST_F(RoboCamTest, PicksAgainOnlyThreeToSixSecondsLaterInHundredths) {
  PlaceRig({0, 0, 20});
  std::set<Transform*> picked;
  for (int pick = 0; pick < 30; ++pick) {
    // Wait for the pick, then note when it came and when the next is due.
    float due = bone().nextUpdateTime;
    while (bone().nextUpdateTime == due) engine.Frames(1);
    float at = static_cast<float>(platform::Time::time());
    EXPECT_GT(at, due) << pick;
    EXPECT_LE(at, due + kFrame + 1e-4f) << pick;
    float wait = bone().nextUpdateTime - at;
    EXPECT_GE(wait, 3 - 1e-4f) << pick;
    EXPECT_LE(wait, 6 + 1e-4f) << pick;
    EXPECT_NEAR(wait * 100, std::round(wait * 100), 1e-2f) << pick;
    Transform* target = bone().target;
    picked.insert(target);
    // Kept until the next pick is due.
    while (static_cast<float>(platform::Time::time()) + kFrame < bone().nextUpdateTime) {
      engine.Frames(1);
      ASSERT_EQ(bone().target, target) << pick;
    }
  }
  EXPECT_EQ(picked, (std::set<Transform*>{p1, p2}));  // either point, by chance
}
}  // namespace
