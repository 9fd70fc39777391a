#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "StaticState.h"
#include "data/GameSettings.h"
#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/SavedGames.h"
#include "data/TeamDataList.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "foundation/FilePath.h"
#include "foundation/Records.h"
#include "platform/Content.h"
#include "platform/Random.h"
#include "support/TempDir.h"
#include "support/TestStorage.h"

// A storage root in memory when the system has a memory file system: careers save after every
// matchday, and these tests are about what is saved, not about the disk.
class MemoryRoot {
 public:
  MemoryRoot() {
    std::error_code ec;
    if (!std::filesystem::is_directory("/dev/shm", ec)) return;
    _path = std::filesystem::path("/dev/shm") / ("touchline-test-" + std::to_string(std::random_device()()));
    for (const char* f : {"Data", "Profiles", "Logos", "Kits"}) std::filesystem::create_directories(_path / f, ec);
    if (ec) _path.clear();
  }
  ~MemoryRoot() {
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
  }
  MemoryRoot(const MemoryRoot&) = delete;
  MemoryRoot& operator=(const MemoryRoot&) = delete;
  // Points the storage root here; without a memory file system it stays where it is.
  void Use() const {
    if (!_path.empty()) FilePath::SetRoot(_path.string());
  }

 private:
  std::filesystem::path _path;
};

// A storage root, the statics as at start-up, and a small world of our own making shipped as
// the database, its strengths all well below 1000: country "AA" (Europe) with leagues of 12, 10 and 10 clubs at levels
// 1 to 3 and a cup of 16 (of its 32 clubs), the Stars and Major Leagues of Europe, national teams of the four regions
// with Europe's league and championship, and the world tournament. Every team has 16 players.
class SmallWorld : public ::testing::Test {
 public:
  // Organisation ids.
  static constexpr int kL1 = 1, kL2 = 2, kL3 = 3, kCup = 4, kStars = 5, kMajor = 6, kNationsLeague = 7,
                       kChampionship = 8, kWorld = 9;

  void SetUp() override { Rebuild(); }
  // The world anew from the start-up state, changed by damage before it is shipped, with no
  // career loaded.
  void Rebuild(const std::function<void()>& damage = {}) {
    ResetStaticState();
    storage.Use();
    platform::Content::SetRoot(content.str());
    memoryRoot.Use();
    platform::Random::SeedForTests(7001);
    GameSettings::Create();
    SavedGames::Initialize();
    orgs.clear();
    teams.clear();
    _nextTeamId = 1001;
    _nextPlayerId = 1;
    BuildWorld();
    if (damage) damage();
    Ship();
  }

  // No career loaded, the saved-careers list read again; the database stays.
  static void ClearCareer() {
    User::Reset();
    SavedGames::Reset();
    SavedGames::Initialize();
  }

  Ref<OrgData> AddOrg(int id, const std::string& code, OrgType type, TeamType teamType, Region region,
                      const std::string& country, int level, int teamCount, int roundCount) {
    auto org = std::make_shared<OrgData>();
    org->id = id;
    org->code = code;
    org->type = type;
    org->teamType = teamType;
    org->region = region;
    org->country = country;
    org->level = level;
    org->teamCount = teamCount;
    org->roundCount = roundCount;
    org->name2 = code;
    orgs.push_back(org);
    return org;
  }

  Ref<TeamData> AddTeam(TeamType type, Region region, const std::string& country, int strength, int org1,
                        int org2 = 0) {
    auto team = std::make_shared<TeamData>();
    team->id = _nextTeamId++;
    team->type = type;
    team->region = region;
    team->country = country;
    team->strength = strength;
    team->org1_id = org1;
    team->org2_id = org2;
    team->name2 = country + (type == TeamType::Club ? " Club " : " Nation ") + std::to_string(team->id);
    teams.push_back(team);
    AddSquad(*team);
    return team;
  }

  // 2 goalkeepers, 5 defenders, 5 midfielders and 4 forwards, all priced apart.
  void AddSquad(const TeamData& team) {
    using F = FieldPos;
    const F positions[] = {F::GK, F::GK, F::CB, F::CB, F::CB, F::LB, F::RB, F::DM,
                           F::CM, F::LM, F::RM, F::AM, F::LW, F::RW, F::CF, F::CF};
    int number = 1;
    for (F pos : positions) {
      auto p = std::make_shared<PlayerData>();
      p->id = _nextPlayerId++;
      (team.type == TeamType::Club ? p->ct_id : p->nt_id) = team.id;
      p->fieldPos = pos;
      p->mainPos = PlayerPos::GetMainPos(pos);
      p->price = 1000 + (p->id * 37) % 900;
      p->ovr = 60;
      p->birth = 1990 + p->id % 12;
      p->num1 = p->num2 = number++;
      p->country = team.country;
      p->name2 = "P. Player" + std::to_string(p->id);
      p->attributes = std::make_shared<PlayerAttributes>();
      PlayerData::_players.push_back(p);
    }
  }

