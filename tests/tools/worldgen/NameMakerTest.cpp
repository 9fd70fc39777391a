#include <gtest/gtest.h>

#include "../../../tools/worldgen/NameMaker.h"
#include "../../../tools/worldgen/NamePools.h"
#include "../../../tools/worldgen/RealNames.h"
#include "../../../tools/worldgen/Utf8.h"

TEST(NameMakerTest, ShortFormsAreThoseTheGameBuilds) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ben Ardley", "B. Ardley"}, {"Nuno Tavelo Brisano", "N. Tavelo Brisan"},
      {"Ab Cdef", "A. Cdef"},      {"Abcdefghijklmnopqrst", "Abcdefghijklmnop"},
      {"Çağrı Işık", "Ç. Işık"},   {"Ümit Özdemirbaşoğlu Kaya", "Ü. Özdemirbaşoğl"},
  };
  for (auto [name, shortForm] : cases) EXPECT_EQ(NameMaker::ShortForm(name), shortForm) << name;
  EXPECT_EQ(Utf8::Length(NameMaker::ShortForm("Ümit Özdemirbaşoğlu Kaya")), 16u);
}

TEST(NameMakerTest, NamesAreUniqueAndNeverReal) {
  NameMaker names;
  WorldRandom random(3, 3);
  const NamePool* pool = NamePools::Find("english");
  ASSERT_TRUE(pool);
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) {
    EXPECT_TRUE(seen.insert(names.PersonName(*pool, random)).second);
    std::string club = names.ClubName(*pool, random);
    EXPECT_TRUE(seen.insert(club).second) << club;
    EXPECT_TRUE(RealNames::FoundIn(club).empty()) << club;
  }
  EXPECT_THROW(names.ClubName(*NamePools::Find("welsh"), random), std::runtime_error);
}

TEST(NameMakerTest, RealNamesMatchWholeWordsOnly) {
  EXPECT_EQ(RealNames::FoundIn("Club Atlético Bayern"), "bayern");
  EXPECT_EQ(RealNames::FoundIn("J. Rezende Braga"), "braga");
  EXPECT_TRUE(RealNames::FoundIn("Bragança").empty());
  EXPECT_TRUE(RealNames::FoundIn("Redford Town").empty());
}
