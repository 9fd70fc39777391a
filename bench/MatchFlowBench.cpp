// A whole match at the shortest match length, both sides playing by themselves, headless and
// without rendering, from the scene's load to the final whistle: match seconds played per
// wall-clock second, and the wall time of one engine frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "footballers/PlayerLoader.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "platform/AnimationService.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace {
constexpr double kFrameTime = 1.0 / 30;
// No match lasts this long: two halves of 120 s, their longest stoppage and wait, the break.
constexpr double kMatchLimit = 400;

void BM_ShortMatchToFullTime(benchmark::State& state) {
  double matchSeconds = 0, wallSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    platform::EngineOptions o;
    o.graphics = false;
    o.audio = false;
    o.splash = false;
    o.headless = true;
    o.fixedFrameTime = kFrameTime;
    auto engine = std::make_unique<platform::Engine>(o);
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<platform::AnimationService>());
    engine->AddService(std::make_unique<platform::PhysicsService>());
    platform::Random::SeedForTests(11);
    GameSettings::Create();
    GameSettings::data->matchTime = 0;
    GameSettings::data->controlMode = ControlMode::AutomaticTouch;
    Game::match = nullptr;
    if (!PlayerLoader::current) engine->Instantiate("PlayerLoader");
    engine->scenes().LoadScene("_game");
    engine->Frame();
    GameSystem* system = Game::system.get();
    double start = platform::Time::time();
    auto wallStart = std::chrono::steady_clock::now();
    while (system && !(system->isFullTime() && system->IsState(GameState::Fulltime)) &&
           platform::Time::time() - start < kMatchLimit) {
      engine->Frame();
      ++frames;
    }
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    matchSeconds += platform::Time::time() - start;
    engine.reset();
    Game::match = nullptr;
    User::team = nullptr;
    User::isQuickGame = false;
  }
  state.counters["matchSecondsPerWallSecond"] = matchSeconds / wallSeconds;
  state.counters["frameMicroseconds"] = frames ? wallSeconds * 1e6 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_ShortMatchToFullTime)->Unit(benchmark::kSecond)->Iterations(1);
}  // namespace
