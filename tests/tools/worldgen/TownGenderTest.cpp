// The club names of languages whose nouns have a gender: a town's adjective takes the gender of
// its noun (Villa Nueva, Paso Hermoso, Villavecchia), an adjective that comes first takes that of
// the noun after it (Belleville, Boa Vista), and a saint's title that of the saint (San Justo,
// Santa Lucía). The tables are the languages', written out here apart from the pools.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../../tools/worldgen/NameMaker.h"
#include "../../../tools/worldgen/NamePools.h"
#include "../../../tools/worldgen/Utf8.h"

namespace {

enum class G { M, F };

// The word tables of one language, as Disagreement reads them. Names are lowered before any
// look-up, so every key must be in lower case. A noun without a known adjective after it is passed
// over, but a saint's title or a leading adjective followed by an unknown word counts as a
// disagreement, so new saints or nouns in the pools must be added here too.
struct Language {
  std::map<std::string, G> nouns;                         // lower case
  std::vector<std::pair<std::string, std::string>> adjectives;  // masculine, feminine
  std::map<std::string, G> adjectivesFirst;               // before a noun, with their own gender
  // Works together with saints: a title must be followed by a saint of its own gender. With both
  // tables empty the check never applies.
  std::map<std::string, G> saintTitles;
  std::map<std::string, G> saints;
};

// Built on the first call and kept until the program ends, so the tests can store its address.
const Language& Spanish() {
  static const Language l{
      {{"paso", G::M}, {"río", G::M}, {"puerto", G::M}, {"monte", G::M}, {"campo", G::M}, {"val", G::M},
       {"mon", G::M}, {"roble", G::M}, {"olmo", G::M}, {"álamo", G::M}, {"villa", G::F}, {"colonia", G::F},
       {"cañada", G::F}, {"laguna", G::F}, {"sierra", G::F}, {"torre", G::F}, {"casa", G::F}, {"peña", G::F},
       {"fuente", G::F}, {"ribera", G::F}, {"cueva", G::F}, {"aldea", G::F}, {"vega", G::F}},
      {{"nuevo", "nueva"}, {"viejo", "vieja"}, {"blanco", "blanca"}, {"seco", "seca"}, {"alto", "alta"},
       {"hermoso", "hermosa"}, {"largo", "larga"}, {"dorado", "dorada"}, {"quemado", "quemada"},
       {"claro", "clara"}},
      {},
      {{"san", G::M}, {"santa", G::F}},
      {{"justo", G::M}, {"cristóbal", G::M}, {"jerónimo", G::M}, {"vicente", G::M}, {"agustín", G::M},
       {"ramón", G::M}, {"martín", G::M}, {"josé", G::M}, {"lucía", G::F}, {"rosa", G::F}, {"inés", G::F},
       {"teresa", G::F}, {"catalina", G::F}, {"elena", G::F}, {"isabel", G::F}, {"fe", G::F}}};
  return l;
}

// Gender differs between related languages, so each has its own table: "ponte" is feminine here
// and masculine in Italian. "novo" and "nova" appear both as ordinary adjectives and as leading
// ones, because they may stand on either side of the noun.
const Language& Portuguese() {
  static const Language l{
      {{"monte", G::M}, {"rio", G::M}, {"castro", G::M}, {"vale", G::M}, {"freixo", G::M}, {"porto", G::M},
       {"campo", G::M}, {"vila", G::F}, {"ponte", G::F}, {"torre", G::F}, {"serra", G::F}, {"pedra", G::F},
       {"lagoa", G::F}, {"cova", G::F}, {"ribeira", G::F}, {"esperança", G::F}, {"alegria", G::F},
       {"vista", G::F}, {"aurora", G::F}},
      {{"novo", "nova"}, {"velho", "velha"}, {"branco", "branca"}, {"seco", "seca"}, {"alto", "alta"},
       {"belo", "bela"}, {"longo", "longa"}, {"bonito", "bonita"}, {"dourado", "dourada"},
       {"formoso", "formosa"}, {"lindo", "linda"}, {"claro", "clara"}, {"sereno", "serena"}},
      {{"nova", G::F}, {"boa", G::F}, {"novo", G::M}, {"bom", G::M}},
      {{"são", G::M}, {"santo", G::M}, {"santa", G::F}},
      {{"pedro", G::M}, {"vicente", G::M}, {"mamede", G::M}, {"romão", G::M}, {"martinho", G::M},
       {"brás", G::M}, {"jerônimo", G::M}, {"sebastião", G::M}, {"gabriel", G::M}, {"tomé", G::M},
       {"lucas", G::M}, {"luzia", G::F}, {"marta", G::F}, {"comba", G::F}, {"eulália", G::F},
       {"cristina", G::F}, {"bárbara", G::F}, {"iria", G::F}, {"helena", G::F}, {"cecília", G::F},
       {"isabel", G::F}, {"inês", G::F}, {"mônica", G::F}, {"teresa", G::F}, {"maria", G::F}}};
  return l;
}

// There are no saint tables here; "santo" and "santa" are ordinary adjectives after a noun, so
// "Pietrasanta" is judged as "pietra" plus "santa".
const Language& Italian() {
  static const Language l{
      {{"castel", G::M}, {"monte", G::M}, {"borgo", G::M}, {"porto", G::M}, {"ponte", G::M}, {"colle", G::M},
       {"campo", G::M}, {"poggio", G::M}, {"villa", G::F}, {"val", G::F}, {"pietra", G::F}, {"fonte", G::F},
       {"torre", G::F}, {"rocca", G::F}, {"serra", G::F}},
      {{"nero", "nera"}, {"lungo", "lunga"}, {"santo", "santa"}, {"franco", "franca"}, {"rosso", "rossa"},
       {"alto", "alta"}, {"bello", "bella"}, {"fino", "fina"}, {"vecchio", "vecchia"}, {"chiaro", "chiara"}},
      {},
      {},
      {}};
  return l;
}

// Only "neuf" follows its noun in this table; the other adjectives come first, alone or as the
// head of a single word such as "Belleville".
const Language& French() {
  static const Language l{
      {{"mont", G::M}, {"val", G::M}, {"château", G::M}, {"pont", G::M}, {"bois", G::M}, {"pré", G::M},
       {"lieu", G::M}, {"bourg", G::M}, {"champ", G::M}, {"fort", G::M}, {"ville", G::F}, {"roche", G::F},
       {"font", G::F}, {"fleur", G::F}, {"mer", G::F}, {"court", G::F}, {"mare", G::F}, {"pierre", G::F},
       {"fontaine", G::F}, {"rive", G::F}},
      {{"neuf", "neuve"}},
      {{"beau", G::M}, {"belle", G::F}, {"haut", G::M}, {"haute", G::F}, {"grand", G::M}, {"grande", G::F},
       {"clair", G::M}, {"claire", G::F}},
      {{"saint", G::M}, {"sainte", G::F}},
      {{"martin", G::M}, {"aubin", G::M}, {"rémy", G::M}, {"florent", G::M}, {"gilles", G::M},
       {"amand", G::M}, {"cyr", G::M}, {"privat", G::M}, {"marie", G::F}, {"colombe", G::F}, {"foy", G::F},
       {"hélène", G::F}, {"anne", G::F}, {"geneviève", G::F}, {"luce", G::F}}};
  return l;
}

// The gender an adjective form shows, if the word is one.
bool AdjectiveGender(const Language& l, const std::string& word, G& gender) {
  // A form that is the same in both genders tells nothing and is skipped. The output is written
  // only when the result is true, so callers must check the result before reading it.
  for (const auto& [m, f] : l.adjectives) {
    if (word == m && word != f) return gender = G::M, true;
    if (word == f && word != m) return gender = G::F, true;
  }
  return false;
}

std::string Lower(const std::string& text) {
  std::string out;
  // The pools' capitals are ASCII and the few accented ones below.
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // In UTF-8 the capitals from À to Þ are 0xC3 followed by a byte from 0x80 to 0x9E, and their
    // small forms lie 0x20 higher: É is C3 89 and é is C3 A9. The length check comes first so that
    // a lone 0xC3 at the end is not read past.
    if (c == 0xC3 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      out += static_cast<char>(c);
      // The increment consumes the second byte here; otherwise the next round would append it
      // again.
      out += static_cast<char>(text[++i] + 0x20);
    } else {
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    }
  }
  return out;
}

