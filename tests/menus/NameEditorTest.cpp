/*
 * Checks how typed names and squad numbers are cleaned, and how names are saved, read back and
 * merged from a names file. The first tests call NameEditor's static text functions without any
 * fixture. NamesTest takes the first team and the first player of the game's records and works on
 * the names held in the static NameDB::_data. Setting that pointer to null stands for a new run,
 * so a name found afterwards must have come from a file. NamesImport::Import answers with an empty
 * text when it has merged a file and with an error text when it has refused it.
 */
#include "menus/NameEditor.h"

#include <gtest/gtest.h>

#include "data/NameDB.h"
#include "data/NamesImport.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/Records.h"
#include "platform/Files.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

namespace {

TEST(NameEditorText, TypedNamesAreTrimmedCollapsedCapitalisedAndBounded) {
  // Only the first letter of a word is raised; the others keep their case, as in "AbC DEF". The
  // two long rows fix the bound at 32 characters: 10 + 1 + 10 + 1 + 10 = 32 fits exactly, while in
  // the last row the 32nd character is a blank, which must not stay at the end, so 31 remain.
  struct Case {
    const char* typed;
    std::string stored;
  } cases[] = {
      {"  real   madrid  ", "Real Madrid"},
      {"abC dEF", "AbC DEF"},
      {"a b", "A B"},
      {"x", "X"},
      {"ab", "Ab"},
      {"\tnew\ttown  rovers ", "New Town Rovers"},
      {"", ""},
      {"aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd", "Aaaaaaaaaa Bbbbbbbbbb Cccccccccc"},
      {"aaaaaaaaaa bbbbbbbbbb ccccccccc dddddddddd", "Aaaaaaaaaa Bbbbbbbbbb Ccccccccc"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameEditor::TextToName(c.typed, DataType::Team), c.stored) << c.typed;
  // One unbroken word, so the bound can't depend on finding a blank to cut at.
  EXPECT_LE(NameEditor::TextToName(std::string(500, 'q'), DataType::Player).size(), NameEditor::kMaxNameLength);
}

// Blanks don't count towards the two: " X " is three characters long but has one letter, while "A
// B" has two.
TEST(NameEditorText, ANameNeedsTwoCharactersBesidesBlanks) {
  EXPECT_FALSE(NameEditor::IsValidName("X"));
  EXPECT_FALSE(NameEditor::IsValidName(""));
  EXPECT_FALSE(NameEditor::IsValidName(" X "));
  EXPECT_TRUE(NameEditor::IsValidName("Ab"));
  EXPECT_TRUE(NameEditor::IsValidName("A B"));
}

TEST(NameEditorText, SquadNumbersAreKeptBetweenOneAndNinetyNine) {
  struct Case {
    const char* typed;
    int number;
  } cases[] = {{"0", 1},  {"150", 99}, {"-5", 1},  {"7", 7},   {" 23 ", 23},
               {"abc", 14}, {"", 14},  {"9x", 14}, {"99999999999999999999", 99}, {"1", 1}, {"2", 2}};
  // The 14 is the number to fall back on when the text isn't a number. "9x" falls back too and
  // isn't read as 9, while twenty nines, too large for a 64-bit integer, still count as a number
  // and are held at 99.
  for (const Case& c : cases) EXPECT_EQ(NameEditor::ParseSquadNum(c.typed, 14), c.number) << c.typed;
}

// Names edited, saved and read back by a new run; the shipped records of the game's database.
class NamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerData::Initialize();
    NameDB::_data = nullptr;
    // Both this flag and NameDB::_data are static and would otherwise carry over from the test
    // before.
    NameEditor::isDataChanged = false;
    team = TeamData::GetTeams().at(0);
    player = PlayerData::GetPlayers().at(0);
  }
  // A missing file reads as no bytes, so the result can be compared without checking for it.
  std::vector<std::uint8_t> File() const { return platform::Files::ReadAll(FilePath::Data() + NameDB::kFileName).value_or(std::vector<std::uint8_t>{}); }
  // Import takes two layouts, a bare list of names or a whole NameDB with its version, and this
  // writes either one.
  static std::vector<std::uint8_t> NamesFile(const List<Ref<NameData>>& names, bool bare) {
    if (bare) return Records::Write(names);
    NameDB db;
    db.dataVersion = "1.7";
    db.names = names;
    return Records::Write(db);
  }
  static Ref<NameData> Entry(std::int32_t id, DataType type, std::string name) {
    auto n = std::make_shared<NameData>();
    n->id = id;
    n->type = type;
    n->name = std::move(name);
    return n;
  }

