#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "footballers/PlayerLoader.h"
#include "footballers/input/InputManager.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/replay/Recorder.h"
#include "platform/AnimationService.h"
#include "platform/AudioSystem.h"
#include "platform/Physics.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

// An engine without window for the game's own scenes: the game's components, animation, silent
// audio and physics at one step of kStep a frame, each frame lasting frameTime.
inline std::unique_ptr<TestEngine> MakeMatchEngine(double frameTime, float kStep) {
  auto engine = std::make_unique<TestEngine>(frameTime, true);
    RegisterComponentTypes((*engine)->registry());
    (*engine)->AddService(std::make_unique<platform::AnimationService>());
    (*engine)->AddService(std::make_unique<platform::AudioSystem>(platform::AudioSystem::Output::Silent));
    (*engine)->AddService(std::make_unique<platform::PhysicsService>());
    platform::Time::SetFixedDeltaTime(kStep);
  return engine;
}

// The match scene opened on its own (a friendly of two shipped teams, with the model loader), at
// the shortest match length with nobody at the controls and without the pause screen, so that
// its breaks end by themselves.
inline std::unique_ptr<TestEngine> LoadShippedMatch(unsigned seed, double frameTime, float kStep) {
  platform::Random::SeedForTests(seed);
  platform::Physics::ResetSettings();
  GameSettings::Create();
  GameSettings::data->matchTime = 0;
  GameSettings::data->controlMode = ControlMode::AutomaticTouch;
  Game::match = nullptr;
  auto engine = MakeMatchEngine(frameTime, kStep);
  if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
  (*engine)->scenes().LoadScene("_game");
  engine->Frames(1);
  if (platform::SceneObject* screens = (*engine)->Find("UI_Match")) (*engine)->DestroyImmediate(*screens);
  engine->Frames(1);
  return engine;
}

// What a shipped match leaves behind once its engine is gone.
inline void ForgetShippedMatch() {
  Game::match = nullptr;
  User::team = nullptr;
  User::isQuickGame = false;
}

// The game's own match scene, loaded in an engine without window, one physics step a frame.
class MatchFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  void SetUp() override {
    platform::Random::SeedForTests(7);
    GameSettings::Create();
    User::isQuickGame = true;
    engine = MakeMatchEngine(frameTime, kStep);
    Game::Initialize(MakeMatch());
    (*engine)->scenes().LoadScene("_game");
    engine->Frames(1);
    if (!keepScreens) RemoveScreens(**engine);
    engine->Frames(1);
  }
  // The match flow on its own: without the pause screen a break ends by itself and the match
  // ends at the final whistle.
  static void RemoveScreens(platform::Engine& e) {
    if (platform::SceneObject* screens = e.Find("UI_Match")) e.DestroyImmediate(*screens);
  }
  void TearDown() override { engine.reset(); }

  // The record the scene is loaded with.
  virtual Ref<MatchData> MakeMatch() { return Match(); }
  static Ref<MatchData> Match() {
    auto m = std::make_shared<MatchData>();
    m->isFriendlyMatch = true;
    m->stats1 = std::make_shared<TeamMatchStats>();
    m->stats2 = std::make_shared<TeamMatchStats>();
    return m;
  }

  Ball& ball() { return *Game::ball.get(); }
  Goal& goal(int side) { return *SideManager::current->GetGoal(side); }
  GameSystem& system() { return *Game::system.get(); }
  void Frames(int n) { engine->Frames(n); }
  // Frames until the predicate holds or seconds of play have passed; true when it held.
  template <class F>
  bool RunUntil(F&& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / frameTime); ++i) {
      if (done()) return true;
      engine->Frames(1);
    }
    return done();
  }
  // Starts play in a match and puts the ball at rest at p.
  void StartPlay(platform::Vector3 p = {0, 0.11f, 0}) {
    Game::Start(GameMode::Match);
    system().ContinueGame();
    ball().ResetPosition(p);
    ball().SetState(BallState::Free);
    Frames(1);
  }

  TestStorage storage;
  std::unique_ptr<TestEngine> engine;
  // One frame a physics step, unless a fixture sets its own frame length before SetUp.
  double frameTime = kStep;
  // The pause screen and the buttons over play stay in the scene.
  bool keepScreens = false;
};
