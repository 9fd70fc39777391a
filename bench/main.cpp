#include <benchmark/benchmark.h>

#include "StaticState.h"
#include "app/GameHooks.h"
#include "app/GameIdentity.h"

// The benchmarks run the game as it starts itself: from its start-up state, introduced to the
// engine, its hooks handed over.
int main(int argc, char** argv) {
  ResetStaticState();
  GameIdentity::Register();
  GameHooks::Register();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
