// Start-up: the record read of the shipped player list, split into its parts (the file, the
// generic graph, the graph and the typed records together), and the loading step's time on the
// main loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "data/NameDB.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerDataList.h"
#include "foundation/FilePath.h"
#include "foundation/Records.h"
#include "foundation/ResourcesManager.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "support/TestEngine.h"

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

// The loading step as start-up runs it, on a storage root of its own, with an engine for the
// background reads. Arg 0: a first run, without a names file, so the shipped names are merged
// and the file written; arg 1: a later run, whose names file is up to date.
class LoadingStep {
 public:
  explicit LoadingStep(bool laterRun)
      : _root(std::filesystem::temp_directory_path() / ("touchline-bench-" + std::to_string(getpid()))),
        _laterRun(laterRun) {
    std::filesystem::create_directories(_root / "Data");
    FilePath::SetRoot(_root.string());
    if (laterRun) Run();
  }
  ~LoadingStep() {
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }

  // Before the step: nothing loaded yet, and what the overlay's first frames did and its 1.5 s.
  void Prepare(bool prefetch) {
    NameDB::_data = nullptr;
    PlayerData::_players.clear();
    if (!_laterRun) std::filesystem::remove(_root / "Data/namedb.txt");
    if (!prefetch) return;
    auto names = ResourcesManager::Prefetch<NameDB>("Data/ndb");
    auto players = ResourcesManager::Prefetch<PlayerDataList>("Data/players");
    names->Wait();
    players->Wait();
  }

  void Run() {
    NameDB::Initialize(kValidDate);
    ResourcesManager::DropPrefetch("Data/ndb");
    PlayerData::Initialize();
  }

 private:
  static constexpr const char* kValidDate = "31.12.2099";
  std::filesystem::path _root;
  bool _laterRun;
  TestEngine _engine{0, true};
};

void RunLoadingStep(benchmark::State& state, bool prefetch) {
  LoadingStep step(state.range(0) == 1);
  for (auto _ : state) {
    state.PauseTiming();
    step.Prepare(prefetch);
    state.ResumeTiming();
    step.Run();
  }
  if (PlayerData::GetPlayers().size() != 11620) state.SkipWithError("the shipped players did not load");
}

void BM_LoadingStepSynchronous(benchmark::State& state) { RunLoadingStep(state, false); }
// Fixed iterations: the untimed preparation takes far longer than the step.
BENCHMARK(BM_LoadingStepSynchronous)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_LoadingStepPrefetched(benchmark::State& state) { RunLoadingStep(state, true); }
BENCHMARK(BM_LoadingStepPrefetched)->Arg(0)->Arg(1)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
