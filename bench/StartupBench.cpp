// Start-up's record read of the shipped player list, split into its parts: the file, the
// generic graph, and the graph and the typed records together.
#include <benchmark/benchmark.h>

#include "data/players/PlayerDataList.h"
#include "foundation/Records.h"
#include "platform/Content.h"

namespace {

const char* const kPlayersFile = "resources/Data/players.bytes";

std::vector<std::uint8_t> PlayerBytes() { return platform::Content::ReadBytes(kPlayersFile).value_or(std::vector<std::uint8_t>{}); }

void BM_ReadShippedPlayerFile(benchmark::State& state) {
  for (auto _ : state) {
    auto bytes = platform::Content::ReadBytes(kPlayersFile);
    benchmark::DoNotOptimize(bytes->data());
  }
}
BENCHMARK(BM_ReadShippedPlayerFile)->Unit(benchmark::kMillisecond);

void BM_ParseShippedPlayers(benchmark::State& state) {
  auto bytes = PlayerBytes();
  for (auto _ : state) {
    auto graph = RecordParser::Parse(bytes);
    if (!graph) state.SkipWithError("the shipped players did not parse");
    benchmark::DoNotOptimize(graph->rootId);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseShippedPlayers)->Unit(benchmark::kMillisecond);

void BM_ReadShippedPlayers(benchmark::State& state) {
  auto bytes = PlayerBytes();
  std::size_t count = 0;
  for (auto _ : state) {
    auto list = Records::Read<PlayerDataList>(bytes);
    if (!list) state.SkipWithError("the shipped players did not read");
    count = list->players.size();
    benchmark::DoNotOptimize(list.get());
  }
  state.counters["players"] = static_cast<double>(count);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadShippedPlayers)->Unit(benchmark::kMillisecond);

}  // namespace
