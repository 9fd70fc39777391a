/*
 * Checks how careers are created, saved, loaded and upgraded, and how results and strength change
 * a team. Loading tests begin with the sample career copied into the storage, saving tests with a
 * new one from StartCareer; both act through the User statics and compare memory with records read
 * back from disk. A career consists of its competitions (_g1, _g2, _g3), its team (_td) and its
 * entry in the list named games. Saving competition 1 writes all three kinds of file.
 */
#include <gtest/gtest.h>

#include "data/CareerFixture.h"

namespace {

class CareerTest : public CareerFixture {
 protected:
  static Ref<GameData> StoredGame(const GameInfo& info, int id) {
    return FileManager::LoadData<GameData>(FilePath::Data(), SavedGames::GameFileName(info.gameId, id));
  }
  static Ref<GameInfo> StoredEntry(const std::string& gameId) {
    auto list = FileManager::LoadData<GameInfoList>(FilePath::Data(), "games");
    for (const Ref<GameInfo>& g : list->games)
      if (g->gameId == gameId) return g;
    return nullptr;
  }
  void PutSampleCareer() {
    storage.PutData("games", "games");
    storage.PutData("0123456789ab_td", "0123456789ab_td");
    storage.PutData("0123456789ab_g1", "0123456789ab_g1");
    // SetUp read the list before the sample was there, so it is read again.
    SavedGames::Initialize();
  }
  // The sample competition at another version, written over the sample file.
  void PutSampleGameAtVersion(const std::string& version) {
    auto game = Records::Read<GameData>(Records::Write(*Records::Read<GameData>(DataBytes("0123456789ab_g1").value())));
    game->dataVersion = version;
    game->teams[1]->players.push_back(Player(80, FieldPos::CM, 10));
    // The accessories are cleared after the new player joins, because Player() gives him defaults;
    // whatever a load then shows was put there by the upgrade.
    for (const Ref<TeamData>& team : game->teams)
      for (const Ref<PlayerData>& player : team->players) player->accessories = {};
    FileManager::SaveData(FilePath::Data(), "0123456789ab_g1", *game);
  }
};

TEST_F(CareerTest, TheSampleCareerLoadsWithOneSharedUserTeam) {
  PutSampleCareer();
  User::LoadGame(SavedGames::_data->games[0]);
  ASSERT_TRUE(User::team);
  EXPECT_EQ(User::team->id, 7);
  ASSERT_EQ(User::games.size(), 1u);
  Ref<GameData> league = User::game1();
  ASSERT_TRUE(league);
  EXPECT_EQ(User::game2(), nullptr);
  // The competition must refer to the very object in User::team, so pointers are compared: with a
  // second copy, changes to one would be missing from the other.
  EXPECT_EQ(league->GetTeam(7), User::team);
  EXPECT_EQ(league->matches[0]->game, league.get());
  EXPECT_EQ(league->matches[0]->team1(), User::team);
  EXPECT_TRUE(User::isGameContinues());
  EXPECT_FALSE(User::isQuickGame);

  league->isCompleted = true;
  EXPECT_FALSE(User::isGameContinues());
}

TEST_F(CareerTest, OnlyTheCareersOwnFilesLoad) {
  PutSampleCareer();
  Ref<GameInfo> entry = SavedGames::_data->games[0];
  storage.PutData("0123456789ab_g1", "0123456789ab_g2");  // competition 1's record under number 2
  auto foreign = Records::Read<GameData>(DataBytes("0123456789ab_g1").value());
  foreign->gameId = "fedcba987654";
  foreign->id = 3;
  FileManager::SaveData(FilePath::Data(), "0123456789ab_g3", *foreign);  // another career's competition 3
  // File 2 fails on the number inside its record and file 3 on the career id, so a file needs both
  // to match; only competition 1 loads.
  User::LoadGame(entry);
  ASSERT_EQ(User::games.size(), 1u);
  EXPECT_EQ(User::games[0]->id, 1);

  // A team file holding team 8 does not belong to an entry for team 7: the team is refused, and
  // without it no competition loads either. Working on a copy keeps User::team itself unchanged.
  TeamData other = *User::team;
  other.id = 8;
  FileManager::SaveData(FilePath::Data(), "0123456789ab_td", other);
  User::LoadGame(entry);
  EXPECT_EQ(User::team, nullptr);
  EXPECT_TRUE(User::games.empty());

  platform::Files::Delete(FilePath::Data() + "0123456789ab_td");
  User::LoadGame(entry);
  EXPECT_EQ(User::team, nullptr);
  EXPECT_EQ(User::info, entry);
}

TEST_F(CareerTest, AVersion11CompetitionGetsDefaultAccessoriesAndIsSavedAs12) {
  PutSampleCareer();
  PutSampleGameAtVersion("1.1");
  User::LoadGame(SavedGames::_data->games[0]);
  ASSERT_TRUE(User::game1());
  for (const Ref<TeamData>& team : User::game1()->teams)
    for (const Ref<PlayerData>& player : team->players)
      EXPECT_EQ(player->accessories.size(), player->isGoalkeeper() ? 5u : 1u);
  // The upgrade is saved as part of loading, with no call to Save here.
  auto stored = StoredGame(*User::info, 1);
  EXPECT_EQ(stored->dataVersion, "1.2");
  EXPECT_EQ(stored->GetTeam(8)->players[0]->accessories.size(), 1u);
  EXPECT_EQ(stored->teams[1]->j1_name, "plain");  // kits only change from 1.0
}

TEST_F(CareerTest, AVersion10CompetitionAlsoTakesTheShippedKitsOfEveryTeamButTheUsers) {
  // Kit names that differ from the sample's "plain" show where each kit came from: team 8 must
  // take the shipped one, team 7 must keep its own.
  auto shippedUser = Team(7);
  shippedUser->j1_name = "shipped-7";
  auto shippedRival = Team(8);
  shippedRival->j1_name = "stripes";
  shippedRival->j2_c4 = "00FF00";
  ShipTeams({shippedUser, shippedRival});
  PutSampleCareer();
  PutSampleGameAtVersion("1.0");
  User::LoadGame(SavedGames::_data->games[0]);
  Ref<GameData> league = User::game1();
  EXPECT_EQ(league->GetTeam(8)->j1_name, "stripes");
  EXPECT_EQ(league->GetTeam(8)->j2_c4, "00FF00");
  EXPECT_EQ(league->GetTeam(7)->j1_name, "plain");
  // The accessory step runs for 1.0 too, so defaults arrive along with the kits.
  EXPECT_FALSE(User::team->players[0]->accessories.empty());
  EXPECT_EQ(StoredGame(*User::info, 1)->GetTeam(8)->j1_name, "stripes");
}

TEST_F(CareerTest, ARecordOfANewerVersionIsReadButNeitherUpgradedNorSaved) {
  PutSampleCareer();
  PutSampleGameAtVersion("1.3");
  // Taken after the version is rewritten, so equal bytes later show that loading left the file as
  // it was.
  auto before = DataBytes("0123456789ab_g1");
  User::LoadGame(SavedGames::_data->games[0]);
  ASSERT_TRUE(User::game1());
  EXPECT_EQ(User::game1()->dataVersion, "1.3");
  EXPECT_TRUE(User::game1()->GetTeam(8)->players[0]->accessories.empty());
  EXPECT_EQ(DataBytes("0123456789ab_g1"), before);
}

TEST_F(CareerTest, SavingTheMainCompetitionWritesTheTeamAndTheCareersEntry) {
  auto org = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  auto info = StartCareer(org, Team(7), 2);
  Ref<GameData> league = User::game1();
  league->season = 2;
  league->week = 5;
  User::team->rank = 3;
  User::team->strength = 640;
  league->Save();
  Ref<GameInfo> stored = StoredEntry(info->gameId);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->season, 2);
  EXPECT_EQ(stored->week, 5);
  EXPECT_EQ(stored->teamRank, 3);
  EXPECT_EQ(stored->teamStrength, 640);
  EXPECT_EQ(FileManager::LoadData<TeamData>(FilePath::Data(), info->gameId + "_td")->strength, 640);
  EXPECT_EQ(StoredGame(*info, 1)->week, 5);

