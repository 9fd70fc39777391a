// The committed shipped database: a fresh run of the generator reproduces it byte for byte, the
// game and the independent record reader both read it, and no famous real name is in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "../../../tools/worldgen/WorldBuilder.h"
#include "../../../tools/worldgen/WorldChecks.h"
#include "../../../tools/worldgen/WorldgenApp.h"
#include "data/DBConverter.h"
#include "data/NameDB.h"
#include "data/OrgData.h"
#include "data/RegionInfo.h"
#include "data/TeamData.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "foundation/JsonConverter.h"
#include "foundation/RecordTestSupport.h"
#include "foundation/ResourcesManager.h"
#include "platform/Content.h"
#include "platform/Json.h"
#include "support/RunLength.h"
#include "support/TestStorage.h"

namespace fs = std::filesystem;

namespace {

// The folders compared with a fresh run, relative both to the output folder and to the content
// root. Output written to a folder that isn't listed here is not compared.
const char* kGenerated[] = {"database", "resources/Data", "resources/Logos", "resources/Flags", "resources/Numbers"};

// Maps each file name to its bytes, without going into subfolders. A folder that can't be opened
// gives an empty map instead of an exception, because the error goes into ec; callers have to
// check for emptiness where it matters.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    // Binary mode keeps line endings as they are on disk, without which a byte comparison would
    // mean little on Windows.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// Reads a file below the content root. A missing file gives an empty string, not an error, so the
// tests assert on the parsed or raw result before relying on it.
std::string Committed(const std::string& relative) {
  std::ifstream in(fs::path(platform::Content::root()) / relative, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(WorldOutputTest, AFreshRunReproducesTheCommittedFilesByteForByte) {
  TempDir out;
  std::ostringstream log, errors;
  ASSERT_EQ(WorldgenApp::Run({"--out", out.str()}, log, errors), 0) << errors.str();
  for (const char* folder : kGenerated) {
    SCOPED_TRACE(folder);
    auto fresh = Files(out.path() / folder);
    auto committed = Files(fs::path(platform::Content::root()) / folder);
    // Without this, a folder that the generator failed to write would pass the loop below without
    // a single comparison.
    ASSERT_FALSE(fresh.empty());
    // The loop walks over the fresh files alone, so a committed file that the generator no longer
    // makes shows up just in this count.
    EXPECT_EQ(fresh.size(), committed.size());
    for (const auto& [name, bytes] : fresh) {
      auto it = committed.find(name);
      ASSERT_NE(it, committed.end()) << name << " is not committed";
      // Compares inside EXPECT_TRUE so that a difference prints the file name and not the full
      // contents of both files.
      EXPECT_TRUE(it->second == bytes) << name << " differs from the committed file";
    }
  }
}

// The lists as committed, read back: the rules hold for what ships, not only for what the
// generator holds in memory.
TEST(WorldOutputTest, TheCommittedListsKeepEveryRule) {
  World world;
  auto orgs = JsonConverter::ConvertDataList<OrgData>(Committed("database/orgs.json"));
  auto teams = JsonConverter::ConvertDataList<TeamData>(Committed("database/teams.json"));
  auto players = JsonConverter::ConvertDataList<PlayerData>(Committed("database/players.json"));
  // A list that can't be converted comes back empty-handed, and the next line dereferences all
  // three.
  ASSERT_TRUE(orgs && teams && players);
  world.orgs = *orgs, world.teams = *teams, world.players = *players;
  // Each violation becomes a failure of its own, so one run shows everything that is wrong with
  // the lists.
  for (const auto& violation : WorldChecks::Run(world)) ADD_FAILURE() << violation.Message();
}

// The exit codes tell the outcomes apart: 0 for success and 2 for bad arguments, here a missing
// --out and an unknown option. A broken rule gives 1, as the next test shows.
TEST(WorldOutputTest, TheCommittedOrganisationIdsAreKeptAndBadArgumentsAreRefused) {
  std::ostringstream log, errors;
  EXPECT_EQ(WorldgenApp::Run({"--out", platform::Content::root(), "--check"}, log, errors), 0) << errors.str();
  EXPECT_EQ(WorldgenApp::Run({"--check"}, log, errors), 2);
  EXPECT_EQ(WorldgenApp::Run({"--out", platform::Content::root(), "--fast"}, log, errors), 2);
}

// A build whose organisation ids differ from those written before names the rule and the
// organisation, and writes nothing.
TEST(WorldOutputTest, ABrokenRuleStopsTheRunBeforeAnythingIsWritten) {
  TempDir out;
  // Plays the part of an earlier run's output: ENL1 had id 5 there, while the build gives it id 1,
  // as the expected message shows.
  out.Write("database/orgs.json", R"({"list": [{"code": "ENL1", "id": 5}]})");
  std::ostringstream log, errors;
  EXPECT_EQ(WorldgenApp::Run({"--out", out.str()}, log, errors), 1);
  EXPECT_NE(errors.str().find("rule stable-org-ids: org 1 \"England First Division\" (ENL1)"), std::string::npos)
      << errors.str();
  // The output folder already holds the database written above, so the absence of resources is
  // what proves that the run stopped in time.
  EXPECT_FALSE(fs::exists(out.path() / "resources"));
}

TEST(WorldOutputTest, TheGameReadsTheShippedResources) {
  auto orgs = OrgData::GetOrgs();
  auto teams = TeamData::GetTeams();
  EXPECT_EQ(orgs.size(), 77u);
  EXPECT_EQ(teams.size(), 625u);
  // No organisation may use id 100; the friendly-org-id rule reports one that does.
  EXPECT_FALSE(OrgData::GetOrg(100));
  for (const char* code : {"ENL1", "IDL3", "BRNC", "EUSL", "EUML", "AMSL", "ASSL", "AFNL", "EUCP", "WOCP"})
    EXPECT_TRUE(OrgData::GetOrg(code)) << code;
  auto stars = OrgData::GetOrg("EUSL");
  ASSERT_TRUE(stars);
  // Clubs enter this league through either organisation field, so the lookup has to count both
  // kinds to reach the declared number.
  EXPECT_EQ(static_cast<int>(TeamData::GetTeams(*stars).size()), stars->teamCount);
  PlayerData::Initialize();
  // This count and the 625 teams above are repeated in the test of the independent reader below; a
  // change to the world's size has to be made in both.
  EXPECT_EQ(PlayerData::_players.size(), 11620u);
  auto first = TeamData::GetTeam(75);
  ASSERT_TRUE(first);
  EXPECT_GE(PlayerData::GetPlayers(*first, 16, 2).size(), 16u);

  RegionInfo::Initialize();
  ASSERT_EQ(RegionInfo::regions.size(), 21u);
  for (const RegionInfo& row : RegionInfo::regions) EXPECT_TRUE(row.icon) << row.name;
  for (const char* image : {"Logos/org_1", "Logos/team_625", "Flags/bj", "Numbers/099"})
    EXPECT_TRUE(ResourcesManager::LoadTexture(image)) << image;
  // Matches the names checked above: the numbers run up to 099.
  EXPECT_EQ(ResourcesManager::LoadTextures("Numbers").size(), 99u);

  TestStorage storage;
  NameDB::Initialize("1.1.2999");
  auto shipped = ResourcesManager::LoadData<NameDB>("Data/ndb");
  // Both are dereferenced below: the names loaded here directly from the resource and those that
  // NameDB::Initialize has put in place.
  ASSERT_TRUE(shipped && NameDB::_data);
  EXPECT_EQ(shipped->dataVersion, "1.7");
  // Equal counts show that Initialize took up the shipped names in full.
  EXPECT_EQ(NameDB::_data->names.size(), shipped->names.size());
  EXPECT_GT(shipped->names.size(), 10000u);
}

TEST(WorldOutputTest, TheIndependentReaderReadsTheShippedOrganisationsAndNames) {
  std::string data = platform::Content::root() + "/resources/Data/";
  auto orgs = records_test::RunChecker(data + "orgs.bytes");
  ASSERT_EQ(orgs.status, 0) << orgs.output;
  std::vector<std::string> codes;
  platform::Json tree = platform::Json::parse(orgs.output);
  // Entries of the array that aren't objects carry no organisation and are skipped.
  for (const auto& o : tree["orgs"]["_items"])
    if (o.is_object()) codes.push_back(o["code"].get<std::string>());
  std::vector<std::string> planned;
  for (const auto& o : WorldBuilder::PlanOrgs()) planned.push_back(o->code);
  // Compares the order as well as the codes, so the shipped list must follow the plan entry by
  // entry.
  EXPECT_EQ(codes, planned);
  auto ndb = records_test::RunChecker(data + "ndb.bytes");
  ASSERT_EQ(ndb.status, 0);
  EXPECT_EQ(platform::Json::parse(ndb.output)["dataVersion"], "1.7");
}

// The reader is a program of its own, the same in every build: the shortened form leaves the
// large player list to the release build.
TEST(WorldOutputTest, TheIndependentReaderReadsTheShippedTeamsAndPlayers) {
  std::string data = platform::Content::root() + "/resources/Data/";
  std::vector<std::pair<std::string, int>> lists{{"teams.bytes", 625}};
  if (!ShortRuns()) lists.emplace_back("players.bytes", 11620);
  for (const auto& [file, count] : lists) {
    auto run = records_test::RunChecker(data + file, false);
    ASSERT_EQ(run.status, 0) << file;
    // Looks for the count as text, so the spacing has to be just what the reader prints.
    EXPECT_NE(run.output.find("\"_size\": " + std::to_string(count)), std::string::npos) << file;
  }
}

// The record files are exactly what the data converter makes of the committed JSON lists.
TEST(WorldOutputTest, TheRecordFilesAreTheConvertersOfTheCommittedLists) {
  TempDir out;
  DBConverter converter;
  // Both paths end with a slash, as the converter is given folders to which file names are added.
  converter.dataLoadPath = platform::Content::root() + "/database/";
  converter.dataSavePath = out.str() + "/";
  converter.log = [](const std::string&) {};
  converter.Run();
  // Files is read through operator[], so a file the converter didn't write counts as empty and
  // fails against a committed one with content.
  for (const char* file : {"orgs.bytes", "teams.bytes", "players.bytes", "ndb.bytes"})
    EXPECT_TRUE(Committed(std::string("resources/Data/") + file) == Files(out.path())[file]) << file;
}

TEST(WorldOutputTest, NoFamousRealNameIsShipped) {
  // Each entry is searched for as a case-sensitive substring, so it is also found inside a longer
  // name. One entry stops before its accented letter and so matches however that letter is
  // encoded.
  const char* famous[] = {
      "Lionel Messi",      "Cristiano Ronaldo", "Neymar",      "Mbapp",           "Haaland",       "Real Madrid",
      "Manchester United", "Juventus",          "Bayern",      "Boca Juniors",    "Flamengo",      "Ajax",
      "Harry Kane",        "Son Heung-min",     "Galatasaray", "Zinedine Zidane", "Diego Maradona",
      "Alejandro Toledo",  "Rosenheim",         "Oberhausen",  "Vicente Fox",     "Rio Claro"};
  for (const char* file : {"database/orgs.json", "database/teams.json", "database/players.json"}) {
    std::string text = Committed(file);
    // A missing file reads as an empty text, in which no name would ever be found, and the test
    // would pass for nothing.
    ASSERT_FALSE(text.empty()) << file;
    for (const char* name : famous) EXPECT_EQ(text.find(name), std::string::npos) << name << " in " << file;
  }
}

}  // namespace
