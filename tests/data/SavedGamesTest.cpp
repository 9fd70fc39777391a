/*
 * Checks the list of saved careers: which ids are accepted, how the list is loaded, searched and
 * shortened, and what is left when its file is missing, damaged or cannot be written. The tests
 * act through SavedGames, whose list is static, and then read the "games" file back on their own,
 * so memory and disk are compared separately. A test that plants a list file calls Initialize
 * afterwards to make SavedGames read it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/CareerFixture.h"
#include "data/SavedGames.h"

namespace fs = std::filesystem;

namespace {

class SavedGamesTest : public CareerFixture {
 protected:
  // Reads the file anew on each call, so a check on the result proves what was saved, not what
  // SavedGames holds in memory.
  static Ref<GameInfoList> Stored() { return FileManager::LoadData<GameInfoList>(FilePath::Data(), "games"); }
  static Ref<GameInfo> Entry(const std::string& gameId, int orgId = 1, int teamId = 1) {
    auto game = std::make_shared<GameInfo>();
    game->gameId = gameId;
    game->orgId = orgId;
    game->teamId = teamId;
    return game;
  }
};

TEST_F(SavedGamesTest, CareerIdsAreTwelveLowerCaseHexDigitsAndDiffer) {
  std::set<std::string> ids;
  for (int i = 0; i < 200; ++i) {
    std::string id = SavedGames::GenerateGameId();
    EXPECT_TRUE(SavedGames::IsValidGameId(id)) << id;
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 200u);
  auto org = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  // The same team in the same league twice still makes two careers, each with its own id.
  auto a = SavedGames::NewGame(*org, *Team(7)), b = SavedGames::NewGame(*org, *Team(7));
  EXPECT_NE(a->gameId, b->gameId);
  EXPECT_EQ(SavedGames::_data->games.size(), 2u);
  EXPECT_EQ(a->teamId, 7);
}

TEST_F(SavedGamesTest, OnlyCareerIdsGoIntoFileNames) {
  // Eleven and thirteen digits miss the length by one. The strings with capitals, a final slash, a
  // blank or a g have twelve characters, so only the character rule can refuse them.
  for (const char* bad : {"", "0123456789a", "0123456789abc", "0123456789AB", "../../../../x", "0123456789a/",
                          "01234567 9ab", "0123456789ag"})
    EXPECT_FALSE(SavedGames::IsValidGameId(bad)) << bad;
  EXPECT_TRUE(SavedGames::IsValidGameId("0123456789ab"));

  GameInfoList list;
  list.uid = "device";
  // Only the first entry survives the load: the others are a path, a null and an id in capitals.
  list.games = {Entry("0123456789ab"), Entry("../Profiles/profile_7"), nullptr, Entry("FEDCBA987654")};
  FileManager::SaveData(FilePath::Data(), "games", list);
  SavedGames::Initialize();
  ASSERT_EQ(SavedGames::_data->games.size(), 1u);
  EXPECT_EQ(SavedGames::_data->games[0]->gameId, "0123456789ab");

  // Entries made in memory with such an id touch no file either.
  storage.dir.Write("root/Profiles/profile_7_td", "keep");
  User::LoadGame(Entry("../Profiles/profile_7"));
  EXPECT_EQ(User::team, nullptr);
  SavedGames::DeleteGame(Entry("../Profiles/profile_7"), false);
  // The id plus "_td" spells the path of this file, which would be gone if the id had been used.
  EXPECT_TRUE(fs::exists(FilePath::Profiles() + "profile_7_td"));
}

TEST_F(SavedGamesTest, AMissingListIsMadeForThisDeviceAndSaved) {
  ASSERT_TRUE(Stored());
  EXPECT_TRUE(Stored()->games.empty());
  EXPECT_EQ(Stored()->uid, SavedGames::_data->uid);
}

TEST_F(SavedGamesTest, AnUnreadableListIsKeptAsideBeforeANewOneIsWritten) {
  storage.dir.Write("root/Data/games", "not a record file");
  SavedGames::Initialize();
  EXPECT_TRUE(SavedGames::_data->games.empty());
  ASSERT_TRUE(Stored());
  auto kept = platform::Files::ReadAll(FilePath::Data() + "games.damaged-1");
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::string(kept->begin(), kept->end()), "not a record file");
}

TEST_F(SavedGamesTest, AnUnreadableListThatCannotBeKeptAsideIsNotOverwritten) {
  storage.dir.Write("root/Data/games", "not a record file");
  // Takes each aside name from 1 to 999, which leaves none free for the damaged list.
  for (int n = 1; n < 1000; ++n) storage.dir.Write("root/Data/games.damaged-" + std::to_string(n), "");
  SavedGames::Initialize();
  EXPECT_TRUE(SavedGames::_data->games.empty());
  auto bytes = platform::Files::ReadAll(FilePath::Data() + "games");
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "not a record file");
}

TEST_F(SavedGamesTest, FindGameMatchesClubLeaguesByCountryAndOthersByOrganisationAndTeam) {
  auto en1 = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  auto en2 = Org(2, OrgType::League, TeamType::Club, 2, "EN");
  auto es1 = Org(3, OrgType::League, TeamType::Club, 1, "ES");
  auto europe = Org(4, OrgType::League, TeamType::National, 1, "NN");
  auto world = Org(5, OrgType::Tournament, TeamType::National, 1, "NN");
  ShipOrgs({en1, en2, es1, europe, world});
  auto english = SavedGames::NewGame(*en2, *Team(7));
  auto national = SavedGames::NewGame(*europe, *Team(50, TeamType::National));
  SavedGames::NewGame(*world, *Team(51, TeamType::National));

  // Team 99 in league 1 finds the career of team 7 in league 2: for club leagues the country EN is
  // enough.
  EXPECT_EQ(SavedGames::FindGame(*en1, *Team(99)), english);
  EXPECT_EQ(SavedGames::FindGame(*es1, *Team(7)), nullptr);
  EXPECT_EQ(SavedGames::FindGame(*europe, *Team(50)), national);
  EXPECT_EQ(SavedGames::FindGame(*europe, *Team(51)), nullptr);
  EXPECT_EQ(SavedGames::GetGameCount(TeamType::National), 2);
  EXPECT_EQ(SavedGames::GetGames(TeamType::Club), List<Ref<GameInfo>>{english});
}

TEST_F(SavedGamesTest, DeleteGameRemovesEveryFileThatExistsAndTheEntry) {
  auto org = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  ShipOrgs({org});
  auto kept = StartCareer(org, Team(8));
  // The 2 gives this career a "_g2" but no "_g3", so the files to delete end there.
  auto gone = StartCareer(org, Team(7), 2);
  ASSERT_TRUE(DataExists(gone->gameId + "_g2"));
  ASSERT_FALSE(DataExists(gone->gameId + "_g3"));

  SavedGames::DeleteGame(gone, true);
  for (const char* suffix : {"_td", "_g1", "_g2"}) EXPECT_FALSE(DataExists(gone->gameId + suffix)) << suffix;
  EXPECT_TRUE(DataExists(kept->gameId + "_g1"));
  ASSERT_EQ(Stored()->games.size(), 1u);
  EXPECT_EQ(Stored()->games[0]->gameId, kept->gameId);
}

TEST_F(SavedGamesTest, ACareerWhoseRemovalCannotBeSavedKeepsItsFilesAndEntry) {
  auto org = Org(1, OrgType::League, TeamType::Club, 1, "EN");
  auto info = StartCareer(org, Team(7));
  // The shortened list has to be saved before the files go. In the other order a failed save would
  // leave an entry whose files are gone.
  FailNextWriteOf("games");
  EXPECT_ANY_THROW(SavedGames::DeleteGame(info, true));
  EXPECT_EQ(SavedGames::_data->games.size(), 1u);
  EXPECT_EQ(Stored()->games.size(), 1u);
  EXPECT_TRUE(DataExists(info->gameId + "_g1"));
  EXPECT_TRUE(DataExists(info->gameId + "_td"));
}

}  // namespace