  User::games[1]->week = 9;  // a cup's save leaves the entry alone
  User::games[1]->Save();
  EXPECT_EQ(StoredEntry(info->gameId)->week, 5);
  EXPECT_EQ(StoredGame(*info, 2)->week, 9);
}

TEST_F(CareerTest, AFailedSaveLeavesTheSavedCareerAsItWas) {
  auto org = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  auto info = StartCareer(org, Team(7));
  User::game1()->week = 6;
  // Each file fails in turn while memory holds week 6. The entry must stay at week 0, the value
  // StartCareer saved, since the list is written only after the other two have succeeded.
  for (const std::string& file : {info->gameId + "_g1", info->gameId + "_td", std::string("games")}) {
    FailNextWriteOf(file);
    EXPECT_ANY_THROW(User::game1()->Save()) << file;
    EXPECT_EQ(StoredEntry(info->gameId)->week, 0) << file;  // the list goes last
    ASSERT_TRUE(FileManager::LoadData<TeamData>(FilePath::Data(), info->gameId + "_td")) << file;
  }
}

TEST_F(CareerTest, ANewStartKeepsTheOldFilesUntilItsCompetitionsAreAllSaved) {
  auto org = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  auto info = StartCareer(org, Team(7), 3);
  for (int id : {1, 2, 3}) ASSERT_TRUE(StoredGame(*info, id));

  // The next season has a league and a cup only.
  SavedGames::OverwriteGame(*info, *org, *User::team);
  // Overwriting must not remove this file by itself: the old competition 3 stays until the new
  // season is stored.
  EXPECT_TRUE(StoredGame(*info, 3));
  User::games = {};
  for (int id : {1, 2}) MakeCompetition(id, org)->season = 2;
  User::games[0]->Initialize();
  User::games[0]->Save();
  FailNextWriteOf(info->gameId + "_g2");
  User::games[1]->Initialize();
  EXPECT_ANY_THROW(User::games[1]->Save());

  // Whatever failed, the career still loads: the new league, and the old cup until it is replaced.
  User::LoadGame(info);
  ASSERT_TRUE(User::team);
  ASSERT_TRUE(User::game1());
  EXPECT_EQ(User::game1()->season, 2);
  // Three load: the new league of season 2, the old cup whose replacement failed, and the old
  // competition 3, which is not deleted yet.
  EXPECT_EQ(User::games.size(), 3u);

  SavedGames::OverwriteGame(*info, *org, *User::team);
  User::games = {};
  for (int id : {1, 2}) MakeCompetition(id, org)->season = 2;
  for (const Ref<GameData>& game : User::games) {
    game->Initialize();
    game->Save();
  }
  EXPECT_EQ(StoredGame(*info, 2)->season, 2);
  // Now both new competitions are saved, so the file with no successor is gone and the entry has
  // no old files left to remove.
  EXPECT_FALSE(DataExists(info->gameId + "_g3"));
  EXPECT_TRUE(info->_oldFiles.empty());
}

