/*
 * Checks how a team's names are chosen, shortened and sorted, and how shipped teams and
 * organisations are looked up with their logos and flags. A name comes from the names database
 * when it has a record for the team and from name2 otherwise; TeamData remembers the result until
 * it is told to reload. The first fixture works on an empty names database, while the shipped
 * tests swap in a sample content folder.
 */
#include <gtest/gtest.h>

#include "data/NameDB.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "foundation/FilePath.h"
#include "platform/Sprite.h"
#include "support/TestStorage.h"
#include "data/ShippedData.h"

namespace {

class TeamDataTest : public ::testing::Test {
 protected:
  // The names database is static, so each test gets an empty one; otherwise a rename in one test
  // would show in the next.
  void SetUp() override { NameDB::_data = std::make_shared<NameDB>(); }
  void TearDown() override { NameDB::_data.reset(); }

  static TeamData Team(const std::string& name) {
    TeamData team;
    // Every team made here has id 12, so separate objects share one record in the names database.
    team.id = 12;
    team.name2 = name;
    return team;
  }
};

TEST_F(TeamDataTest, ARenamedTeamShowsItsNameAndItsShortFormsFollow) {
  TeamData team = Team("North City");
  EXPECT_EQ(team.shortName(), "NCI");
  team.SetName("East Rovers");
  EXPECT_EQ(team.name(), "East Rovers");
  EXPECT_EQ(team.shortName(), "EAR");
  EXPECT_EQ(NameDB::GetName(team), "East Rovers");

  TeamData fresh = Team("North City");  // a new copy asks the names database
  EXPECT_EQ(fresh.name(), "East Rovers");
  // Changes the record behind the object's back, which shows that only ReloadName makes it look
  // again.
  NameDB::Find(fresh)->name = "Port Lake United";
  EXPECT_EQ(fresh.name(), "East Rovers");  // cached
  fresh.ReloadName();
  EXPECT_EQ(fresh.byName(), "Port Lake United");
  EXPECT_EQ(fresh.upName(), "PORT LAKE UNITED");

  team.ResetName();
  EXPECT_EQ(team.name(), "North City");
  EXPECT_EQ(team.byName(), "North City");
  EXPECT_FALSE(NameDB::Find(team));
}

TEST_F(TeamDataTest, DisplayLengthNames) {
  // Whole words are added while the result stays within 16 characters. "Real Club" has 9, and a
  // blank with "Deportivo" would make 19.
  const std::pair<const char*, const char*> cases[] = {
      {"Athletic Club Riverside Union", "Athletic Club"},  // 8 + 4 fits, 13 + 9 does not
      {"Abcdefghijklmnopqr", "Abcdefghijklmnop"},          // one word of 18 letters
      {"Sixteen Letters!", "Sixteen Letters!"},            // exactly 16
      {"Real Club Deportivo Mallorca", "Real Club"},
      {"Öröm Ülkü Şehir Spor", "Öröm Ülkü Şehir"},  // characters count, not bytes
      {"Çüğşöıİéàèùâêîôû", "Çüğşöıİéàèùâêîôû"},
      {"Çaykur Rizespor Kulübü", "Çaykur Rizespor"},
  };
  for (auto [name, expected] : cases) EXPECT_EQ(Team(name).byName(), expected) << name;
}

TEST_F(TeamDataTest, ThreeLetterCodes) {
  // Two words give one letter and then two (N + CI), or two and then one after a leading vowel (EA
  // + R). Three words give their initials, and four fall back to the first three letters.
  const std::pair<const char*, const char*> cases[] = {
      {"North City", "NCI"},          {"East Rovers", "EAR"},  // a vowel first
      {"Port Lake United", "PLU"},    {"Athletic Club Riverside Union", "ATH"},
      {"Ab", "AB"},                   {"Sporting  Lisboa", "SPO"},  // two blanks make three words
      {"Ümraniye Spor", "ÜSP"},       {"FC Bayer", "FBA"},
  };
  for (auto [name, expected] : cases) EXPECT_EQ(Team(name).shortName(), expected) << name;
}

TEST_F(TeamDataTest, NamesAreCutByCharactersTrimmedAndUpperCased) {
  TeamData team = Team("Beşiktaş Jimnastik");
  EXPECT_EQ(team.GetName(9), "Beşiktaş");  // "Beşiktaş " trimmed
  EXPECT_EQ(team.GetName(false, true, 8, true), "BEŞIKTAŞ");
  EXPECT_EQ(team.GetName(true, false, 2, false), "BJ");
  // A limit beyond the name's length returns it whole, and a negative one returns nothing.
  EXPECT_EQ(team.GetName(40), "Beşiktaş Jimnastik");
  EXPECT_EQ(team.GetName(-1), "");
}

TEST_F(TeamDataTest, TeamsSortByNameIgnoringCaseAndAccentsThenByStrength) {
  // Compared byte by byte, "Bremen" would come first and "Álava" last, so this order needs both
  // case and accents folded.
  TeamData a = Team("Álava"), b = Team("athletic"), c = Team("Bremen");
  EXPECT_LT(a.CompareTo(b), 0);
  EXPECT_LT(b.CompareTo(c), 0);
  EXPECT_EQ(c.CompareTo(c), 0);
  a.strength = 500;
  b.strength = 300;
  EXPECT_GT(a.CompareToStrength(b), 0);
}

TEST(ShippedTeamsTest, LookupsReadFreshRecordsEachTime) {
  ShippedData shipped;
  auto first = OrgData::GetOrgs(), second = OrgData::GetOrgs();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_NE(first[0], second[0]);
  first[0]->name2 = "Changed";
  EXPECT_EQ(second[0]->name2, "First League");
  EXPECT_EQ(OrgData::GetOrg(5)->code, "WOML");
  EXPECT_EQ(OrgData::GetOrg(std::string("TR1"))->id, 3);
  EXPECT_FALSE(OrgData::GetOrg(99));
  EXPECT_FALSE(OrgData::GetOrg(std::string("XX")));

  Ref<OrgData> league = OrgData::GetOrg(3);
  auto teams = TeamData::GetTeams(*league);
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0]->id, 7);
  EXPECT_TRUE(TeamData::GetTeam(9)->isRefTeam());
  EXPECT_FALSE(TeamData::GetTeam(8));
  // The null is skipped, and the result holds new objects rather than the ones passed in.
  auto copies = TeamData::GetTeams(List<Ref<TeamData>>{TeamData::GetTeam(9), nullptr, teams[0]});
  ASSERT_EQ(copies.size(), 2u);  // shipped order
  EXPECT_EQ(copies[0]->id, 7);
  EXPECT_NE(copies[0], teams[0]);
  EXPECT_EQ(copies[0]->dataType(), DataType::Team);
  EXPECT_EQ(league->dataType(), DataType::Org);
}

