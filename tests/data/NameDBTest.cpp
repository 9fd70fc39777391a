/*
 * Drives NameDB through its startup merge of a shipped names table and through its static lookup
 * calls. The fixture lays out a storage root and a content folder, so Initialize meets real files:
 * a stored database, an older list, a damaged file or a newer one. Results are checked by loading
 * the stored file again or by looking at the shared NameDB::_data. That static outlives a single
 * test, so the lookup test installs a fresh object before it adds entries.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/NameDB.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "platform/Files.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "platform/Content.h"
#include "platform/DateTime.h"
#include "support/TestStorage.h"

namespace {

// A storage root, and a content folder whose shipped names table is the sample one (player 71).
class NameDBTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(content.path() / "resources/Data");
    std::filesystem::copy_file(TestStorage::Sample("ndb.bytes"), content / "resources/Data/ndb.bytes");
    platform::Content::SetRoot(content.str());
  }

  // Builds an unpadded day.month.year text, such as 5.3.2031, relative to today, so the
  // expectations do not expire with the calendar.
  static std::string Day(int offset) {
    platform::DateTime d = platform::DateTime::Today().AddDays(offset);
    return std::to_string(d.day()) + "." + std::to_string(d.month()) + "." + std::to_string(d.year());
  }
  // Loads from disk on every call, so the assertions see what was saved and not the copy held in
  // NameDB::_data.
  static Ref<NameDB> Stored() { return FileManager::LoadData<NameDB>(FilePath::Data(), "namedb.txt"); }
  static bool Has(const NameDB& db, int id, DataType type) {
    for (auto& n : db.names)
      if (n->id == id && n->type == type) return true;
    return false;
  }

  TestStorage storage;
  TempDir content;
};

TEST_F(NameDBTest, FirstRunBeforeTheDayMergesTheShippedNames) {
  NameDB::Initialize(Day(1));
  auto db = Stored();
  ASSERT_TRUE(db);
  EXPECT_EQ(db->dataVersion, "1.7");
  ASSERT_EQ(db->names.size(), 1u);
  EXPECT_EQ(db->names[0]->name, "Ben Ardley");
}

TEST_F(NameDBTest, OnOrAfterTheDayOrWithABadDateNothingIsMergedAndLaterRunsNeverMerge) {
  // Day(0) is the boundary: on the day itself the merge is already off. The last date lies far
  // ahead but has month 13, so it shows that a bad date counts as no merge.
  for (const std::string& date : {Day(0), Day(-1), std::string("31.13.2040")}) {
    // Without this removal the second and third dates would meet the file saved by the first and
    // test nothing new.
    std::filesystem::remove(FilePath::Data() + "namedb.txt");
    NameDB::Initialize(date);
    EXPECT_EQ(Stored()->dataVersion, "1.7");
    EXPECT_TRUE(Stored()->names.empty()) << date;
  }
  // The file left by the loop is already at 1.7, so even a date 30 days ahead adds nothing.
  NameDB::Initialize(Day(30));
  EXPECT_TRUE(Stored()->names.empty());
}

TEST_F(NameDBTest, AnOlderBareListIsConvertedAndTheUsersNamesWin) {
  storage.PutData("namedb-bare-list", "namedb.txt");
  NameDB::Initialize(Day(1));
  auto db = Stored();
  ASSERT_TRUE(db);
  EXPECT_EQ(db->dataVersion, "1.7");
  EXPECT_EQ(db->names.size(), 4u);  // three of the user's, then the shipped one
  EXPECT_TRUE(Has(*db, 71, DataType::Player));

  auto renamed = std::make_shared<NameData>();
  renamed->id = 71;
  renamed->type = DataType::Player;
  renamed->name = "My Own Name";
  NameDB older;
  older.dataVersion = "1.6";
  // The user's entry has the same id and type as the shipped one, 71 and Player, so the merge must
  // leave one entry and keep the user's text.
  older.names = {renamed};
  FileManager::SaveData(FilePath::Data(), "namedb.txt", older);
  NameDB::Initialize(Day(1));
  ASSERT_EQ(Stored()->names.size(), 1u);
  EXPECT_EQ(Stored()->names[0]->name, "My Own Name");
}

TEST_F(NameDBTest, AnUnreadableFileIsKeptAsideAndANewerOneIsLeftAlone) {
  storage.dir.Write("root/Data/namedb.txt", "damaged");
  NameDB::Initialize(Day(1));
  EXPECT_EQ(Stored()->names.size(), 1u);
  EXPECT_TRUE(platform::Files::Exists(FilePath::Data() + "namedb.txt.damaged-1"));

  NameDB newer;
  newer.dataVersion = "1.8";
  FileManager::SaveData(FilePath::Data(), "namedb.txt", newer);
  // Comparing raw bytes also catches a rewrite that would load as equal values.
  auto before = platform::Files::ReadAll(FilePath::Data() + "namedb.txt");
  NameDB::Initialize(Day(1));
  EXPECT_EQ(NameDB::_data->dataVersion, "1.8");
  EXPECT_TRUE(NameDB::_data->names.empty());
  EXPECT_EQ(platform::Files::ReadAll(FilePath::Data() + "namedb.txt"), before);
}

TEST_F(NameDBTest, EntriesAreFoundByIdAndDataTypeTheFirstOfTwoWinning) {
  NameDB::_data = std::make_shared<NameDB>();
  auto entry = [](int id, DataType type, const char* name) {
    auto n = std::make_shared<NameData>();
    n->id = id;
    n->type = type;
    n->name = name;
    return n;
  };
  NameDB::Add({entry(7, DataType::Team, "Team Seven"), entry(7, DataType::Player, "Player Seven"),
               entry(7, DataType::Team, "Second Entry")});
  TeamData team;
  team.id = 7;
  PlayerData player;
  player.id = 7;
  OrgData org;
  org.id = 7;
  EXPECT_EQ(NameDB::GetName(team), "Team Seven");
  EXPECT_EQ(NameDB::GetName(player), "Player Seven");
  EXPECT_FALSE(NameDB::Find(org));

  // Three entries plus a new one for the org make 4; renaming the player changes its entry in
  // place and adds none.
  NameDB::SetName(org, "Org Seven");
  NameDB::SetName(player, "Renamed");
  EXPECT_EQ(NameDB::_data->names.size(), 4u);
  EXPECT_EQ(NameDB::GetName(player), "Renamed");
  // Removal takes out the first match, which uncovers the second Team entry with id 7.
  NameDB::RemoveName(team);
  EXPECT_EQ(NameDB::GetName(team), "Second Entry");
  NameDB::Add({entry(7, DataType::Org, "Shipped")});
  EXPECT_EQ(NameDB::GetName(org), "Org Seven");
}

}  // namespace