TEST_F(CareerTest, MatchExperienceGrowsTheCompetitionAndTheStrengthByResult) {
  struct Case {
    int userGoals, rivalGoals, level, strength, expected;
  };
  // A win adds 2, a draw 1 and a loss 0, and the level then caps the result: at level 2, 749 + 2 =
  // 751 becomes 750; at level 3, 550 + 2 goes back to 550. The cap also pulls down a side already
  // above it, so 800 ends at 750 after a defeat.
  for (const Case& c : {Case{1, 0, 1, 500, 502}, Case{1, 1, 1, 500, 501}, Case{0, 1, 1, 500, 500},
                        Case{2, 0, 2, 749, 750}, Case{2, 0, 3, 550, 550}, Case{0, 2, 2, 800, 750}}) {
    StartAfresh();
    auto org = Org(1, OrgType::League, TeamType::Club, c.level, "EN");
    StartCareer(org, Team(7, TeamType::Club, c.strength));
    auto match = std::make_shared<MatchData>();
    // The user plays as the second side, so his goals go to stats2; 101 is the rival that
    // MakeCompetition gave competition 1.
    match->team1Id = 101;
    match->team2Id = 7;
    match->Reset();
    for (int i = 0; i < c.userGoals; ++i) match->stats2->AddGoal(*Player(1, FieldPos::CF, 0), 10, GoalAction::None);
    for (int i = 0; i < c.rivalGoals; ++i) match->stats1->AddGoal(*Player(2, FieldPos::CF, 0), 10, GoalAction::None);
    match->game = User::game1().get();
    int before = User::game1()->xp.value();
    User::AddMatchXP(*match, 44);
    EXPECT_EQ(User::team->strength, c.expected) << c.userGoals << "-" << c.rivalGoals << " level " << c.level;
    EXPECT_EQ(User::game1()->xp.value(), before + 44);
  }
}

