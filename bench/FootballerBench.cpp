// One match frame of the footballers' game logic in the shipped match scene: both teams' frame
// step (positioning and every footballer's frame loop), the ball and the rules driver, then the
// after-animation step (ball placement and head look), all without rendering. A second case
// runs the whole headless engine frame, animation and physics included, for comparison.
#include <benchmark/benchmark.h>

#include <memory>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/AnimationService.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

namespace {
struct FootballScene {
  FootballScene() {
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<platform::AnimationService>());
    engine->AddService(std::make_unique<platform::PhysicsService>());
    platform::Random::SeedForTests(11);
    GameSettings::Create();
    User::isQuickGame = true;
    // Without a prepared match the scene plays a friendly between two shipped teams.
    Game::match = nullptr;
    engine->scenes().LoadScene("_game");
    // Ten seconds of open play: the ball taken and the teams spread out.
    for (int i = 0; i < 300; ++i) engine->Frame();
  }
  int Footballers() const {
    int n = 0;
    for (Team* t : Team::teams) n += static_cast<int>(t->players.size());
    return n;
  }
  TestEngine engine{1.0 / 30, true};
};

FootballScene& Scene() {
  static FootballScene scene;
  return scene;
}

void BM_FootballersFrameLogic(benchmark::State& state) {
  FootballScene& s = Scene();
  Ball* ball = Game::ball.get();
  GameSystem* system = Game::system.get();
  for (auto _ : state) {
    for (Team* t : Team::teams) t->DoUpdate();
    if (system) system->OnFrame();
    if (ball) ball->OnFrame();
    for (Team* t : Team::teams) t->DoLateUpdate();
    if (ball) ball->OnAfterAnimation();
  }
  state.counters["footballers"] = s.Footballers();
}
BENCHMARK(BM_FootballersFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_FootballersEngineFrame(benchmark::State& state) {
  FootballScene& s = Scene();
  for (auto _ : state) s.engine->Frame();
  state.counters["footballers"] = s.Footballers();
}
BENCHMARK(BM_FootballersEngineFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