  TestEngine engine{0.1, true};
  TestStorage storage;
  Ref<TeamData> team;
  Ref<PlayerData> player;
};

TEST_F(NamesTest, ARenameIsSavedAndReadAgainByTheNextRun) {
  team->SetName("Harbour City");
  player->SetName("Tom Quill");
  // Set by hand so that the check after Save can see it cleared.
  NameEditor::isDataChanged = true;
  NameEditor::Save();
  EXPECT_FALSE(NameEditor::isDataChanged);
  NameDB::_data = nullptr;
  NameDB::Initialize("1.1.2000");
  Ref<TeamData> again = TeamData::GetTeam(team->id);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->name(), "Harbour City");
  EXPECT_EQ(PlayerData::GetPlayers(*again).empty() ? "" : NameDB::GetName(*player), "Tom Quill");
}

TEST_F(NamesTest, ANamesFileEitherFormIsMergedAndTheUsersNamesWin) {
  for (bool bare : {false, true}) {
    // Drops what the pass before merged; otherwise "Sam Reed" would already be there and the
    // second layout would prove nothing.
    NameDB::_data = nullptr;
    team->SetName("Mine United");
    auto bytes = NamesFile({Entry(team->id, DataType::Team, "Theirs United"),
                            Entry(player->id, DataType::Player, "Sam Reed")}, bare);
    EXPECT_EQ(NamesImport::Import(bytes), "") << bare;
    EXPECT_EQ(NameDB::GetName(*team), "Mine United") << bare;
    EXPECT_EQ(NameDB::GetName(*player), "Sam Reed") << bare;
    auto stored = FileManager::LoadData<NameDB>(FilePath::Data(), NameDB::kFileName);
    ASSERT_TRUE(stored);
    // The user's team name and the imported player's name: the refused "Theirs United" must not be
    // added as a second entry for the team.
    EXPECT_EQ(stored->names.size(), 2u);
  }
}

// A file with any bad entry is refused whole: the names in memory and the file stay as they were.
TEST_F(NamesTest, ADamagedOrUncheckedNamesFileChangesNothing) {
  team->SetName("Kept Town");
  NameEditor::isDataChanged = true;
  NameEditor::Save();
  auto before = File();
  Ref<OrgData> org = OrgData::GetOrgs().at(0);
  // The "unknown id" and "unknown type" files put a good entry before the bad one, so an import
  // that stored entries while still checking would leave two names in memory and fail the count of
  // one below. The long name is a single character over the limit.
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* what;
  } cases[] = {
      {{'n', 'o', 't', ' ', 'a', ' ', 'f', 'i', 'l', 'e'}, "text"},
      {{}, "empty"},
      {NamesFile({Entry(player->id, DataType::Player, "Good Name"), Entry(999999, DataType::Team, "Nobody FC")}, false),
       "unknown id"},
      {NamesFile({Entry(org->id, DataType::Org, "Good League"), Entry(player->id, DataType::None, "Odd")}, true),
       "unknown type"},
      {NamesFile({Entry(player->id, DataType::Player, std::string(NamesImport::kMaxNameLength + 1, 'n'))}, false),
       "long name"},
      {NamesFile({Entry(player->id, DataType::Player, "X")}, false), "short name"},
      {NamesFile({Entry(player->id, DataType::Player, "Bad\nLine")}, false), "control character"},
  };
  // The cases share one state without a reset, which holds because none of them may change it.
  for (const Case& c : cases) {
    EXPECT_EQ(NamesImport::Import(c.bytes), NamesImport::kCorruptText) << c.what;
    EXPECT_EQ(NameDB::_data->names.size(), 1u) << c.what;
    EXPECT_EQ(NameDB::GetName(*player), "") << c.what;
    EXPECT_EQ(File(), before) << c.what;
  }
}

}  // namespace
