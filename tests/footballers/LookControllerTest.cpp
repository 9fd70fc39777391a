#include <gtest/gtest.h>

#include <cmath>

#include "footballers/LookController.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// A figure facing +z with a spine at 1 m, a neck at 1.4 m and a head at 1.6 m.
class LookControllerTest : public ::testing::Test {
 protected:
  LookControllerTest() {
    figure = &engine->CreateObject("figure");
    spine = &engine->CreateObject("Spine", &figure->transform()).transform();
    spine->SetLocalPosition({0, 1, 0});
    neck = &engine->CreateObject("Neck", spine).transform();
    neck->SetLocalPosition({0, 0.4f, 0});
    head = &engine->CreateObject("Head", neck).transform();
    head->SetLocalPosition({0, 0.2f, 0});
    look = &figure->AddComponent<LookController>();
  }

  BendingSegment& Segment(Transform* first, Transform* last) {
    BendingSegment& s = look->segments.emplace_back();
    s.firstTransform = first;
    s.lastTransform = last;
    s.overrideAnimation = true;  // no animation here puts the bones back each frame
    return s;
  }
  // Looks for n frames.
  void LookFor(Vector3 target, int n = 40) {
    if (!look->isSetup() || look->segments.empty() || look->segments[0].chainLength == 0) look->Setup();
    for (int i = 0; i < n; ++i) {
      engine.Frames(1);
      look->Look(target);
    }
  }
  static Vector3 Aside(float degrees, float height = 1.6f) {
    return {5 * std::sin(degrees * Deg2Rad), height, 5 * std::cos(degrees * Deg2Rad)};
  }
  // Turn of a bone's forward about the up axis, in degrees (positive towards +x).
  static float Yaw(const Transform& t) { return std::atan2(t.forward().x, t.forward().z) * Rad2Deg; }
  static float Pitch(const Transform& t) { return std::asin(std::clamp(t.forward().y, -1.0f, 1.0f)) * Rad2Deg; }

  TestEngine engine{0.1};
  SceneObject* figure = nullptr;
  Transform *spine = nullptr, *neck = nullptr, *head = nullptr;
  LookController* look = nullptr;
};

TEST(LookAngles, AngleAroundAxisIsSignedAboutTheAxis) {
  struct Case {
    Vector3 a, b, axis;
    float angle;
  } cases[] = {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90},
               {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, -90},
               {{0, 0, 1}, {0, 5, 1}, {0, 1, 0}, 0},     // the part along the axis is removed
               {{0, 0, 1}, {1, 0, 0}, {0, 0, 0}, 90},    // no axis removes nothing
               {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0},     // no direction, no angle
               {{0, 0, 2}, {0, 0, -3}, {0, 1, 0}, 180}};
  for (const Case& c : cases) EXPECT_NEAR(LookController::AngleAroundAxis(c.a, c.b, c.axis), c.angle, 1e-3f);
}

// The chain takes its share beyond the dead zone, never lagging more than the largest
// difference behind, and stops at its limit.
TEST_F(LookControllerTest, TheHeadTurnsTowardsTheTargetWithinItsLimits) {
  Segment(head, head);
  struct Case {
    float target, turn;
  } cases[] = {{40, 24}, {100, 70}, {150, 80}, {-40, -24}, {10, 6}};
  for (const Case& c : cases) {
    LookFor(Aside(c.target));
    EXPECT_NEAR(look->segments[0].angleH, c.turn, 0.05f) << c.target;
    EXPECT_NEAR(Yaw(*head), c.turn, 0.1f) << c.target;
    EXPECT_NEAR(Pitch(*head), 0, 0.1f) << c.target;
  }
}

TEST_F(LookControllerTest, TheVerticalBendStopsAtItsLimit) {
  Segment(head, head).maxBendingAngleV = 20;
  LookFor({0, 5, 1});
  EXPECT_NEAR(Pitch(*head), 20, 0.1f);
  EXPECT_NEAR(Yaw(*head), 0, 0.1f);
}

TEST_F(LookControllerTest, TargetsAreHeldBetweenOneAndFiveMetresHigh) {
  Segment(head, head).maxBendingAngleV = 80;
  LookFor({0, 0, 3});
  Quaternion ground = head->rotation();
  LookFor({0, 1, 3});
  EXPECT_LT(Rotations::Angle(head->rotation(), ground), 0.05f) << "a ground target is looked at 1 m high";
  LookFor({0, 10, 3});
  Quaternion high = head->rotation();
  LookFor({0, 5, 3});
  EXPECT_LT(Rotations::Angle(head->rotation(), high), 0.05f) << "a target 10 m up is looked at 5 m high";
  EXPECT_GT(Pitch(*head), 20);
}

