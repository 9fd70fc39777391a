// The match scene drawn as the game draws it: started as `touchline --scene _game --headless`
// does, at 1280 × 720, then timed frame by frame. BM_MatchSceneFrame is the whole frame (game
// code, physics, animation and drawing), BM_MatchSceneDraw the drawing alone. The software
// renderer's thread count comes from LP_NUM_THREADS; run once as it is and once with
// LP_NUM_THREADS=1. peakMB is the process's peak resident memory so far.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "ComponentTypes.h"
#include "platform/Engine.h"
#include "platform/PlatformComponents.h"
#include "platform/Random.h"
#include "platform/RenderService.h"

namespace {

// Frames from start-up until the match is in play: the start-up scene, its loading step and
// the match scene's own start.
constexpr int kWarmUpFrames = 300;
// Frames timed: the same 2700 frames of play every run.
constexpr int kTimedFrames = 2700;
// Draws of the frame reached then.
constexpr int kTimedDraws = 300;
// The same match every run.
constexpr std::uint32_t kSeed = 7;

// Processor time of every thread of the process so far, in milliseconds.
double ProcessCpuMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct MatchRender {
  MatchRender() {
    platform::EngineOptions o;
    o.headless = true;
    o.width = 1280;
    o.height = 720;
    o.startScene = "_init";
    o.firstScene = "_game";
    o.fixedFrameTime = -1;
    o.splash = false;
    platform::Random::SeedForTests(kSeed);
    engine = std::make_unique<platform::Engine>(o);
    RegisterComponentTypes(engine->registry());
    platform::AddPlatformServices(*engine);
    engine->scenes().LoadScene(o.startScene);
    for (int i = 0; i < kWarmUpFrames; ++i) engine->Frame();
    render = engine->service<platform::RenderService>();
  }
  std::unique_ptr<platform::Engine> engine;
  platform::RenderService* render = nullptr;
};

MatchRender& Scene() {
  static MatchRender scene;
  return scene;
}

// cpuStart: ProcessCpuMilliseconds before the timed frames. cpuMsPerFrame, the work of all
// threads (game and renderer) per frame, does not depend on how busy the machine is otherwise.
void Report(benchmark::State& state, const MatchRender& s, double cpuStart) {
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["cpuMsPerFrame"] = (ProcessCpuMilliseconds() - cpuStart) / static_cast<double>(state.iterations());
  state.counters["drawCalls"] = s.render ? s.render->drawCalls() : 0;
  state.counters["peakMB"] = PeakMegabytes();
}

void BM_MatchSceneFrame(benchmark::State& state) {
  MatchRender& s = Scene();
  if (!s.render || !s.render->available()) state.SkipWithError("no off-screen graphics");
  double cpuStart = ProcessCpuMilliseconds();
  for (auto _ : state) s.engine->Frame();
  Report(state, s, cpuStart);
}
BENCHMARK(BM_MatchSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kTimedFrames);

void BM_MatchSceneDraw(benchmark::State& state) {
  MatchRender& s = Scene();
  if (!s.render || !s.render->available()) state.SkipWithError("no off-screen graphics");
  double cpuStart = ProcessCpuMilliseconds();
  for (auto _ : state) s.render->Render(*s.engine);
  Report(state, s, cpuStart);
}
BENCHMARK(BM_MatchSceneDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kTimedDraws);

}  // namespace
