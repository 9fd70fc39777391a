/*
 * Turns the list of names to avoid into a table of phrases and a list of clubs with their towns,
 * then checks candidate names against both. Listed names and candidates pass through the same
 * Utf8::Fold and Words steps, so accents, case, hyphens and apostrophes cannot hide a match. Avoid
 * fills the table during Parse, and FoundIn looks up runs of words in it. TownOf serves both sides
 * of the town comparison: Parse uses it on the listed clubs and ClubWithTownOf on the candidate.
 */
#include "RealNames.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Utf8.h"

namespace {
// The macro must expand to a string literal, as it is joined to the file name at compile time.
constexpr const char* kListFile = TOUCHLINE_WORLDGEN_DATA "/avoided-names.txt";
// Small words that join a town's name to a club's ("Racing Club de Avellaneda").
const char* const kParticles[] = {"de", "del", "da", "do", "di", "la", "of", "the", "dos", "das", "des"};

// The words of folded text, split at blanks and at the marks that end a word inside a name
// (Saint-Étienne, Newell's, Yokohama F. Marinos).
std::vector<std::string> Words(const std::string& folded) {
  // Separators in a row give no empty words: "yokohama f. marinos" becomes yokohama, f, marinos
  // although a dot and a blank meet.
  std::vector<std::string> words;
  std::string word;
  for (char c : folded) {
    if (c == ' ' || c == '-' || c == '.' || c == '\'') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t count) {
  std::string out;
  // The caller keeps from + count within words.size(); nothing is checked here.
  for (std::size_t i = from; i < from + count; ++i) out += (i > from ? " " : "") + words[i];
  return out;
}

bool HasDigit(const std::string& word) {
  for (char c : word)
    if (c >= '0' && c <= '9') return true;
  return false;
}

bool EndsWith(const std::string& word, const std::string& tail) {
  // The strict comparison rejects a word that equals the tail, so cutting off a suffix never
  // leaves an empty word.
  return word.size() > tail.size() && word.compare(word.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

const RealNames& RealNames::Avoided() {
  // Read once, on the first call. If the lambda throws, the static stays uninitialised and the
  // next call tries again.
  static const RealNames list = [] {
    std::ifstream in(kListFile, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read the list of names to avoid ") + kListFile);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
  }();
  return list;
}

RealNames RealNames::Parse(std::string_view text) {
  RealNames names;
  std::string section;
  std::vector<std::string> clubs;
  for (const std::string& raw : Utf8::Split(text, '\n')) {
    // The file is read in binary mode, so a carriage return at the end of a line is removed here.
    std::string line = Utf8::Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      if (section != "words" && section != "people" && section != "clubs" && section != "club words")
        throw std::runtime_error("the list of names to avoid has an unknown section [" + section + "]");
      continue;
    }
    std::string folded = Utf8::Fold(line);
    if (section == "words") {
      names.Avoid(folded);
    } else if (section == "people") {
      names.Avoid(folded);
      std::vector<std::string> parts = Utf8::Split(folded, ' ');
      // Only a name of exactly two blank-separated parts is also stored reversed. A hyphenated
      // part counts as one, so "moon jae-in" also gives "jae-in moon".
      if (parts.size() == 2) names.Avoid(parts[1] + " " + parts[0]);
    } else if (section == "clubs") {
      clubs.push_back(line);
      names.Avoid(folded);
    } else if (section == "club words") {
      names._clubWords.push_back(folded);
    } else {
      throw std::runtime_error("the list of names to avoid names \"" + line + "\" before any section");
    }
  }
  // Towns wait until the whole list is read, because TownOf needs every club word and that section
  // may follow the clubs.
  for (const std::string& club : clubs) names._clubs.push_back({club, names.TownOf(club)});
  return names;
}

void RealNames::Avoid(const std::string& folded) {
  std::vector<std::string> words = Words(folded);
  if (words.empty()) return;
  // The key has its separators evened out, while the value keeps the folded spelling for messages.
  // For two spellings with the same key the first one stays.
  _avoided.emplace(Joined(words, 0, words.size()), folded);
  // Bounds the runs FoundIn tries; a key longer than _longest would never be found.
  _longest = std::max(_longest, words.size());
}

std::string RealNames::FoundIn(std::string_view text) const {
  // Tries each start from the left and, at each, the shortest run first. If "new york" and "york"
  // are both listed, "New York City" reports "new york", since its start comes earlier.
  std::vector<std::string> words = Words(Utf8::Fold(text));
  for (std::size_t from = 0; from < words.size(); ++from)
    for (std::size_t count = 1; count <= _longest && from + count <= words.size(); ++count)
      if (auto it = _avoided.find(Joined(words, from, count)); it != _avoided.end()) return it->second;
  return {};
}

std::string RealNames::TownOf(std::string_view clubName) const {
  std::vector<std::string> kept;
  // Splits at blanks only, so a hyphenated town stays one word, unlike in Words.
  for (std::string word : Utf8::Split(Utf8::Fold(clubName), ' ')) {
    if (word.empty() || HasDigit(word)) continue;
    bool clubWord = false;
    for (const std::string& w : _clubWords) clubWord = clubWord || w == word;
    if (clubWord) continue;
    // An entry such as "-spor" cuts its letters from the end of a word: "kalespor" has 8 letters,
    // loses 4 and leaves "kale".
    for (const std::string& w : _clubWords)
      if (w[0] == '-' && EndsWith(word, w.substr(1))) word.resize(word.size() - (w.size() - 1));
    kept.push_back(word);
  }
  // Particles go only from the two ends, so "rio de janeiro" keeps its "de". A name made of
  // nothing else gives an empty town.
  auto particle = [](const std::string& w) {
    for (const char* p : kParticles)
      if (w == p) return true;
    return false;
  };
  while (!kept.empty() && particle(kept.front())) kept.erase(kept.begin());
  while (!kept.empty() && particle(kept.back())) kept.pop_back();
  std::string town;
  for (const std::string& w : kept) town += (town.empty() ? "" : " ") + w;
  return town;
}

std::string RealNames::ClubWithTownOf(std::string_view clubName) const {
  std::string town = TownOf(clubName);
  // Without this return, a name with no town left would match a listed club whose town is empty
  // too.
  if (town.empty()) return {};
  for (const Club& club : _clubs)
    if (club.town == town) return club.name;
  return {};
}
