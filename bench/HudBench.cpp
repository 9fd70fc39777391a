// The match HUD of the shipped match scene, a friendly with its footballers on a 1280 × 720
// screen, headless: what the HUD costs the CPU each frame. The markers over the footballers, the
// radar's 22 dots and the ball, the clock and the frame counter; and the layout of every canvas
// of the scene, which the renderer does before it draws them.
#include <benchmark/benchmark.h>

#include <memory>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "platform/AnimationService.h"
#include "platform/CanvasSystem.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "support/TestEngine.h"
#include "ui/CardHUD.h"
#include "ui/FPS.h"
#include "ui/InjuryHUD.h"
#include "ui/RivalHUD.h"
#include "ui/UIBoard.h"
#include "ui/UIRadar.h"
#include "ui/UserHUD.h"

namespace {
constexpr int kWidth = 1280, kHeight = 720;

struct HudScene {
  HudScene() {
    platform::Screen::Set(kWidth, kHeight, 96);
    PlayerData::Initialize();
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<platform::AnimationService>());
    engine->AddService(std::make_unique<platform::PhysicsService>());
    platform::Random::SeedForTests(11);
    GameSettings::Create();
    GameSettings::data->matchTime = 0;
    GameSettings::data->showRadar = true;
    GameSettings::data->controlMode = ControlMode::AutomaticTouch;
    Game::match = nullptr;
    if (!PlayerLoader::current) engine->Instantiate("PlayerLoader");
    engine->scenes().LoadScene("_game");
    // Into open play, the markers over the ball's owner or the first presser.
    for (int i = 0; i < 300; ++i) engine->Frame();
  }
  TestEngine engine{1.0 / 30, true};
};

HudScene& Scene() {
  static HudScene scene;
  return scene;
}

void BM_HudElementsFrame(benchmark::State& state) {
  HudScene& s = Scene();
  for (auto _ : state) {
    UserHUD::current->OnAfterAnimation();
    RivalHUD::current->OnAfterAnimation();
    CardHUD::current->OnAfterAnimation();
    InjuryHUD::current->OnAfterAnimation();
    UIRadar::current->OnAfterAnimation();
    UIBoard::current->UpdateTime();
    FPS::current->OnFrame();
  }
  state.counters["radarDots"] = static_cast<double>(UIRadar::current->players.size());
  benchmark::DoNotOptimize(s);
}
BENCHMARK(BM_HudElementsFrame)->Unit(benchmark::kMicrosecond);

void BM_HudCanvasLayout(benchmark::State& state) {
  HudScene& s = Scene();
  size_t layers = 0;
  for (auto _ : state) layers = platform::CanvasSystem::Collect(*s.engine, kWidth, kHeight).size();
  state.counters["layers"] = static_cast<double>(layers);
}
BENCHMARK(BM_HudCanvasLayout)->Unit(benchmark::kMicrosecond);
}  // namespace
