#include <benchmark/benchmark.h>

#include "StaticState.h"

// The benchmarks start from the game's start-up state, as the game itself does.
int main(int argc, char** argv) {
  ResetStaticState();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