TEST(ShippedTeamsTest, TheUsersLogoComesBeforeTheShippedOneAndFlagsNeedAPlainCode) {
  TestStorage storage;
  ShippedData shipped;
  // The shipped logo is 8 wide and the user's is 16, so the width tells which one was loaded.
  shipped.PutImage("Logos/team_7", *Plain(8, 8, platform::Color::White()));
  shipped.PutImage("Flags/tr", *Plain(6, 4, platform::Color::White()));
  Ref<TeamData> team = TeamData::GetTeam(7);
  ASSERT_TRUE(team->logo());
  EXPECT_EQ(team->logo()->texture()->width(), 8);

  auto png = Plain(16, 16, platform::Color::Black())->EncodeToPNG();
  storage.dir.Write("root/Logos/team_7.png", std::string(png.begin(), png.end()));
  EXPECT_EQ(team->logo()->texture()->width(), 8);  // cached
  team->ResetImage();
  EXPECT_EQ(team->logo()->texture()->width(), 16);
  EXPECT_EQ(team->logo()->texture()->wrapMode, platform::WrapMode::Clamp);

  EXPECT_EQ(team->flag()->texture()->width(), 6);
  // This file lies exactly where "../../flag" leads from resources/Flags, so the missing flag
  // below means that the code was refused, not that no image was found.
  shipped.dir.Write("flag.png", std::string(png.begin(), png.end()));
  team->country = "../../flag";
  // Drops the remembered flag; without this the changed country would not be looked at.
  team->_flag.reset();
  EXPECT_FALSE(team->flag());
}

}  // namespace
