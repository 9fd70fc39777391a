/*
 * Gives career tests a storage root and a content folder that live as long as the test object. A
 * test ships lists as binary records, builds organisations, teams and players in memory, and
 * starts a career that fills the User statics and writes its files to the storage. The file
 * helpers then look at those files directly or make a write fail. User::info and User::team must
 * be set before MakeCompetition runs, since the new competition takes its career id and its first
 * team from them.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StaticState.h"
#include "competitions/Competition.h"
#include "data/GameData.h"
#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/SavedGames.h"
#include "data/TeamDataList.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerDataList.h"
#include "data/players/PlayerPos.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/Records.h"
#include "platform/Content.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "support/TempDir.h"
#include "support/TestStorage.h"

// A storage root and shipped lists of the test's own making.
class CareerFixture : public ::testing::Test {
 protected:
  void SetUp() override { StartAfresh(); }
  // The statics as at start-up again, with this storage and these shipped lists.
  void StartAfresh() {
    // The reset comes first so that it cannot undo the roots and the seed set after it, and the
    // saved games come last because their list is read from the storage root. Files already
    // written stay, as storage and content are not renewed.
    ResetStaticState();
    storage.Use();
    platform::Content::SetRoot(content.str());
    platform::Random::SeedForTests(20240611);
    SavedGames::Initialize();
  }

  template <class T>
  void Ship(const std::string& resource, const T& list) {
    std::vector<std::uint8_t> bytes = Records::Write(list);
    content.Write("resources/" + resource + ".bytes", std::string(bytes.begin(), bytes.end()));
  }
  void ShipOrgs(List<Ref<OrgData>> orgs) {
    OrgDataList list;
    list.orgs = std::move(orgs);
    Ship("Data/orgs", list);
  }
  void ShipTeams(List<Ref<TeamData>> teams) {
    TeamDataList list;
    list.teams = std::move(teams);
    Ship("Data/teams", list);
  }

  static Ref<OrgData> Org(int id, OrgType type, TeamType teamType, int level, const std::string& country,
                          int roundCount = 2) {
    auto org = std::make_shared<OrgData>();
    org->id = id;
    org->type = type;
    org->teamType = teamType;
    org->level = level;
    org->country = country;
    org->roundCount = roundCount;
    org->name2 = "Org " + std::to_string(id);
    return org;
  }
  static Ref<TeamData> Team(int id, TeamType type = TeamType::Club, int strength = 400) {
    auto team = std::make_shared<TeamData>();
    team->id = id;
    team->type = type;
    team->strength = strength;
    team->name2 = "Team " + std::to_string(id);
    return team;
  }
  static Ref<PlayerData> Player(int id, FieldPos pos, int price, const std::string& name = "") {
    auto p = std::make_shared<PlayerData>();
    p->id = id;
    p->fieldPos = pos;
    p->mainPos = PlayerPos::GetMainPos(pos);
    p->price = price;
    p->name2 = name.empty() ? "Player " + std::to_string(id) : name;
    p->attributes = std::make_shared<PlayerAttributes>();
    // The defaults differ for goalkeepers, so the positions are set first.
    p->accessories = PlayerAccessory::CreateDefaults(p->isGoalkeeper());
    return p;
  }

  // A new career of the team in org with competitions 1 to count, each saved.
  Ref<GameInfo> StartCareer(const Ref<OrgData>& org, const Ref<TeamData>& team, int count = 1) {
    Ref<GameInfo> info = SavedGames::NewGame(*org, *team);
    User::info = info;
    User::team = team;
    // CreateGameData adds to User::games itself, so the list is emptied first and then holds just
    // this career's competitions.
    User::games = {};
    for (int id = 1; id <= count; ++id) MakeCompetition(id, org);
    for (const Ref<GameData>& game : User::games) {
      game->Initialize();
      game->Save();
    }
    return info;
  }
  Ref<GameData> MakeCompetition(int id, const Ref<OrgData>& org) {
    // The rival's id follows from the competition's: 101 in competition 1, 102 in competition 2.
    return Competition::CreateGameData(id, org, {User::team, Team(100 + id)});
  }

  static bool DataExists(const std::string& file) { return std::filesystem::exists(FilePath::Data() + file); }
  static std::optional<std::vector<std::uint8_t>> DataBytes(const std::string& file) {
    return platform::Files::ReadAll(FilePath::Data() + file);
  }
  // The next write of the file fails as on a full disk (the atomic write goes through
  // file + ".tmp", which it removes after the failure).
  static void FailNextWriteOf(const std::string& file) {
    // The link stands in the way of one write; creating it again while it is still there throws.
    std::filesystem::create_symlink("/dev/full", FilePath::Data() + file + ".tmp");
  }

  TestStorage storage;
  TempDir content;
};
