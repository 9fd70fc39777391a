// A season of a club career on the shipped database: the English top league of 20 clubs, its
// national cup of 32 and the Stars League of 32 (eight groups), every match decided by the
// simulator: once without any file written, once with the saves after every matchday; and one
// matchday's saves on their own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "competitions/Competition.h"
#include "competitions/MatchEngine.h"
#include "competitions/XP.h"
#include "data/GameSettings.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "foundation/FilePath.h"
#include "platform/Random.h"

namespace {

namespace fs = std::filesystem;

// The shipped database with a storage root of its own.
class World {
 public:
  World() : _root(fs::temp_directory_path() / ("touchline-bench-" + std::to_string(std::random_device()()))) {
    fs::create_directories(_root / "Data");
    FilePath::SetRoot(_root.string());
    platform::Random::SeedForTests(1);
    GameSettings::Create();
    if (PlayerData::_players.empty()) PlayerData::Initialize();
  }
  ~World() {
    std::error_code ec;
    fs::remove_all(_root, ec);
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // A new career at a club of the English top league, in its second season with the Stars
  // League, which three more English clubs enter. False when the database lacks them.
  bool StartCareer() {
    Ref<OrgData> league = OrgData::GetOrg("ENL1");
    if (!league) return false;
    List<Ref<TeamData>> clubs = TeamData::GetTeams(*league);
    if (clubs.size() < 4) return false;
    SavedGames::_data = std::make_shared<GameInfoList>();
    Ref<GameInfo> info = SavedGames::NewGame(*league, *clubs[3]);
    info->team()->players = PlayerData::GetPlayers(*info->team(), 28, 2);
    Competition::CreateGame(info);
    List<Ref<TeamData>> joined(clubs.begin(), clubs.begin() + 3);
    joined.push_back(User::team);
    Competition::StartNextSeason(league, 2, false, "SL", joined);
    return User::game3() != nullptr;
  }

 private:
  fs::path _root;
};

// The user's next match: league matches with a cup match after every third and a continental
// one after every second, as the calendar lists them.
Ref<MatchData> NextMatch() {
  auto own = [](const Ref<GameData>& game) {
    List<Ref<MatchData>> list;
    if (game)
      for (const Ref<MatchData>& m : game->matches)
        if (m->IsUserMatch()) list.push_back(m);
    return list;
  };
  List<Ref<MatchData>> league = own(User::game1()), cup = own(User::game2()), cont = own(User::game3());
  std::size_t c = 0, k = 0;
  int cupCounter = 0, contCounter = 0;
  for (std::size_t s = 0; s < 100; ++s) {
    if (s < league.size() && !league[s]->played) return league[s];
    if (++cupCounter > 2 && c < cup.size()) {
      if (!cup[c]->played) return cup[c];
      ++c;
      cupCounter = 0;
    }
    if (++contCounter >= 2 && k < cont.size()) {
      if (!cont[k]->played) return cont[k];
      ++k;
      contCounter = 0;
    }
  }
  return nullptr;
}

// The user's matchday as MatchEngine::SimulateUserMatch runs it, without the saves.
void PlayMatchdayInMemory(MatchData& match) {
  GameData& game = *match.game;
  Competition::UpdatePlayerStatus(*game.org, *User::team);
  Competition::OnBeginMatches(game);
  MatchEngine::SimulateMatchday(GameMode::Match, game, true);
  Ref<TeamMatchStats> own = match.GetTeamStats(*User::team);
  User::AddMatchXP(match, XP::GetMatchPoints(own->onTarget, match.GetUserTeamScore(), match.GetRivalTeamScore()));
  Competition::UpdatePlayerAttributes(*User::team);
  Competition::CloseWeek(game);
}

// Plays the season; returns the number of the user's matches.
int PlaySeason(bool save) {
  int matches = 0;
  for (int step = 0; step < 400 && User::isGameContinues(); ++step) {
    bool drawn = false;
    for (const Ref<GameData>& game : User::games)
      if (game->createGroups) {
        save ? Competition::StartGroups(*game) : Competition::DrawGroups(*game);
        drawn = true;
      }
    if (drawn) continue;
    Ref<MatchData> match = NextMatch();
    if (!match || !match->game->isContinues()) break;
    if (save)
      MatchEngine::SimulateUserMatch(GameMode::Match, *match, User::team->strength);
    else
      PlayMatchdayInMemory(*match);
    ++matches;
  }
  return matches;
}

void Season(benchmark::State& state, bool save) {
  World world;
  int matches = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!world.StartCareer()) {
      state.SkipWithError("the shipped database has no English top league");
      break;
    }
    state.ResumeTiming();
    matches = PlaySeason(save);
  }
  state.counters["userMatches"] = matches;
}

void BM_ClubSeasonInMemory(benchmark::State& state) { Season(state, false); }
BENCHMARK(BM_ClubSeasonInMemory)->Unit(benchmark::kMillisecond);

void BM_ClubSeasonWithSaves(benchmark::State& state) { Season(state, true); }
BENCHMARK(BM_ClubSeasonWithSaves)->Unit(benchmark::kMillisecond);

// A new career and the change to its second season: squads made and refreshed, the
// competitions made from the database and saved, twice.
void BM_NewSeason(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    if (!world.StartCareer()) return state.SkipWithError("the shipped database has no English top league");
  }
}
BENCHMARK(BM_NewSeason)->Unit(benchmark::kMillisecond);

// What a matchday of the continental league writes: its competition, then the league with
// the careers list (each also writes the user's team).
void BM_MatchdaySave(benchmark::State& state) {
  World world;
  if (!world.StartCareer()) return state.SkipWithError("the shipped database has no English top league");
  for (auto _ : state) {
    User::game3()->Save();
    User::game1()->Save();
  }
}
BENCHMARK(BM_MatchdaySave)->Unit(benchmark::kMillisecond);

void BM_SimulateMatch(benchmark::State& state) {
  World world;
  if (!world.StartCareer()) return state.SkipWithError("the shipped database has no English top league");
  Ref<MatchData> match = User::game1()->matches[0];
  match->mode = GameMode::Match;
  for (auto _ : state) {
    MatchEngine::SimulateMatch(*match);
    benchmark::DoNotOptimize(match->stats1);
  }
}
BENCHMARK(BM_SimulateMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
