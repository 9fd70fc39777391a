// Loading the shipped database at start-up: the player list (PlayerData::Initialize), and the
// organisation and team lists that every lookup deserialises afresh, and the names table.
#include <benchmark/benchmark.h>

#include "data/NameDB.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "foundation/ResourcesManager.h"

namespace {

void BM_InitializeShippedPlayers(benchmark::State& state) {
  for (auto _ : state) {
    PlayerData::Initialize();
    benchmark::DoNotOptimize(PlayerData::_players.data());
  }
  state.counters["players"] = static_cast<double>(PlayerData::_players.size());
}
BENCHMARK(BM_InitializeShippedPlayers)->Unit(benchmark::kMillisecond);

void BM_GetShippedOrgs(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    auto orgs = OrgData::GetOrgs();
    count = orgs.size();
    benchmark::DoNotOptimize(orgs.data());
  }
  state.counters["orgs"] = static_cast<double>(count);
}
BENCHMARK(BM_GetShippedOrgs)->Unit(benchmark::kMicrosecond);

void BM_GetShippedTeams(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    auto teams = TeamData::GetTeams();
    count = teams.size();
    benchmark::DoNotOptimize(teams.data());
  }
  state.counters["teams"] = static_cast<double>(count);
}
BENCHMARK(BM_GetShippedTeams)->Unit(benchmark::kMicrosecond);

// The shipped names table, read once at start-up on a first run.
void BM_LoadShippedNames(benchmark::State& state) {
  std::size_t count = 0;
  for (auto _ : state) {
    auto db = ResourcesManager::LoadData<NameDB>("Data/ndb");
    count = db ? db->names.size() : 0;
    benchmark::DoNotOptimize(db.get());
  }
  state.counters["names"] = static_cast<double>(count);
}
BENCHMARK(BM_LoadShippedNames)->Unit(benchmark::kMillisecond);

}  // namespace
