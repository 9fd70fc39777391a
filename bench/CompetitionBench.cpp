// A season of a club career in a top league of 20 clubs, its national cup of 32 and the Stars
// League of 32 (eight groups), every match decided by the simulator: once without any file
// written, once with the saves after every matchday; and one matchday's saves on their own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "competitions/Competition.h"
#include "competitions/MatchEngine.h"
#include "competitions/SeasonChange.h"
#include "competitions/XP.h"
#include "data/GameSettings.h"
#include "data/OrgDataList.h"
#include "data/SavedGames.h"
#include "data/TeamDataList.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "foundation/FilePath.h"
#include "foundation/Records.h"
#include "platform/Content.h"
#include "platform/Files.h"
#include "platform/Random.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLeague = 1, kCup = 4, kStars = 5, kMajor = 6;

// A world of our own in a temporary content root: England's three leagues (20, 10 and 10
// clubs) and cup, the two European club leagues filled with clubs of other countries.
class World {
 public:
  World() : _root(fs::temp_directory_path() / ("touchline-bench-" + std::to_string(std::random_device()()))) {
    fs::create_directories(_root / "storage" / "Data");
    fs::create_directories(_root / "content" / "resources" / "Data");
    FilePath::SetRoot((_root / "storage").string());
    platform::Content::SetRoot((_root / "content").string());
    platform::Random::SeedForTests(1);
    GameSettings::Create();
    Build();
    Ship();
  }
  ~World() {
    std::error_code ec;
    fs::remove_all(_root, ec);
  }

  // A new career at the user's club, in its second season with the Stars League.
  void StartCareer() {
    SavedGames::_data = std::make_shared<GameInfoList>();
    Ref<TeamData> team = TeamData::GetTeam(_userTeam);
    Ref<GameInfo> info = SavedGames::NewGame(*OrgData::GetOrg(kLeague), *team);
    info->team()->players = PlayerData::GetPlayers(*info->team(), 28, 2);
    Competition::CreateGame(info);
    List<Ref<TeamData>> joined = TeamData::GetTeams(List<Ref<TeamData>>(_stars.begin(), _stars.end()));
    joined.push_back(User::team);
    Competition::StartNextSeason(OrgData::GetOrg(kLeague), 2, false, "SL", joined);
  }

 private:
  void Org(int id, const std::string& code, OrgType type, Region region, const std::string& country, int level,
           int teamCount) {
    auto org = std::make_shared<OrgData>();
    org->id = id;
    org->code = code;
    org->type = type;
    org->teamType = TeamType::Club;
    org->region = region;
    org->country = country;
    org->level = level;
    org->teamCount = teamCount;
    org->roundCount = 2;
    org->name2 = code;
    _orgs.push_back(org);
  }
  Ref<TeamData> Team(const std::string& country, int strength, int org1, int org2, int squad) {
    auto team = std::make_shared<TeamData>();
    team->id = _nextTeam++;
    team->type = TeamType::Club;
    team->region = Region::Europe;
    team->country = country;
    team->strength = strength;
    team->org1_id = org1;
    team->org2_id = org2;
    team->name2 = country + " Club " + std::to_string(team->id);
    _teams.push_back(team);
    for (int i = 0; i < squad; ++i) {
      auto p = std::make_shared<PlayerData>();
      p->id = _nextPlayer++;
      p->ct_id = team->id;
      p->fieldPos = static_cast<FieldPos>(1 + (i < 2 ? 0 : 1 + (i - 2) % 11));
      p->mainPos = PlayerPos::GetMainPos(p->fieldPos);
      p->price = 1000 + p->id % 977;
      p->ovr = 70;
      p->birth = 1995;
      p->name2 = "P. Player" + std::to_string(p->id);
      p->attributes = std::make_shared<PlayerAttributes>();
      PlayerData::_players.push_back(p);
    }
    return team;
  }
  void Build() {
    Org(kLeague, "ENL1", OrgType::League, Region::Europe, "EN", 1, 20);
    Org(2, "ENL2", OrgType::League, Region::Europe, "EN", 2, 10);
    Org(3, "ENL3", OrgType::League, Region::Europe, "EN", 3, 10);
    Org(kCup, "ENNC", OrgType::Tournament, Region::Europe, "EN", 0, 32);
    Org(kStars, "EUSL", OrgType::Tournament, Region::Europe, "", 0, 32);
    Org(kMajor, "EUML", OrgType::Tournament, Region::Europe, "", 0, 24);
    PlayerData::_players = {};
    for (int i = 0; i < 20; ++i) {
      Ref<TeamData> t = Team("EN", 900 - i * 20, kLeague, i < 4 ? kStars : (i < 6 ? kMajor : 0), 24);
      if (i < 3) _stars.push_back(t);
      if (i == 3) _userTeam = t->id;
    }
    for (int i = 0; i < 20; ++i) Team("EN", 500 - i * 10, i < 10 ? 2 : 3, 0, 16);
    const char* others[] = {"ES", "IT", "DE", "FR", "PT", "NL", "TR"};
    for (int i = 0; i < 28; ++i) Team(others[i % 7], 600 + i * 10, 0, kStars, 16);
    for (int i = 0; i < 22; ++i) Team(others[i % 7], 500 + i * 10, 0, kMajor, 16);
  }
  void Ship() {
    OrgDataList orgs;
    orgs.orgs = _orgs;
    TeamDataList teams;
    teams.teams = _teams;
    Put("orgs", Records::Write(orgs));
    Put("teams", Records::Write(teams));
  }
  void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    platform::Files::WriteAtomically((_root / "content" / "resources" / "Data" / (name + ".bytes")).string(), bytes);
  }

  fs::path _root;
  List<Ref<OrgData>> _orgs;
  List<Ref<TeamData>> _teams;
  List<Ref<TeamData>> _stars;
  int _userTeam = 0;
  int _nextTeam = 1001;
  int _nextPlayer = 1;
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
    world.StartCareer();
    state.ResumeTiming();
    matches = PlaySeason(save);
  }
  state.counters["userMatches"] = matches;
}

void BM_ClubSeasonInMemory(benchmark::State& state) { Season(state, false); }
BENCHMARK(BM_ClubSeasonInMemory)->Unit(benchmark::kMillisecond);

void BM_ClubSeasonWithSaves(benchmark::State& state) { Season(state, true); }
BENCHMARK(BM_ClubSeasonWithSaves)->Unit(benchmark::kMillisecond);

// What a matchday of the continental league writes: its competition, then the league with
// the careers list (each also writes the user's team).
void BM_MatchdaySave(benchmark::State& state) {
  World world;
  world.StartCareer();
  for (auto _ : state) {
    User::game3()->Save();
    User::game1()->Save();
  }
}
BENCHMARK(BM_MatchdaySave)->Unit(benchmark::kMillisecond);

void BM_SimulateMatch(benchmark::State& state) {
  World world;
  world.StartCareer();
  Ref<MatchData> match = User::game1()->matches[0];
  match->mode = GameMode::Match;
  for (auto _ : state) benchmark::DoNotOptimize(MatchEngine::SimulateMatch(*match));
}
BENCHMARK(BM_SimulateMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
