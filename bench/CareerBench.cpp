// Saving and loading a whole career: three competitions of 20, 32 and 24 teams with their
// squads and fixtures, the user's team file and the saved-careers list, through the storage
// root's files (each write flushed to storage).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "competitions/Competition.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "foundation/FilePath.h"
#include "platform/Files.h"

namespace {

namespace fs = std::filesystem;

// Everything varies with i, the place in the squad, so that records differ yet are the same on
// every run: positions cycle through 1 to 12 and ratings through 60 to 89.
Ref<PlayerData> Player(int id, int teamId, int i) {
  auto p = std::make_shared<PlayerData>();
  p->id = id;
  p->teamId = teamId;
  p->fieldPos = static_cast<FieldPos>(1 + i % 12);
  p->mainPos = PlayerPos::GetMainPos(p->fieldPos);
  p->price = 100000 * (1 + i);
  p->ovr = 60 + i % 30;
  p->squadNum = 1 + i;
  p->name1 = "Firstname Lastname" + std::to_string(id);
  p->name2 = "F. Lastname" + std::to_string(id);
  p->country = "EN";
  p->attributes = std::make_shared<PlayerAttributes>();
  p->accessories = PlayerAccessory::CreateDefaults(p->isGoalkeeper());
  return p;
}

Ref<TeamData> Team(int id, int squad) {
  auto team = std::make_shared<TeamData>();
  team->id = id;
  team->type = TeamType::Club;
  team->strength = 300 + id % 600;
  team->name2 = "Team " + std::to_string(id);
  team->j1_name = "plain";
  team->j1_c1 = "CC0000";
  // Player ids stay unique while a squad has at most 100 players: team 2 with 16 players gets 200
  // to 215.
  for (int i = 0; i < squad; ++i) team->players.push_back(Player(id * 100 + i, id, i));
  return team;
}

Ref<OrgData> Org(int id, OrgType type, int teamCount) {
  auto org = std::make_shared<OrgData>();
  org->id = id;
  org->type = type;
  org->teamType = TeamType::Club;
  org->teamCount = teamCount;
  org->roundCount = 2;
  org->level = 1;
  org->country = "EN";
  org->name2 = "Competition " + std::to_string(id);
  return org;
}

// A full double round robin: each pairing home and away, with played results.
void AddFixtures(GameData& game) {
  // Twenty teams give 20 * 19 = 380 matches. The weeks only spread them evenly, ten to each of 38;
  // they are no real calendar, and a team can appear more than once in a week.
  int num = 0;
  for (const Ref<TeamData>& home : game.teams)
    for (const Ref<TeamData>& away : game.teams) {
      if (home == away) continue;
      auto match = std::make_shared<MatchData>();
      match->id = ++num;
      match->week = 1 + num % 38;
      match->team1Id = home->id;
      match->team2Id = away->id;
      match->Reset();
      match->played = num % 2 == 0;
      // Every second match is played, with one goal for the home side in minute 10 to 89.
      if (match->played) match->stats1->AddGoal(*home->players[num % home->players.size()], 10 + num % 80, GoalAction::None);
      game.matches.push_back(match);
    }
}

class Career {
 public:
  // The random suffix gives each Career a directory of its own. The storage root is set before any
  // game data is made, since saves go through it.
  Career() : _root(fs::temp_directory_path() / ("touchline-bench-" + std::to_string(std::random_device()()))) {
    fs::create_directories(_root / "Data");
    FilePath::SetRoot(_root.string());
    SavedGames::_data = std::make_shared<GameInfoList>();
    auto user = Team(1, 28);
    auto league = Org(1, OrgType::League, 20);
    User::info = SavedGames::NewGame(*league, *user);
    User::team = user;
    // User's fields are static and outlive a Career, so the competitions of an earlier one are
    // cleared here.
    User::games = {};
    // The user's team is 1, and the counter runs on across the competitions so that no id repeats:
    // 2 to 20 in the first, 21 to 51 in the second, 52 to 74 in the third.
    int next = 2;
    for (auto [id, org] : {std::pair{1, league}, {2, Org(2, OrgType::Tournament, 32)}, {3, Org(3, OrgType::Tournament, 24)}}) {
      List<Ref<TeamData>> teams = {user};
      while (static_cast<int>(teams.size()) < org->teamCount) teams.push_back(Team(next++, 16));
      Ref<GameData> game = Competition::CreateGameData(id, org, teams);
      if (id == 1) AddFixtures(*game);
      // Called after the fixtures are added, so that it works on the complete match list.
      game->Initialize();
    }
    info = User::info;
  }
  ~Career() {
    // With an error code remove_all reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(_root, ec);
  }
  // Saves whatever User::games holds at the time, not a list of this object's own.
  void Save() const {
    for (const Ref<GameData>& game : User::games) game->Save();
  }
  std::uintmax_t Bytes() const {
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(_root / "Data")) total += entry.file_size();
    return total;
  }

  Ref<GameInfo> info;

 private:
  fs::path _root;
};

void BM_SaveCareer(benchmark::State& state) {
  Career career;
  for (auto _ : state) career.Save();
  state.counters["bytes"] = static_cast<double>(career.Bytes());
  // The throughput takes the final size of the Data directory as the bytes of each iteration.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * career.Bytes()));
}
BENCHMARK(BM_SaveCareer)->Unit(benchmark::kMillisecond);

void BM_LoadCareer(benchmark::State& state) {
  Career career;
  // Puts the files in place that the timed loads read.
  career.Save();
  for (auto _ : state) {
    User::LoadGame(career.info);
    benchmark::DoNotOptimize(User::games.data());
  }
  // Checked once after the loop: all three competitions must have come back, or the timing would
  // describe a partial load.
  if (User::games.size() != 3) state.SkipWithError("the career did not load whole");
  state.counters["bytes"] = static_cast<double>(career.Bytes());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * career.Bytes()));
}
BENCHMARK(BM_LoadCareer)->Unit(benchmark::kMillisecond);

}  // namespace