// Why a town's words disagree, or empty when they agree.
std::string Disagreement(const Language& l, const std::string& name) {
  std::vector<std::string> words;
  // Hyphens split words as spaces do, so "Saint-Ville FC" becomes "saint", "ville", "fc" and the
  // title check sees the pair.
  for (std::string& w : Utf8::Split(Lower(name), ' '))
    for (std::string& piece : Utf8::Split(w, '-'))
      if (!piece.empty()) words.push_back(piece);
  // The order of the checks matters: a title with its saint first, then a noun with the adjective
  // after it, then an adjective before its noun, and last the words that join two parts. The first
  // disagreement found is returned as its description.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // Empty after the last word, which the checks for titles and leading adjectives must rule out,
    // or a name ending in such a word would be reported.
    const std::string next = i + 1 < words.size() ? words[i + 1] : "";
    G gender{}, other{};
    if (auto title = l.saintTitles.find(w); title != l.saintTitles.end() && !next.empty()) {
      auto saint = l.saints.find(next);
      // A word that is no known saint is wrong as well: "San Esperanza" gives "san before
      // esperanza".
      if (saint == l.saints.end() || saint->second != title->second) return w + " before " + next;
      continue;
    }
    if (auto noun = l.nouns.find(w); noun != l.nouns.end() && AdjectiveGender(l, next, gender)) {
      // "Rio Clara" ends here: "rio" is masculine and "clara" feminine.
      if (gender != noun->second) return w + " " + next;
      // Skips the adjective that has just been matched. Without this, "nova" in "Vila Nova EC"
      // would next be taken for a leading adjective and reported for standing before "ec".
      ++i;
      continue;
    }
    if (auto first = l.adjectivesFirst.find(w); first != l.adjectivesFirst.end() && !next.empty()) {
      auto noun = l.nouns.find(next);
      // "Nova Branca" is reported because "branca" is not a noun, even though both words are
      // feminine.
      if (noun == l.nouns.end() || noun->second != first->second) return w + " before " + next;
    }
    // One word made of a head and a tail: Villavecchio, Camposeca, Bellemont.
    for (const auto& [head, headGender] : l.nouns)
      if (w.size() > head.size() && w.compare(0, head.size(), head) == 0 &&
          AdjectiveGender(l, w.substr(head.size()), other) && other != headGender)
        return w;
    // The reverse of the loop above: here the adjective is the head and the noun the tail.
    // "bellemont" splits into the feminine "belle" and the masculine "mont".
    for (const auto& [head, headGender] : l.adjectivesFirst)
      if (w.size() > head.size() && w.compare(0, head.size(), head) == 0) {
        auto noun = l.nouns.find(w.substr(head.size()));
        // An unknown tail is passed over, unlike an unknown separate word, because one head may
        // begin another: "hautecourt" also starts with "haut", leaving "ecourt", and only the
        // split into "haute" and "court" can be judged.
        if (noun != l.nouns.end() && noun->second != headGender) return w;
      }
  }
  // Also reached by names without any word from the tables, so an empty result means only that no
  // disagreement was found.
  return {};
}

