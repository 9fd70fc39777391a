// Writing and reading a shipped-size player list: 300 players, each with attributes, one
// competition's statistics and two accessories.
#include <benchmark/benchmark.h>

#include <string>

#include "data/players/PlayerDataList.h"
#include "foundation/Records.h"

namespace {

// Times turning a player list into bytes and back. Players builds the same 300 records on every
// call, with values derived from the index alone, so the byte count stays comparable between runs.
// One benchmark writes that list over and over; the other two write it once, untimed, and then
// read or only parse the bytes.
Ref<PlayerAccessory> Accessory(AccessoryType type, std::int32_t kitId, float shade) {
  auto item = std::make_shared<PlayerAccessory>();
  item->type = type;
  item->active = true;
  item->color = {shade, shade, shade, 1};
  item->kitId = kitId;
  return item;
}

PlayerDataList Players() {
  PlayerDataList list;
  for (int i = 0; i < 300; ++i) {
    auto player = std::make_shared<PlayerData>();
    // Twelve groups of 25, in which the shirt numbers below do not repeat: player 30 gets ct_id 2
    // and num1 6.
    player->ct_id = 1 + i / 25;
    player->birth = 1985 + i % 20;
    player->height = 170 + i % 25;
    player->price = 100000 * (i + 1);
    player->ovr = 50 + i % 45;
    player->num1 = 1 + i % 25;
    // The enum values start at 1 and cycle separately: player 11 gets 3, 4 and 12. A player's two
    // positions therefore need not fit each other, which is enough for storage but not for play.
    player->foot = static_cast<Foot>(1 + i % 3);
    player->mainPos = static_cast<MainPos>(1 + i % 4);
    player->fieldPos = static_cast<FieldPos>(1 + i % 12);
    player->attributes = std::make_shared<PlayerAttributes>();
    player->attributes->speed = 40 + i % 60;
    auto stats = std::make_shared<PlayerStats>();
    stats->orgId = 3;
    stats->apps = i % 30;
    player->stats = {stats};
    // Every player gets accessories of his own, so the writer meets 600 separate objects, not a
    // few shared ones.
    player->accessories = {Accessory(AccessoryType::Boots, 0, 0.1f * (i % 10)), Accessory(AccessoryType::Socks, 1, 1)};
    player->id = 1000 + i;
    player->region = Region::Europe;
    player->country = "EN";
    player->name1 = "Firstname Lastname" + std::to_string(i);
    player->name2 = "F. Lastname" + std::to_string(i);
    list.players.push_back(player);
  }
  return list;
}

void BM_WritePlayerList(benchmark::State& state) {
  PlayerDataList list = Players();
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = Records::Write(list);
    // The list never changes, so the last size holds for every iteration and can stand for all of
    // them in the totals.
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_WritePlayerList)->Unit(benchmark::kMicrosecond);

void BM_ReadPlayerList(benchmark::State& state) {
  auto bytes = Records::Write(Players());
  for (auto _ : state) {
    auto list = Records::Read<PlayerDataList>(bytes);
    // Checks only that a list came back with 300 players; the field values are not compared.
    if (!list || list->players.size() != 300) state.SkipWithError("the list did not read back");
    benchmark::DoNotOptimize(list.get());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadPlayerList)->Unit(benchmark::kMicrosecond);

// The generic graph alone, without building the records.
void BM_ParsePlayerList(benchmark::State& state) {
  // The same bytes as in the read benchmark, so the gap between the two times is roughly the cost
  // of building the records.
  auto bytes = Records::Write(Players());
  for (auto _ : state) {
    auto graph = RecordParser::Parse(bytes);
    benchmark::DoNotOptimize(graph->rootId);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParsePlayerList)->Unit(benchmark::kMicrosecond);
}  // namespace
