/*
 * Opens developer scenes one at a time, lets each play with nobody at the controls and checks the
 * result through the components found in the scene. The DevScene fixture owns the storage and the
 * engine. A test calls Open first, fetches its objects with One, All or At, then moves time on
 * with RunUntil or Frames. Time is counted in frames of fixed length, so a limit in seconds is
 * really a number of frames. Component pointers belong to the scene and must not be used after
 * TearDown has dropped the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "devscenes/AreaTesting.h"
#include "devscenes/Ball2.h"
#include "devscenes/CharacterMotor2.h"
#include "devscenes/GoalTest.h"
#include "devscenes/KickTest.h"
#include "devscenes/PhyTest.h"
#include "devscenes/Player2.h"
#include "devscenes/SceneEngine.h"
#include "devscenes/SwipeTrail.h"
#include "devscenes/TestBody.h"
#include "devscenes/TestMono.h"
#include "devscenes/TestObj.h"
#include "foundation/geometry/PolygonControl.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/Text.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "support/TestStorage.h"

using namespace platform;

namespace {

// Seconds of game time per frame, also used as the physics step. Dividing a duration by it gives a
// frame count: 5 s is 250 frames.
constexpr double kFrame = 0.02;

// One vector is passed through the roots of all loaded scenes, so the result covers the whole
// engine and not just the scene opened last.
template <class T>
std::vector<T*> All(Engine& e) {
  std::vector<T*> out;
  for (const auto& scene : e.scenes().loaded())
    for (const auto& top : scene->roots()) top->GetComponentsInChildren(out, true);
  return out;
}

// Gives the first match in the order of All and null when there is none, so a test asserts on the
// result before using it.
template <class T>
T* One(Engine& e) {
  std::vector<T*> all = All<T>(e);
  return all.empty() ? nullptr : all.front();
}

Vector3 At(Engine& e, const char* path) {
  SceneObject* o = e.Find(path);
  // A missing object gives a point a billion units away on each axis, so a distance check against
  // it fails by itself instead of crashing on a null pointer.
  return o ? o->transform().position() : Vector3(1e9f);
}

// Each developer scene opened on its own, run for a few seconds of game time as nobody at the
// controls would, reaches the outcome it shows.
class DevScene : public ::testing::Test {
 protected:
  void Open(const std::string& scene) {
    // The seed is set before the scene loads, so random draws made while loading start from the
    // same state on each run.
    Random::SeedForTests(9);
    GameSettings::Create();
    engine = MakeSceneEngine(kFrame, true);
    (*engine)->scenes().LoadScene(scene);
    engine->Frames(2);  // the load, then the scene's first frame
  }
  // Frames until done holds or seconds of play have passed; true when it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before each frame and once more after the last one. Conditions that
    // also collect readings therefore see each frame, the final one included.
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      engine->Frames(1);
    }
    return done();
  }
  void TearDown() override { engine.reset(); }
  Engine& e() { return **engine; }

  // Declared before the engine, so it is constructed first and still exists while the engine is
  // destroyed.
  TestStorage storage;
  std::unique_ptr<TestEngine> engine;
};

TEST_F(DevScene, TheStruckBallLandsOnThePlannedMark) {
  Open("_ball");
  ASSERT_TRUE(Ball2::current);
  Ball2& ball = *Ball2::current;
  // The landing point is an optional that is dereferenced next, so a ball that has not landed
  // within 5 s must stop the test here.
  ASSERT_TRUE(RunUntil([&] { return ball.landingPoint().has_value(); }, 5));
  EXPECT_LT(VectorXZ::Distance(*ball.landingPoint(), At(e(), "landing")), 0.5f);
  EXPECT_EQ(ball.curvePoints().size(), static_cast<size_t>(ball.pointCount + 2));
  // The skin, detached from the ball, is drawn and stays on it.
  ASSERT_NE(ball.skin, nullptr);
  EXPECT_LT(glm::length(ball.skin->position() - ball.position()), 1e-4f);
  MeshRenderer* skin = ball.skin->object().GetComponent<MeshRenderer>();
  ASSERT_NE(skin, nullptr);
  EXPECT_NE(std::find(MeshRenderer::all().begin(), MeshRenderer::all().end(), skin), MeshRenderer::all().end());
}

TEST_F(DevScene, TheShotAtTheGoalIsSeenOnTargetAndDetectedInTheGoal) {
  Open("_goal");
  GoalTest* test = One<GoalTest>(e());
  ASSERT_NE(test, nullptr);
  // Remembers a hit seen on any frame, because isHit need not still hold on the frame in which the
  // goal is detected.
  bool everOnTarget = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        everOnTarget = everOnTarget || test->isHit();
        return test->goalDetected();
      },
      4));
  EXPECT_TRUE(everOnTarget);
  ASSERT_NE(test->label, nullptr);
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // label begins with these words, whatever follows them.
  EXPECT_EQ(test->label->text.rfind("Goal detected", 0), 0u);
}

TEST_F(DevScene, TheGoalTestSeesAShotWideOfTheGoalAsOffTargetAndNoGoal) {
  Open("_goal");
  GoalTest* test = One<GoalTest>(e());
  ASSERT_TRUE(test && Ball2::current);
  // Aims 12 to the side for 4 along z, about 72 degrees away from the z axis.
  Ball2::current->HitTowards(Ball2::current->position() + Vector3(-12, 0, 4), 10);
  bool everOnTarget = false;
  for (int i = 0; i < static_cast<int>(3 / kFrame); ++i) {
    engine->Frames(1);
    // Frames 0 to 10, the first 0.22 s, are not counted, so a reading left over from before this
    // hit cannot fail the test.
    if (i > 10) everOnTarget = everOnTarget || test->isHit();
  }
  EXPECT_FALSE(everOnTarget);
  EXPECT_FALSE(test->goalDetected());
}

TEST_F(DevScene, TheSwipeIsProjectedOntoTheGoalAndTheShotsPlanes) {
  Open("_kick");
  KickTest* kick = One<KickTest>(e());
  ASSERT_NE(kick, nullptr);
  ASSERT_TRUE(RunUntil([&] { return kick->hasShot(); }, 2));
  Vector3 end = kick->endPoint();
  Vector3 goal = At(e(), "Goal");
  // The end lies in the goal's plane, inside its mouth, above the grass.
  EXPECT_NEAR(end.z, goal.z, 0.01f);
  EXPECT_LT(std::abs(end.x), 3.66f);
  EXPECT_GE(end.y, KickTest::kMinHeight);
  EXPECT_LT(end.y, 2.44f);
  Transform* shot = kick->shotDirection;
  ASSERT_NE(shot, nullptr);
  // For unit vectors, a dot product above 0.9999 means less than about 0.8 degrees between them.
  EXPECT_GT(glm::dot(shot->forward(), glm::normalize(end - shot->position())), 0.9999f);
  // Two of the swipe's points are not projected: a swipe of 10 points would give 8 on each plane
  // and 8 in the trail.
  ASSERT_EQ(kick->horizontalPoints().size(), kick->demoSwipe.size() - 2);
  ASSERT_EQ(kick->verticalPoints().size(), kick->horizontalPoints().size());
  for (Vector3 p : kick->horizontalPoints()) EXPECT_NEAR(kick->horizontalPlane().GetDistanceToPoint(p), 0, 1e-3f);
  SwipeTrail* trail = One<SwipeTrail>(e());
  ASSERT_NE(trail, nullptr);
  // Must be read before the second of play below, after which the trail is expected to be empty.
  EXPECT_EQ(trail->positions().size(), kick->demoSwipe.size() - 2);
  // The trail fades once the swipe's own time has passed.
  engine->Frames(static_cast<int>(1 / kFrame));
  EXPECT_TRUE(trail->positions().empty());
}

TEST_F(DevScene, PhysicsObjectsBounceBetweenTheirHeightsAtDrawnSpeeds) {
  Open("_physics");
  std::vector<PhyTest*> objects = All<PhyTest>(e());
  // Requiring ten objects keeps the loops below from passing on an empty scene.
  ASSERT_GE(objects.size(), 10u);
  std::vector<std::vector<int>> dirs(objects.size());
  for (int f = 0; f < static_cast<int>(4 / kFrame); ++f) {
    engine->Frames(1);
    for (size_t i = 0; i < objects.size(); ++i) {
      PhyTest& o = *objects[i];
      float y = o.transform().position().y;
      ASSERT_GE(y, o.minHeigth - 1e-3f) << o.name();
      ASSERT_LE(y, o.maxHeigth + 1e-3f) << o.name();
      ASSERT_TRUE(o.speed >= PhyTest::kMinSpeed && o.speed <= PhyTest::kMaxSpeed);
      // Stores a direction only when it differs from the last one: 1, 1, -1, -1, 1 is kept as 1,
      // -1, 1. Two entries therefore prove at least one turn.
      if (dirs[i].empty() || dirs[i].back() != o.dir) dirs[i].push_back(o.dir);
    }
  }
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_GE(dirs[i].size(), 2u) << objects[i]->name() << " never turned";
}

TEST_F(DevScene, TheFootballerWalksToHisPointAndStandsThere) {
  Open("_player");
  Player2* player = One<Player2>(e());
  ASSERT_TRUE(player && player->moveTarget);
  Vector3 target = player->moveTarget->position();
  float startDistance = VectorXZ::Distance(player->position(), target);
  // A start more than 5 away makes sure that he has to walk and does not pass by standing on the
  // target already.
  ASSERT_GT(startDistance, 5);
  EXPECT_TRUE(RunUntil([&] { return VectorXZ::Distance(player->position(), target) < CharacterMotor2::kArrived; }, 10));
  Vector3 stood = player->position();
  engine->Frames(static_cast<int>(1 / kFrame));
  // Another 50 frames after arriving may move him by less than 0.02, so he has stopped and is not
  // just passing through the point.
  EXPECT_LT(VectorXZ::Distance(player->position(), stood), 0.02f);
  EXPECT_FALSE(player->isDribbling);
  EXPECT_GT(player->recordedFrames(), 100u);
}

TEST_F(DevScene, TheSmallScriptsMeetTheirTargetsAndShowTheRightArea) {
  Open("_test_scripts");
  TestMono* mono = One<TestMono>(e());
  ::TestBody* body = One<::TestBody>(e());
  AreaTesting* areas = One<AreaTesting>(e());
  ASSERT_TRUE(mono && body && areas);
  ASSERT_EQ(areas->areas.size(), 2u);
  bool shownWhereItIs = true, everShown = false;
  EXPECT_TRUE(RunUntil(
      [&] {
        Vector3 runner = mono->target->position();
        for (PolygonArea& a : areas->areas) {
          bool shown = a.control->showLines;
          // Compared on each frame while the runner moves, so a single frame with the wrong area
          // shown fails the test. The second flag rules out a run in which no area was ever shown.
          shownWhereItIs = shownWhereItIs && shown == a.InArea(runner);
          everShown = everShown || shown;
        }
        return mono->caught() && body->reached();
      },
      8));
  EXPECT_TRUE(shownWhereItIs);
  EXPECT_TRUE(everShown);
  // Coloured test objects: an own material, a property block, or the shared white.
  for (TestObj* o : All<TestObj>(e())) {
    MeshRenderer* r = o->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    if (o->testType == TestType::MPB) EXPECT_TRUE(r->propertyBlock.HasProperty("_Color")) << o->name();
    if (o->testType == TestType::None) EXPECT_EQ(r->material->color(), Color::White()) << o->name();
  }
}

}  // namespace
