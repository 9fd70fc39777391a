#include <benchmark/benchmark.h>

#include "app/GameIdentity.h"

// The benchmarks run the game as it starts itself: introduced to the engine.
int main(int argc, char** argv) {
  GameIdentity::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