// The bend is smoothed at the responsiveness on unscaled time: pausing does not stop it.
TEST_F(LookControllerTest, SmoothingRunsOnUnscaledTime) {
  Segment(head, head).responsiveness = 2;
  LookFor(Aside(40), 1);
  EXPECT_NEAR(look->segments[0].angleH, 24 * 0.2f, 1e-3f);
  Time::SetTimeScale(0);
  LookFor(Aside(40), 1);
  Time::SetTimeScale(1);
  EXPECT_NEAR(look->segments[0].angleH, 24 * (1 - 0.8f * 0.8f), 1e-3f);
}

TEST_F(LookControllerTest, ATargetAtTheBoneRelaxesTheChainTowardsAhead) {
  Segment(head, head);
  LookFor(Aside(40));
  ASSERT_GT(Yaw(*head), 20);
  LookFor(head->position(), 60);
  EXPECT_NEAR(look->segments[0].angleH, 0, 0.01f);
  EXPECT_NEAR(Yaw(*head), 0, 0.05f);
}

// A chain of three bones shares the turn: each bone adds a third of it.
TEST_F(LookControllerTest, AChainSpreadsTheBendOverItsBones) {
  Segment(spine, head);
  LookFor(Aside(40));
  EXPECT_EQ(look->segments[0].chainLength, 3);
  EXPECT_NEAR(Yaw(*spine), 8, 0.1f);
  EXPECT_NEAR(Yaw(*neck), 16, 0.1f);
  EXPECT_NEAR(Yaw(*head), 24, 0.1f);
  look->effect = 0.5f;
  LookFor(Aside(40));
  EXPECT_NEAR(Yaw(*head), 12, 0.1f);
}

// Without restoring the rest pose the look works on the pose of the frame, as animation leaves it.
TEST_F(LookControllerTest, OnAnimatedBonesTheBendAddsToThePose) {
  Segment(head, head).overrideAnimation = false;
  look->Setup();
  for (int i = 0; i < 40; ++i) {
    head->SetLocalRotation(Rotations::AngleAxis(10, {0, 1, 0}));  // what the animation plays
    engine.Frames(1);
    look->Look(Aside(40));
  }
  EXPECT_NEAR(Yaw(*head), 34, 0.1f);
}

TEST_F(LookControllerTest, SegmentsAreReadFromContent) {
  Json fields = Json::parse(R"({ "headLookVector": [0, 0, 2], "effect": 0.75, "segments": [
      { "firstTransform": "Spine", "lastTransform": "Spine/Neck", "bendingMultiplier": 0.3,
        "maxAngleDifference": 60, "maxBendingAngleH": 45, "responsiveness": 3, "overrideAnimation": true },
      { "firstTransform": "Head", "lastTransform": "Head", "thresholdAngleDifference": 5 },
      { "firstTransform": "Tail", "lastTransform": "Head" } ] })");
  std::vector<SceneObject*> tops{figure};
  ContentReader r(fields, *figure, tops);
  LookController read;
  testing::internal::CaptureStderr();
  read.Read(r);
  std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(read.segments.size(), 3u);
  EXPECT_EQ(read.segments[0].firstTransform, spine);
  EXPECT_EQ(read.segments[0].lastTransform, neck);
  EXPECT_FLOAT_EQ(read.segments[0].bendingMultiplier, 0.3f);
  EXPECT_FLOAT_EQ(read.segments[0].maxBendingAngleH, 45);
  EXPECT_FLOAT_EQ(read.segments[0].maxBendingAngleV, 80) << "unwritten fields keep their defaults";
  EXPECT_TRUE(read.segments[0].overrideAnimation);
  EXPECT_EQ(read.segments[1].lastTransform, head);
  EXPECT_FLOAT_EQ(read.segments[1].thresholdAngleDifference, 5);
  EXPECT_EQ(read.segments[2].firstTransform, nullptr);
  EXPECT_NE(log.find("Tail"), std::string::npos) << log;
  EXPECT_FLOAT_EQ(read.effect, 0.75f);
  EXPECT_FLOAT_EQ(read.headLookVector.z, 2);
}

}  // namespace