TEST(TownGenderTest, RomanceClubNamesAgreeInGender) {
  // The Argentine and Brazilian pools are judged by the Spanish and Portuguese tables.
  const std::pair<const char*, const Language*> pools[] = {
      {"spanish", &Spanish()},        {"argentine", &Spanish()}, {"portuguese", &Portuguese()},
      {"brazilian", &Portuguese()},   {"italian", &Italian()},   {"french", &French()},
  };
  for (auto [id, language] : pools) {
    NameMaker names;
    WorldRandom random(17, 4);
    const NamePool* pool = NamePools::Find(id);
    ASSERT_TRUE(pool) << id;
    for (int i = 0; i < 600; ++i) {
      std::string club = names.ClubName(*pool, random);
      // Comparing with an empty string, rather than testing for one, makes a failure print the
      // words that disagree.
      EXPECT_EQ(Disagreement(*language, club), "") << id << ": " << club;
    }
  }
}

// The tables themselves tell the names of the shipped world before the pools were mended.
TEST(TownGenderTest, TheTablesFindTheDisagreements) {
  // These cases reach each kind of check: noun then adjective (Paso Hermosa), title and saint (San
  // Esperanza), leading adjective (Nova Branca), and joined words with the noun first (Camposeca)
  // or last (Bellemont).
  const std::pair<const char*, const Language*> wrong[] = {
      {"Sportivo Paso Hermosa", &Spanish()}, {"Unión San Esperanza", &Spanish()}, {"CA Colonia Viejo", &Spanish()},
      {"Deportivo Camposeca", &Spanish()},   {"Rio Clara AC", &Portuguese()},     {"SC Porto Bela", &Portuguese()},
      {"SC Santa Mar", &Portuguese()},       {"Nova Branca EC", &Portuguese()},   {"AC Villavecchio", &Italian()},
      {"AS Bellemont", &French()},           {"Saint-Ville FC", &French()},       {"US Villeneuf", &French()},
  };
  for (auto [name, language] : wrong) EXPECT_NE(Disagreement(*language, name), "") << name;
  // The counterpart to the list above: a Disagreement that reported every name would pass that
  // one, but not this.
  const std::pair<const char*, const Language*> right[] = {
      {"Sportivo Paso Hermoso", &Spanish()}, {"Unión Santa Lucía", &Spanish()}, {"Rio Claro AC", &Portuguese()},
      {"Boa Vista EC", &Portuguese()},       {"AC Villavecchia", &Italian()},   {"AS Belleville", &French()},
      {"Stade Saint-Martin", &French()},     {"US Villeneuve", &French()},
  };
  for (auto [name, language] : right) EXPECT_EQ(Disagreement(*language, name), "") << name;
}

}  // namespace
