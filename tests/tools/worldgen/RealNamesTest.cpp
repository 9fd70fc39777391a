/*
 * Parses a small list of real names and checks what counts as a match: whole words regardless of
 * case and accents, and clubs that share a real club's town. It also checks that a malformed list
 * throws and that the built-in one loads.
 */
#include <gtest/gtest.h>

#include "../../../tools/worldgen/RealNames.h"

namespace {

const char* kList = R"(# a small list
[words]
Erdoğan
Porto Alegre
[people]
Moon Jae-in
Juan Carlos de Borbón
[clubs]
TSV 1860 Rosenheim
Trabzonspor
Racing Club de Avellaneda
[club words]
tsv
fc
united
racing
club
ca
-spor
spor
)";

TEST(RealNamesTest, NamesMatchAsWholeWordsWithoutCaseOrAccents) {
  RealNames names = RealNames::Parse(kList);
  // The second value is the matched form in lower case without accents, or empty for no match. A
  // person is also found with the surname moved to the other end, but not with the words in any
  // other order.
  const std::pair<const char*, const char*> cases[] = {
      {"Kerem Erdogan", "erdogan"},
      {"ERDOĞAN Spor", "erdogan"},
      {"Erdoğanlar", ""},
      {"SC Porto Alegre", "porto alegre"},
      {"Porto Alegrete", ""},
      {"Moon Jae-in", "moon jae-in"},
      {"Jae-in Moon", "jae-in moon"},
      {"Jae-in Mooney", ""},
      {"Carlos de Borbón Juan", ""},
      {"Trabzonspor Kulübü", "trabzonspor"},
  };
  for (auto [text, found] : cases) EXPECT_EQ(names.FoundIn(text), found) << text;
}

TEST(RealNamesTest, AClubWithTheTownOfARealClubIsFound) {
  RealNames names = RealNames::Parse(kList);
  // The town is what remains once club words and numbers are gone: "TSV 1860 Rosenheim" leaves
  // Rosenheim, and "Trabzonspor" leaves Trabzon. "United FC" leaves nothing and so matches no
  // club.
  const std::pair<const char*, const char*> cases[] = {
      {"TSV Rosenheim", "TSV 1860 Rosenheim"},
      {"Rosenheim United", "TSV 1860 Rosenheim"},
      {"FC Rosenheim 1912", "TSV 1860 Rosenheim"},
      {"TSV Rosenau", ""},
      {"Trabzon FC", "Trabzonspor"},
      {"CA Avellaneda", "Racing Club de Avellaneda"},
      {"United FC", ""},
  };
  for (auto [club, real] : cases) EXPECT_EQ(names.ClubWithTownOf(club), real) << club;
  EXPECT_EQ(names.TownOf("Racing Club de Avellaneda"), "avellaneda");
}

TEST(RealNamesTest, AListThatCannotBeReadIsRefused) {
  // Both an unknown section heading and an entry ahead of the first heading must throw.
  EXPECT_THROW(RealNames::Parse("[places]\nAtlantis\n"), std::runtime_error);
  EXPECT_THROW(RealNames::Parse("Atlantis\n[words]\n"), std::runtime_error);
  EXPECT_NO_THROW(RealNames::Avoided());
}

}  // namespace
