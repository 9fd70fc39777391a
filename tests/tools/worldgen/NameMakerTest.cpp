/*
 * Checks the names that NameMaker produces and the limits they must meet: short forms of at most
 * 16 characters, no repeats, no real names. Team codes and display names are compared with what
 * TeamData itself returns, so the generator and the game cannot drift apart. Tables of fixed cases
 * pin the exact rules, while loops over seeded random names check that the rules hold for whole
 * pools.
 */
#include <gtest/gtest.h>

#include "../../../tools/worldgen/NameMaker.h"
#include "../../../tools/worldgen/NamePools.h"
#include "../../../tools/worldgen/RealNames.h"
#include "../../../tools/worldgen/Utf8.h"
#include "data/TeamData.h"

// A name of several words has its first word reduced to an initial, then the result is cut at 16
// characters: "N. Tavelo Brisano" has 17 and loses its last letter. A single word keeps its
// letters up to the same limit.
TEST(NameMakerTest, ShortFormsAreThoseTheGameBuilds) {
  const std::pair<const char*, const char*> cases[] = {
      {"Ben Ardley", "B. Ardley"}, {"Nuno Tavelo Brisano", "N. Tavelo Brisan"},
      {"Ab Cdef", "A. Cdef"},      {"Abcdefghijklmnopqrst", "Abcdefghijklmnop"},
      {"Çağrı Işık", "Ç. Işık"},   {"Ümit Özdemirbaşoğlu Kaya", "Ü. Özdemirbaşoğl"},
  };
  for (auto [name, shortForm] : cases) EXPECT_EQ(NameMaker::ShortForm(name), shortForm) << name;
  // The limit counts characters, not bytes. This form has 16 characters but takes 20 bytes, as Ü,
  // Ö, ş and ğ need two each.
  EXPECT_EQ(Utf8::Length(NameMaker::ShortForm("Ümit Özdemirbaşoğlu Kaya")), 16u);
}

TEST(NameMakerTest, NamesAreUniqueAndNeverReal) {
  NameMaker names;
  WorldRandom random(3, 3);
  const NamePool* pool = NamePools::Find("english");
  ASSERT_TRUE(pool);
  // People and clubs share one set, so a club may not repeat a person's name either.
  std::set<std::string> seen;
  for (int i = 0; i < 300; ++i) {
    EXPECT_TRUE(seen.insert(names.PersonName(*pool, random)).second);
    std::string club = names.ClubName(*pool, random);
    EXPECT_TRUE(seen.insert(club).second) << club;
    EXPECT_TRUE(RealNames::Avoided().FoundIn(club).empty()) << club;
  }
  // The pool must exist, as its pointer is dereferenced; the exception has to come from ClubName.
  EXPECT_THROW(names.ClubName(*NamePools::Find("welsh"), random), std::runtime_error);
}

TEST(NameMakerTest, RealNamesMatchWholeWordsOnly) {
  // The match comes back in lower case, whatever the case of the text.
  EXPECT_EQ(RealNames::Avoided().FoundIn("Club Atlético Bayern"), "bayern");
  EXPECT_EQ(RealNames::Avoided().FoundIn("J. Rezende Braga"), "braga");
  // "braga" begins this word but is not the whole of it, so nothing is found.
  EXPECT_TRUE(RealNames::Avoided().FoundIn("Bragança").empty());
  EXPECT_TRUE(RealNames::Avoided().FoundIn("Redford Town").empty());
}

// The game cuts a short name at 16 characters: a name keeps its second surname only when the
// short form still fits, and a name that cannot fit is not made.
TEST(NameMakerTest, NamesKeepTheSecondSurnameOnlyWhenTheShortFormFits) {
  // An empty name in the table means that Fitted must give up: even the first surname alone makes
  // the short form too long.
  struct Case {
    const char* first;
    const char* surname;
    const char* second;
    const char* name;
  };
  const Case cases[] = {
      {"Carlos", "Quintana", "Ibáñez", "Carlos Quintana"},     // C. Quintana Ibáñez is 18
      {"Nuno", "Tavelo", "Brisano", "Nuno Tavelo"},            // 17
      {"Ab", "Cdef", "Ghijklmn", "Ab Cdef Ghijklmn"},          // exactly 16
      {"Ben", "Ardley", "", "Ben Ardley"},                     //
      {"Anastasios", "Kalogeropoulos", "", ""},                // A. Kalogeropoulos is 17
      {"Çağrı", "Özdemirbaşoğlu", "Kaya", ""},                 // Ç. Özdemirbaşoğlu is 17
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NameMaker::Fitted(c.first, c.surname, c.second), c.name) << c.first << " " << c.surname;
    if (*c.name) {
      EXPECT_TRUE(NameMaker::ShortFormFits(c.name)) << c.name;
    }
  }
}

