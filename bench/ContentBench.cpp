// Content loading: the footballers' animator controller read from the shipped content with its
// clips, as a match's first footballer reads it (nothing else holds the clip files then).
#include <benchmark/benchmark.h>

#include "platform/AnimatorController.h"

namespace {

void BM_LoadFootballerAnimator(benchmark::State& state) {
  for (auto _ : state) {
    auto controller = platform::AnimatorController::Load("animators/footballer.json");
    if (!controller) state.SkipWithError("the footballers' animator did not load");
    benchmark::DoNotOptimize(controller.get());
  }
}
BENCHMARK(BM_LoadFootballerAnimator)->Unit(benchmark::kMillisecond);

}  // namespace
