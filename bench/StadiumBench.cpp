// The shipped match scene with its stadium drawn at 1280 x 720 by the game's renderer, seen as a
// broadcast camera on the near side sees it: the far stand, its crowd and boards behind the
// pitch. One iteration draws ten frames and waits for the last one; items are frames.
#include <benchmark/benchmark.h>

#include <memory>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "devscenes/Benchmark.h"
#include "data/User.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/camera/CameraController.h"
#include "platform/AnimationService.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"
#include "platform/RenderService.h"

namespace {
constexpr int kFramesPerIteration = 10;

struct StadiumScene {
  explicit StadiumScene(Weather weather) {
    platform::EngineOptions o;
    o.audio = false;
    o.splash = false;
    o.headless = true;
    o.width = 1280;
    o.height = 720;
    o.fixedFrameTime = 1.0 / 60;
    engine = std::make_unique<platform::Engine>(o);
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<platform::AnimationService>());
    render = &engine->AddService(std::make_unique<platform::RenderService>(*engine));
    engine->AddService(std::make_unique<platform::PhysicsService>());
    GameSettings::Create();
    GameSettings::data->weather = weather;
    User::isQuickGame = true;
    auto match = std::make_shared<MatchData>();
    match->isFriendlyMatch = true;
    Game::Initialize(match);
    engine->scenes().LoadScene("_game");
    for (int i = 0; i < 3; ++i) engine->Frame();
    Game::Start(GameMode::Match);
    // The broadcast view: 20 m up behind the near touchline, over the whole width of the pitch.
    // The stadium's culling tests against it as it does against the benchmark scene's camera.
    Game::cam->activeCam()->SetEnabled(false);
    platform::SceneObject& view = engine->CreateObject("broadcast");
    view.SetActive(false);
    auto& cam = view.AddComponent<platform::Camera>();
    cam.fieldOfView = 38;
    cam.farClipPlane = 600;
    view.transform().SetPosition({0, 20, -62});
    view.transform().LookAt({0, 0, 8});
    view.AddComponent<Benchmark>().cam = &cam;
    view.SetActive(true);
    for (int i = 0; i < 30; ++i) engine->Frame();
  }
  ~StadiumScene() {
    engine.reset();
    Game::match = nullptr;
    GameSettings::data = nullptr;
  }
  std::unique_ptr<platform::Engine> engine;
  platform::RenderService* render = nullptr;
};

void Draw(benchmark::State& state, Weather weather) {
  StadiumScene s(weather);
  int drawCalls = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFramesPerIteration; ++i) s.engine->Frame();
    drawCalls = s.render->drawCalls();
    // Reading the frame back waits until the renderer has finished it.
    benchmark::DoNotOptimize(s.render->CaptureFrame());
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerIteration);
  state.counters["drawCalls"] = drawCalls;
}

void BM_StadiumFrame(benchmark::State& state) { Draw(state, Weather::Clear); }
BENCHMARK(BM_StadiumFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StadiumFrameInRain(benchmark::State& state) { Draw(state, Weather::Rainy); }
BENCHMARK(BM_StadiumFrameInRain)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StadiumFrameInSnow(benchmark::State& state) { Draw(state, Weather::Snowy); }
BENCHMARK(BM_StadiumFrameInSnow)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