TEST(NameMakerTest, NoPlayerOfTheDoubleSurnamePoolsHasACutShortForm) {
  for (const char* id : {"spanish", "portuguese", "brazilian", "argentine", "latin", "mexican", "capeverdean"}) {
    NameMaker names;
    // Each pool starts from its own NameMaker and the same seeds, so names given out for one pool
    // are not held against the next.
    WorldRandom random(11, 5);
    const NamePool* pool = NamePools::Find(id);
    ASSERT_TRUE(pool) << id;
    for (int i = 0; i < 400; ++i) {
      std::string name = names.PersonName(*pool, random);
      // The length alone cannot reveal a cut, since a cut form is exactly 16 long. The loop below
      // therefore drops the initial and looks for each remaining word with a space on both sides:
      // "Brisan" is not found in "Nuno Tavelo Brisano".
      std::string shortForm = NameMaker::ShortForm(name);
      EXPECT_LE(Utf8::Length(shortForm), NameMaker::kShortLength) << name;
      // A cut falling right after a word would leave a space at the end.
      EXPECT_EQ(shortForm.back() == ' ', false) << name;
      // Every word of the short form is a whole word of the name.
      for (const std::string& word : Utf8::Split(shortForm.substr(shortForm.find(' ') + 1), ' '))
        EXPECT_NE((" " + name + " ").find(" " + word + " "), std::string::npos) << name << " gives " << shortForm;
    }
  }
}

// The generator's codes are the game's: the team's own short name, for the names of the rule's
// every branch.
TEST(NameMakerTest, TeamCodesAreTheGamesShortNames) {
  // Three words give their initials (PLU, 1FG) and the four-word name gives the first three
  // letters of its first word. Two words may split one and two (NCI) or two and one (EAR). Codes
  // are not unique: both TSV names give TRO.
  const std::pair<const char*, const char*> cases[] = {
      {"North City", "NCI"},        {"East Rovers", "EAR"},        {"Port Lake United", "PLU"},
      {"Athletic Club Riverside Union", "ATH"},                    {"Ab", "AB"},
      {"TSV Rosenheim", "TRO"},     {"TSV Rosenau", "TRO"},        {"Çamkaya SK", "ÇAM"},
      {"Ovakent SK", "OVA"},        {"1. FC Grünburg", "1FG"},     {"IR Iran", "IRI"},
      {"Iraq", "IRA"},              {"Union Élan", "UNÉ"},         {"Östra Vik", "ÖVI"},
  };
  for (auto [name, code] : cases) {
    TeamData team;
    team.id = 990000;
    team.name2 = name;
    // The first check pins the game's own rule to the table, the second ties the generator to the
    // game, so a failure shows which side moved.
    EXPECT_EQ(team.shortName(), code) << name;
    EXPECT_EQ(NameMaker::TeamCode(name), team.shortName()) << name;
  }
}

TEST(NameMakerTest, DisplayNamesAreTheGamesDisplayLengthNames) {
  // Whole words are kept from the left while they fit in 16 characters, spaces included: "Trinidad
  // and" has 12, and "Tobago" would make it 19. Only a first word that is too long by itself is
  // cut inside.
  const std::pair<const char*, const char*> cases[] = {
      {"Athletic Club Riverside Union", "Athletic Club"},  // 8 + 4 fits, 13 + 9 does not
      {"Abcdefghijklmnopqr", "Abcdefghijklmnop"},          // one word of 18 letters
      {"Abcdefg Hijklmno", "Abcdefg Hijklmno"},            // exactly 16
      {"Trinidad and Tobago", "Trinidad and"},             //
      {"Club Atlético Villa Nueva", "Club Atlético"},      //
      {"Germania Eicheningen", "Germania"},                //
      {"Östersund Ängby IF", "Östersund Ängby"},           // 9 + 5 = 14
  };
  for (auto [name, shown] : cases) {
    TeamData team;
    team.id = 990001;
    team.name2 = name;
    EXPECT_EQ(team.byName(), shown) << name;
    EXPECT_EQ(NameMaker::DisplayName(name), team.byName()) << name;
  }
}

TEST(NameMakerTest, ClubNamesMeetWhatTheCallerWants) {
  NameMaker names;
  WorldRandom random(5, 9);
  const NamePool* pool = NamePools::Find("german");
  ASSERT_TRUE(pool);
  for (int i = 0; i < 60; ++i) {
    // The predicate sees a candidate's full name and decides whether ClubName may return it.
    std::string club = names.ClubName(*pool, random, [](const std::string& name) {
      return NameMaker::TeamCode(name)[0] != 'F' && NameMaker::TeamCode(name)[0] != 'S';
    });
    EXPECT_NE(NameMaker::TeamCode(club)[0], 'F') << club;
    EXPECT_NE(NameMaker::TeamCode(club)[0], 'S') << club;
  }
  // No name can satisfy this predicate, so ClubName must stop trying and throw rather than search
  // forever.
  EXPECT_THROW(names.ClubName(*pool, random, [](const std::string&) { return false; }), std::runtime_error);
}
