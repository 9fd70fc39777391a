/*
 * Tests the benchmark on three levels: the component alone in a small engine, the sweep that times
 * a list of steps, and the full benchmark scene with its panel and stadium. The benchmark takes
 * over engine-wide settings and the culling camera from its first frame on, and hands them back
 * when it goes, so much of the checking compares global state before, during and after. The scene
 * tests load scenes by name, run a few frames for them to come up, and then reach the running
 * benchmark through Benchmark::current.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "data/MatchData.h"
#include "data/User.h"
#include "devscenes/Benchmark.h"
#include "devscenes/BenchmarkSweep.h"
#include "devscenes/SceneEngine.h"
#include "match/Game.h"
#include "match/camera/CameraController.h"
#include "match/stadium/CullingManager.h"
#include "platform/Camera.h"
#include "platform/Device.h"
#include "platform/Light.h"
#include "platform/QualitySettings.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Toggle.h"
#include "platform/MeshRenderer.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

using namespace platform;

namespace {

// A snapshot of the engine-wide settings a benchmark may change. Now reads them, Apply writes
// them, and comparing two snapshots shows whether anything was left different.
struct Pacing {
  int frameRate, sleep, antiAliasing, textureLimit;
  bool background;
  float timeScale;
  static Pacing Now() {
    // The values are matched to the fields by position, so this list must keep the order of the
    // declarations above. Swapping two of the integers would still compile.
    return {Time::targetFrameRate(), Device::sleepTimeout(), QualitySettings::antiAliasing(),
            QualitySettings::masterTextureLimit(), Device::runInBackground(), Time::timeScale()};
  }
  void Apply() const {
    Time::SetTargetFrameRate(frameRate);
    Device::SetSleepTimeout(sleep);
    QualitySettings::SetAntiAliasing(antiAliasing);
    QualitySettings::SetMasterTextureLimit(textureLimit);
    Device::SetRunInBackground(background);
    Time::SetTimeScale(timeScale);
  }
  // Compares field by field, the float exactly; that works because the time scales used here, 0.5
  // and 1, have exact binary forms.
  bool operator==(const Pacing&) const = default;
};

class BenchmarkTest : public ::testing::Test {
 protected:
  // These settings outlive the fixture, so a fixed baseline is applied for whichever test runs
  // next.
  void TearDown() override { Pacing{30, Device::neverSleep, 0, 0, false, 1}.Apply(); }

  // The object stays inactive until the component has its camera, so the benchmark never becomes
  // active with cam unset.
  Benchmark& Make(Camera** camOut = nullptr) {
    SceneObject& camObj = engine->CreateObject("cam");
    SceneObject& o = engine->CreateObject("bench");
    o.SetActive(false);
    Benchmark& b = o.AddComponent<Benchmark>();
    b.cam = &camObj.AddComponent<Camera>();
    if (camOut) *camOut = b.cam;
    o.SetActive(true);
    return b;
  }

  // Built anew for each test. The arrow reaches the engine itself, the dot the test helpers such
  // as Frames.
  TestEngine engine;
};

// While the benchmark runs, the culling films through its camera and the engine runs flat
// out; once it goes, both go back to what they were.
TEST_F(BenchmarkTest, LeavingItGivesBackTheCullingCameraAndTheEnginesPacing) {
  // Frame rate, sleep, background and time scale all differ from what the running benchmark sets
  // (1000, never, false, 1), so the comparison at the end can't pass unless they were really put
  // back.
  const Pacing before{45, Device::systemSleep, 4, 2, true, 0.5f};
  before.Apply();
  Camera* cam = nullptr;
  Benchmark& b = Make(&cam);
  // The takeover happens in the first frame, so nothing below holds without it.
  engine.Frames(1);
  EXPECT_TRUE(Benchmark::isActive);
  EXPECT_EQ(Benchmark::current.get(), &b);
  EXPECT_EQ(CullingManager::CullingCamera(), cam);
  EXPECT_EQ(Time::targetFrameRate(), 1000);
  EXPECT_EQ(Device::sleepTimeout(), Device::neverSleep);
  EXPECT_FALSE(Device::runInBackground());
  EXPECT_EQ(Time::timeScale(), 1);

  engine->Destroy(b.object());
  // The checks wait for a frame after Destroy, which gives the removal time to take effect.
  engine.Frames(1);
  EXPECT_FALSE(Benchmark::isActive);
  EXPECT_FALSE(Benchmark::current);
  EXPECT_EQ(CullingManager::CullingCamera(), nullptr);
  EXPECT_TRUE(CullingManager::CullingFrustum() == std::nullopt);
  EXPECT_TRUE(Pacing::Now() == before);
}

// A benchmark gone before its first frame changed nothing, so it puts nothing back.
TEST_F(BenchmarkTest, OneGoneBeforeItsFirstFrameLeavesThePacingAlone) {
  Benchmark& b = Make();
  // Set after the benchmark became active but before any frame. Had it saved the pacing on
  // activation and restored that on leaving, these values would be overwritten and the comparison
  // would fail.
  const Pacing set{60, Device::systemSleep, 2, 1, true, 1};
  set.Apply();
  engine->Destroy(b.object());
  engine.Frames(1);
  EXPECT_FALSE(Benchmark::isActive);
  EXPECT_TRUE(Pacing::Now() == set);
}

TEST_F(BenchmarkTest, TheObjectChoiceShowsOneSetAndTheColliderBoxUpToFour) {
  Benchmark& b = Make();
  std::vector<SceneObject*> sets;
  // Choices count from 1 and the vector from 0, hence i + 1 in the check below. The assignments
  // that follow need at least seven sets.
  for (int i = 1; i <= Benchmark::kObjectSets; ++i) sets.push_back(&engine->CreateObject("objs" + std::to_string(i)));
  b.objs1 = sets[0], b.objs2 = sets[1], b.objs3 = sets[2], b.objs4 = sets[3];
  b.objs5 = sets[4], b.objs6 = sets[5], b.objs7 = sets[6];
  b.colliderBox = &engine->CreateObject("box");
  struct Case {
    int chosen, shown;
    bool box;
  };
  // Choices out of range are clamped: 0 shows set 1 and 12 shows set 7. The collider box follows
  // the clamped number, so it is visible for 0 and hidden for 12.
  for (Case c : {Case{1, 1, true}, Case{4, 4, true}, Case{5, 5, false}, Case{7, 7, false}, Case{0, 1, true},
                 Case{12, 7, false}}) {
    b.Objs_Changed(c.chosen);
    for (int i = 0; i < Benchmark::kObjectSets; ++i)
      EXPECT_EQ(sets[i]->activeSelf(), i + 1 == c.shown) << "choice " << c.chosen << ", set " << i + 1;
    EXPECT_EQ(b.colliderBox->activeSelf(), c.box) << "choice " << c.chosen;
    // The field keeps the clamped number, not the one passed in.
    EXPECT_EQ(b.objs, c.shown);
  }
}

TEST_F(BenchmarkTest, SwitchesReachTheLightTheTexturesTheSamplesAndTheMotion) {
  Benchmark& b = Make();
  engine.Frames(1);
  // The light is assigned only after the first frame, so Shadows_Changed has to look it up at the
  // moment of the call.
  b.sceneLight = &engine->CreateObject("light").AddComponent<Light>();
  b.Shadows_Changed(false);
  EXPECT_EQ(b.sceneLight->shadows, LightShadows::None);
  b.Shadows_Changed(true);
  EXPECT_EQ(b.sceneLight->shadows, LightShadows::Soft);
  // The limit runs against the switch: high textures on means 0, off means 1.
  b.HighTexture_Changed(false);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 1);
  b.HighTexture_Changed(true);
  EXPECT_EQ(QualitySettings::masterTextureLimit(), 0);
  b.AntiAliasing_Changed(true);
  EXPECT_EQ(QualitySettings::antiAliasing(), 2);
  b.AntiAliasing_Changed(false);
  EXPECT_EQ(QualitySettings::antiAliasing(), 0);
  EXPECT_TRUE(b.isMotion());
  b.Motion_Changed(false);
  EXPECT_FALSE(b.isMotion());
}

// Each step is switched on, settles, is timed over its frames and switched back before the next.
TEST(BenchmarkSweep, EachStepIsTimedOverItsOwnFramesBetweenItsSwitchingOnAndOff) {
  BenchmarkSweep sweep;
  std::vector<std::string> calls;
  // The lambdas copy name, since they run long after the loop has moved on, but share calls by
  // reference so that the order across both steps is recorded.
  for (const char* name : {"a", "b"})
    sweep.Add({name, [&calls, name] { calls.push_back(std::string("+") + name); },
               [&calls, name] { calls.push_back(std::string("-") + name); }});
  // Two settling frames and four timed ones per step. Starting switches the first step on at once,
  // before any frame.
  sweep.Start(2, 4);
  EXPECT_EQ(calls, std::vector<std::string>{"+a"});
  // Frame takes the running clock, not the length of a frame, so the time has to keep growing
  // across both steps.
  double t = 0;
  // Settling frames are slow and not counted; step a's frames last 0.01 s, step b's 0.02 s.
  for (double dt : {0.5, 0.5, 0.01, 0.01, 0.01, 0.01, 0.01}) sweep.Frame(t += dt);
  // Seven readings finish the step: two settle, one sets the starting time and four end a timed
  // frame. That is 4 frames in 0.04 s, or 100 per second; counting a 0.5 s frame would pull it far
  // down.
  ASSERT_EQ(sweep.results().size(), 1u);
  EXPECT_NEAR(sweep.results()[0].fps, 100, 1e-6);
  // The reading that completes a also switches it off and b on, in that order, so two options are
  // never on together.
  EXPECT_EQ(calls, (std::vector<std::string>{"+a", "-a", "+b"}));
  for (double dt : {0.5, 0.5, 0.02, 0.02, 0.02, 0.02, 0.02}) sweep.Frame(t += dt);
  ASSERT_TRUE(sweep.finished());
  EXPECT_NEAR(sweep.results()[1].fps, 50, 1e-6);
  EXPECT_EQ(calls.back(), "-b");
  // Once finished, further readings are refused.
  EXPECT_FALSE(sweep.Frame(t += 1));
  // Position 0 means the line starts with the step's name and a colon, the form the unattended
  // test searches the output for.
  EXPECT_EQ(BenchmarkSweep::Line(sweep.results()[1]).find("b:"), 0u);
}

// The benchmark scene films its stadium through its own camera; the match that follows it
// culls through the match camera again.
TEST(BenchmarkScene, AMatchAfterTheBenchmarkCullsThroughTheMatchCamera) {
  constexpr double kFrame = 0.02;
  TestStorage storage;
  Random::SeedForTests(3);
  GameSettings::Create();
  User::isQuickGame = true;
  // The last argument is false where the test works the panel itself; the unattended test passes
  // true, and the sweep then starts on its own.
  auto engine = MakeSceneEngine(kFrame, false);
  (*engine)->scenes().LoadScene("_benchmark");
  engine->Frames(3);
  ASSERT_TRUE(Benchmark::current);
  EXPECT_TRUE(Benchmark::isActive);
  // The test asked only for the benchmark scene; the stadium scene comes in with it.
  EXPECT_NE((*engine)->scenes().GetScene("_stadium1"), nullptr);
  EXPECT_EQ(CullingManager::CullingCamera(), Benchmark::current->cam);
  EXPECT_EQ(Time::targetFrameRate(), 1000);

  auto match = std::make_shared<MatchData>();
  match->isFriendlyMatch = true;
  match->stats1 = std::make_shared<TeamMatchStats>();
  match->stats2 = std::make_shared<TeamMatchStats>();
  Game::Initialize(match);
  (*engine)->scenes().LoadScene("_game");
  engine->Frames(3);
  EXPECT_FALSE(Benchmark::isActive);
  ASSERT_TRUE(Game::cam);
  // Checked apart from the next line, which would also hold if both cameras were null.
  EXPECT_NE(CullingManager::CullingCamera(), nullptr);
  EXPECT_EQ(CullingManager::CullingCamera(), Game::cam->activeCam());
  EXPECT_NE(Time::targetFrameRate(), 1000);
  // Ends the engine while the match data and the storage are still alive; left to scope exit, this
  // function's hold on match would go first.
  engine.reset();
}

// The panel's switches reach the stadium it loaded: its crowd, its stands and the grass.
TEST(BenchmarkScene, ItsSwitchesHideTheCrowdAndTheStadiumAndChangeTheGrass) {
  TestStorage storage;
  GameSettings::Create();
  auto engine = MakeSceneEngine(0.02, false);
  (*engine)->scenes().LoadScene("_benchmark");
  engine->Frames(3);
  ASSERT_TRUE(Benchmark::current);
  Benchmark& b = *Benchmark::current;
  SceneObject* crowd = (*engine)->Find("crowds/crowds1");
  SceneObject* stands = (*engine)->Find("stadium_1");
  // Stops here if anything is absent, because the lines below use these pointers unchecked.
  ASSERT_TRUE(crowd && stands && b.crowds && b.stadium && b.grassRenderer);
  // Goes through the toggle rather than calling the handler, so the link from the panel to the
  // benchmark is tested too.
  b.crowds->SetIsOn(false);
  b.stadium->SetIsOn(false);
  EXPECT_FALSE(crowd->activeSelf());
  EXPECT_FALSE(stands->activeSelf());
  b.crowds->SetIsOn(true);
  b.stadium->SetIsOn(true);
  EXPECT_TRUE(crowd->activeSelf());
  EXPECT_TRUE(stands->activeSelf());
  ASSERT_GE(b.grassMats.size(), 2u);
  b.NextGrass_Click();
  EXPECT_EQ(b.grass, 1);
  EXPECT_EQ(b.grassRenderer->material, b.grassMats[1]);
  // Unlike the object choice, which clamps to the nearest set, a grass number out of range goes
  // back to the first material.
  b.Grass_Changed(99);  // no such material: the first
  EXPECT_EQ(b.grassRenderer->material, b.grassMats[0]);
  engine.reset();
}

// Nobody at the controls, the benchmark measures every option in turn and leaves the panel
// as it found it.
TEST(BenchmarkScene, UnattendedItMeasuresEachOptionAndPutsThePanelBack) {
  TestStorage storage;
  GameSettings::Create();
  auto engine = MakeSceneEngine(0.02, true);
  (*engine)->scenes().LoadScene("_benchmark");
  engine->Frames(2);
  ASSERT_TRUE(Benchmark::current);
  Benchmark& b = *Benchmark::current;
  std::vector<bool> switches;
  // Read while the sweep is already running, so this is the starting panel only as long as the
  // first step changes no switch.
  for (Toggle* t : {b.culling, b.motion, b.crowds, b.shadows, b.highTexture, b.antiAliasing, b.stadium}) {
    ASSERT_NE(t, nullptr);
    switches.push_back(t->isOn());
  }
  const int grass = b.grass, objs = b.objs;
  ASSERT_TRUE(b.sweep().running());
  EXPECT_FALSE(b.isPaused());
  testing::internal::CaptureStdout();
  // The cap, 40 seconds at 0.02 s a frame, keeps a stalled sweep from hanging the run; the
  // finished check below then fails.
  for (int i = 0; i < 2000 && b.sweep().running(); ++i) engine->Frames(1);
  // Taken before the assertions, so that one that fails can't leave the output captured.
  std::string printed = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(b.sweep().finished());
  ASSERT_EQ(b.sweep().results().size(), b.sweep().stepCount());
  for (const char* option : {"as authored:", "culling off:", "shadows off:", "anti-aliasing on:", "grass 2:", "objects 7:"})
    EXPECT_NE(printed.find(option), std::string::npos) << option;
  std::vector<bool> after;
  for (Toggle* t : {b.culling, b.motion, b.crowds, b.shadows, b.highTexture, b.antiAliasing, b.stadium})
    after.push_back(t->isOn());
  EXPECT_EQ(after, switches);
  EXPECT_EQ(b.grass, grass);
  EXPECT_EQ(b.objs, objs);
  engine.reset();
}

}  // namespace