  void BuildWorld() {
    using T = OrgType;
    AddOrg(kL1, "AAL1", T::League, TeamType::Club, Region::Europe, "AA", 1, 12, 2);
    AddOrg(kL2, "AAL2", T::League, TeamType::Club, Region::Europe, "AA", 2, 10, 2);
    AddOrg(kL3, "AAL3", T::League, TeamType::Club, Region::Europe, "AA", 3, 10, 2);
    AddOrg(kCup, "AANC", T::Tournament, TeamType::Club, Region::Europe, "AA", 0, 16, 2);
    AddOrg(kStars, "EUSL", T::Tournament, TeamType::Club, Region::Europe, "", 0, 16, 2);
    AddOrg(kMajor, "EUML", T::Tournament, TeamType::Club, Region::Europe, "", 0, 16, 1);
    AddOrg(kNationsLeague, "EUNL", T::League, TeamType::National, Region::Europe, "NN", 0, 8, 2);
    AddOrg(kChampionship, "EUCP", T::Tournament, TeamType::National, Region::Europe, "NN", 0, 16, 1);
    AddOrg(kWorld, "WOWC", T::Tournament, TeamType::National, Region::World, "NN", 0, 32, 1);
    // Level 1: ranks 1-2 reach the Stars League, 3-5 the Major League (a small European country).
    for (int i = 0; i < 12; ++i)
      AddTeam(TeamType::Club, Region::Europe, "AA", 620 - i * 20, kL1, i < 2 ? kStars : (i < 5 ? kMajor : 0));
    for (int i = 0; i < 10; ++i) AddTeam(TeamType::Club, Region::Europe, "AA", 390 - i * 15, kL2);
    for (int i = 0; i < 10; ++i) AddTeam(TeamType::Club, Region::Europe, "AA", 250 - i * 5, kL3);
    const char* others[] = {"BB", "CC", "DD", "EE"};
    for (int i = 0; i < 14; ++i) AddTeam(TeamType::Club, Region::Europe, others[i % 4], 450 + i * 11, 0, kStars);
    for (int i = 0; i < 13; ++i) AddTeam(TeamType::Club, Region::Europe, others[i % 4], 350 + i * 12, 0, kMajor);
    for (int i = 0; i < 24; ++i)
      AddTeam(TeamType::National, Region::Europe, "N" + std::to_string(i), 250 + i * 15, i < 8 ? kNationsLeague : 0);
    for (int i = 0; i < 8; ++i) AddTeam(TeamType::National, Region::America, "M" + std::to_string(i), 320 + i * 30, 0);
    for (int i = 0; i < 6; ++i) AddTeam(TeamType::National, Region::Asia, "S" + std::to_string(i), 310 + i * 30, 0);
    for (int i = 0; i < 6; ++i) AddTeam(TeamType::National, Region::Africa, "F" + std::to_string(i), 305 + i * 30, 0);
  }

  void Ship() {
    OrgDataList orgList;
    orgList.orgs = orgs;
    TeamDataList teamList;
    teamList.teams = teams;
    Write("resources/Data/orgs.bytes", Records::Write(orgList));
    Write("resources/Data/teams.bytes", Records::Write(teamList));
    // The team sheets place their players on the game's own tactics board.
    std::ifstream board(std::filesystem::path(TOUCHLINE_TEST_DATA).parent_path().parent_path() / "content" /
                        kBoardFile);
    content.Write(kBoardFile, std::string(std::istreambuf_iterator<char>(board), {}));
  }
  static constexpr const char* kBoardFile = "resources/Tactics/board.json";
  void Write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    content.Write(file, std::string(bytes.begin(), bytes.end()));
  }

  Ref<OrgData> Org(int id) const {
    for (const Ref<OrgData>& org : orgs)
      if (org->id == id) return org;
    return nullptr;
  }
  // Ids of the shipped teams whose league is orgId.
  List<int> TeamIds(int orgId) const {
    List<int> ids;
    for (const Ref<TeamData>& t : teams)
      if (t->org1_id == orgId) ids.push_back(t->id);
    return ids;
  }

  TestStorage storage;
  MemoryRoot memoryRoot;
  TempDir content;
  List<Ref<OrgData>> orgs;
  List<Ref<TeamData>> teams;

 private:
  int _nextTeamId = 1001;
  int _nextPlayerId = 1;
};