TEST_F(CareerTest, AQuickGameHasNoCareerAndSavesNothing) {
  auto team = Team(7);
  User::LoadQuickGame(team);
  EXPECT_TRUE(User::isQuickGame);
  EXPECT_EQ(User::info, nullptr);
  EXPECT_EQ(User::team, team);
  User::SaveTeamData();
  // Just the list of careers is there; a team file would mean that SaveTeamData had written
  // without a career.
  EXPECT_TRUE(platform::Files::List(FilePath::Data()) == std::vector<std::string>{"games"});
}

TEST_F(CareerTest, ANewCompetitionStartsEmptyAndGivesItsPlayersTheirEntries) {
  auto org = Org(4, OrgType::League, TeamType::Club, 1, "EN");
  auto user = Team(7);
  user->players = {Player(1, FieldPos::GK, 10), Player(2, FieldPos::CB, 20)};
  // Set before the competition is created, which takes its gameId from here.
  User::info = SavedGames::NewGame(*org, *user);
  User::team = user;
  Ref<GameData> game = Competition::CreateGameData(2, org, {user, Team(8)});
  EXPECT_EQ(game->dataVersion, "1.2");
  EXPECT_EQ(game->gameId, User::info->gameId);
  EXPECT_EQ(game->id, 2);
  EXPECT_EQ(game->season, 0);
  EXPECT_EQ(game->phase, Phase::None);
  EXPECT_FALSE(game->isCompleted || game->isEliminated || game->createGroups);
  EXPECT_EQ(game->xp.value(), 0);
  EXPECT_TRUE(game->matches.empty());
  EXPECT_EQ(User::games, List<Ref<GameData>>{game});
  for (const Ref<PlayerData>& p : user->players) {
    ASSERT_EQ(p->stats.size(), 1u);
    EXPECT_EQ(p->stats[0]->orgId, 4);
  }
}

TEST_F(CareerTest, PlayerAttributesFollowTheTeamStrength) {
  auto team = Team(7, TeamType::Club, 600);  // 600 × 50 / 1000 = 30
  // Players 0 to 9 cost 100 and players 10 to 19 cost 10, so price must split the side into
  // ratings of 80 to 87 and 72 to 79.
  for (int i = 0; i < 20; ++i) team->players.push_back(Player(i, i % 2 ? FieldPos::CM : FieldPos::LB, i < 10 ? 100 : 10));
  // Player() sets no rating, so this player alone has one to lose. With false it is kept at 99;
  // with true it is worked out anew and, at price 10, falls below 80.
  team->players[19]->ovr = 99;
  Competition::DefinePlayerAttributes(*team, false);
  for (int i = 0; i < 19; ++i) {
    const PlayerData& p = *team->players[i];
    if (p.price == 100) EXPECT_TRUE(p.ovr >= 80 && p.ovr < 88) << p.ovr;
    else EXPECT_TRUE(p.ovr >= 72 && p.ovr < 80) << p.ovr;
    EXPECT_GT(p.attributes->passing, 0);
  }
  EXPECT_EQ(team->players[19]->ovr, 99);
  Competition::DefinePlayerAttributes(*team, true);
  EXPECT_LT(team->players[19]->ovr, 80);
}

TEST_F(CareerTest, AccessoriesReadFromACareerAreBroughtIntoRange) {
  auto org = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  auto user = Team(7);
  user->players = {Player(1, FieldPos::CM, 10)};
  auto info = StartCareer(org, user);
  TeamData stored = *user;
  auto sleeves = std::make_shared<PlayerAccessory>(AccessoryType::Sleeves, true, platform::Color::White(), 1, 99, 0);
  auto unknown = std::make_shared<PlayerAccessory>(AccessoryType::Boots, true, platform::Color::White(), 0, 0, 0);
  unknown->type = static_cast<AccessoryType>(42);
  auto noKit = std::make_shared<PlayerAccessory>(AccessoryType::Gloves, true, platform::Color::White(), 7, 0, 0);
  // Copying the team copies only the references to its players, so the player is copied too;
  // otherwise the bad items would also appear in the career in memory.
  stored.players = {std::make_shared<PlayerData>(*user->players[0])};
  stored.players[0]->accessories = {sleeves, unknown, noKit};
  FileManager::SaveData(FilePath::Data(), info->gameId + "_td", stored);
  User::LoadGame(info);
  ASSERT_TRUE(User::team);
  const auto& items = User::team->players[0]->accessories;
  // Only a kind out of range is corrected, 99 becoming 2. The unknown type 42 and the 7 given
  // before the kind each cost the player the whole item.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->type, AccessoryType::Sleeves);
  EXPECT_EQ(items[0]->kind, 2);
}

}  // namespace
