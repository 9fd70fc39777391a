/*
 * Runs the converter over JSON exports and reads the binary lists back through Records, so that
 * writing and reading are tested together. The fixture points the converter's save path and the
 * game's content root at one temporary folder, because the names table is built from the players
 * already converted there. One test makes the full run and samples values from the lists; the
 * other feeds broken exports to single steps and compares the message of the thrown error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "data/DBConverter.h"
#include "data/NameDB.h"
#include "data/OrgDataList.h"
#include "data/TeamDataList.h"
#include "data/players/PlayerDataList.h"
#include "foundation/Records.h"
#include "platform/Content.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

// The environment variable wins over the path built into the test. An empty name gives the folder
// with its closing slash, needed because file names are appended to it.
std::string Fixture(const std::string& name) {
  const char* data = std::getenv("TOUCHLINE_TEST_DATA");
  return std::string(data ? data : TOUCHLINE_TEST_DATA) + "/converter/" + name;
}

// Null when the file cannot be read, so callers assert the result before they look inside.
template <class T>
Ref<T> Written(const std::string& path) {
  auto bytes = platform::Files::ReadAll(path);
  return bytes ? Records::Read<T>(*bytes) : nullptr;
}

// Converts the fixture into a content folder of its own, as the game's resources are.
class DBConverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(content.path() / "resources/Data");
    platform::Content::SetRoot(content.str());
    converter.dataLoadPath = Fixture("");
    converter.dataSavePath = content / "resources/Data/";
    converter.log = [this](const std::string& line) { lines.push_back(line); };
  }

  // Catches runtime_error alone; another exception type escapes and fails the test. The fallback
  // text matches no expected message, so a step that wrongly succeeds fails its check.
  std::string Message(const std::function<void()>& step) {
    try {
      step();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "no error";
  }

  TempDir content;
  DBConverter converter;
  std::vector<std::string> lines;
};

TEST_F(DBConverterTest, TheExportsBecomeTheShippedListsAndTheNamesTable) {
  converter.Run();
  // The names come last because they are taken from the player list written just before.
  EXPECT_EQ(lines, (std::vector<std::string>{"Orgs Converted [2]", "Teams Converted [4]", "Players Converted [5]",
                                             "Ndb Converted [2]"}));
  auto orgs = Written<OrgDataList>(converter.dataSavePath + "orgs.bytes");
  ASSERT_TRUE(orgs);
  EXPECT_EQ(orgs->orgs[1]->code, "WOML");
  auto teams = Written<TeamDataList>(converter.dataSavePath + "teams.bytes");
  ASSERT_TRUE(teams);
  EXPECT_EQ(teams->teams[1]->j1_name, "stripes");
  auto players = Written<PlayerDataList>(converter.dataSavePath + "players.bytes");
  ASSERT_TRUE(players);
  const PlayerData& ben = *players->players[0];
  EXPECT_EQ(ben.attributes->passing, 80);
  EXPECT_EQ(ben.mainPos, MainPos::MF);
  ASSERT_EQ(ben.accessories.size(), 1u);
  EXPECT_FLOAT_EQ(ben.accessories[0]->color.g, 0.5f);

  // Not the German player, nor the players of a German club or national team.
  auto names = Written<NameDB>(converter.dataSavePath + "ndb.bytes");
  ASSERT_TRUE(names);
  EXPECT_EQ(names->dataVersion, "1.7");
  ASSERT_EQ(names->names.size(), 2u);
  EXPECT_EQ(names->names[0]->id, 71);
  EXPECT_EQ(names->names[0]->name, "Ben Ardley");
  EXPECT_EQ(names->names[1]->id, 75);
  EXPECT_EQ(names->names[1]->type, DataType::Player);
}

TEST_F(DBConverterTest, BadExportsStopWithAMessageNamingTheFile) {
  TempDir exports;
  converter.dataLoadPath = exports / "";
  EXPECT_EQ(Message([&] { converter.ConvertOrgs(); }), exports / "orgs.json: no such file");
  exports.Write("orgs.json", R"({"list": [{"id": 1}, )");
  EXPECT_EQ(Message([&] { converter.ConvertOrgs(); }), exports / "orgs.json: not JSON text");
  exports.Write("teams.json", R"({"list": [{"id": 1, "strength": "strong"}]})");
  EXPECT_EQ(Message([&] { converter.ConvertTeams(); }),
            exports / "teams.json: list[0].strength: expected a whole number within 32 bits");
  // One null entry rejects the entire list, so the good entry before it is not written either.
  exports.Write("players.json", R"({"list": [{"id": 1}, null]})");
  EXPECT_EQ(Message([&] { converter.ConvertPlayers(); }), exports / "players.json: list[1] is null");
  EXPECT_FALSE(platform::Files::Exists(converter.dataSavePath + "players.bytes"));

  // No player list has been written in this test, so the names step has nothing to read.
  EXPECT_NE(Message([&] { converter.ConvertNames(); }).find("ships no Data/players"), std::string::npos);
  // Good exports again, so that the missing save folder is what fails; the converter does not
  // create it.
  converter.dataLoadPath = Fixture("");
  converter.dataSavePath = exports / "missing/folder/";
  EXPECT_NE(Message([&] { converter.ConvertOrgs(); }).find(exports / "missing/folder/orgs.bytes: not written"),
            std::string::npos);
}

}  // namespace
