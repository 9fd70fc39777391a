#include "NameMaker.h"

#include <stdexcept>

#include "RealNames.h"
#include "Utf8.h"
#include "data/NameText.h"

namespace {
constexpr int kAttempts = 400;
// The longest names of people and clubs the lists take.
constexpr std::size_t kPersonLength = 28;
constexpr std::size_t kClubLength = 24;

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string Capitalised(const std::string& word) {
  std::string out = word;
  if (!out.empty() && IsLower(out[0])) out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}
}  // namespace

std::string NameMaker::UncutShortForm(std::string_view name) {
  std::string trimmed = Utf8::Trim(name);
  std::vector<std::string> pieces = Utf8::Split(trimmed, ' ');
  if (pieces.size() < 2) return std::string(name);
  std::string result = Utf8::First(pieces[0]) + ". ";
  for (std::size_t i = 1; i < pieces.size(); ++i) result += pieces[i] + " ";
  return Utf8::Trim(result);
}

std::string NameMaker::ShortForm(std::string_view name) {
  std::string result = UncutShortForm(name);
  return Utf8::Length(result) > kShortLength ? Utf8::Cut(result, kShortLength) : result;
}

bool NameMaker::ShortFormFits(std::string_view name) { return Utf8::Length(UncutShortForm(name)) <= kShortLength; }

std::string NameMaker::Fitted(const std::string& first, const std::string& surname, const std::string& second) {
  std::string single = first + " " + surname;
  if (!second.empty() && ShortFormFits(single + " " + second)) return single + " " + second;
  return ShortFormFits(single) ? single : std::string();
}

// The game's rule: the initials of three words; of two, the first two letters of a first word
// that starts with a vowel and the first of the second, or else the first letter and the first
// two of the second; otherwise the first three letters without blanks.
std::string NameMaker::TeamCode(std::string_view name) {
  std::vector<std::string> words = NameText::Split(name);
  auto vowel = [](const std::string& w) {
    char c = w.empty() ? ' ' : static_cast<char>(w[0] | 0x20);
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
  };
  std::string code;
  if (words.size() == 3 && !words[0].empty() && !words[1].empty() && !words[2].empty()) {
    code = NameText::Left(words[0], 1) + NameText::Left(words[1], 1) + NameText::Left(words[2], 1);
  } else if (words.size() == 2 && NameText::Length(words[0]) >= 2 && NameText::Length(words[1]) >= 3) {
    code = vowel(words[0]) ? NameText::Left(words[0], 2) + NameText::Left(words[1], 1)
                           : NameText::Left(words[0], 1) + NameText::Left(words[1], 2);
  } else {
    std::string joined;
    for (const std::string& w : words) joined += w;
    code = NameText::Left(joined, 3);
  }
  return NameText::Upper(code);
}

// The game's rule: a name of 16 characters or fewer whole; else its first word and each next
// one while the name so far and the word keep to 15; cut to 16 when still longer.
std::string NameMaker::DisplayName(std::string_view name) {
  if (NameText::Length(name) <= kShortLength) return std::string(name);
  std::vector<std::string> words = NameText::Split(name);
  std::string result = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (NameText::Length(result) + NameText::Length(words[i]) > kShortLength - 1) break;
    result += " " + words[i];
  }
  return NameText::Left(result, kShortLength);
}

bool NameMaker::Accept(const std::string& name, std::set<std::string>& used, std::size_t maxLength) {
  if (name.empty() || Utf8::Length(name) > maxLength || used.count(name)) return false;
  const RealNames& real = RealNames::Avoided();
  if (!real.FoundIn(name).empty() || !real.FoundIn(ShortForm(name)).empty()) return false;
  used.insert(name);
  return true;
}

std::string NameMaker::PersonName(const NamePool& pool, WorldRandom& random) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string& first = random.Pick(pool.firstNames);
    const std::string& surname = random.Pick(pool.surnames);
    if (surname == first) continue;
    std::string second;
    if (random.Chance(pool.doubleSurnamePercent)) {
      second = random.Pick(pool.surnames);
      if (second == surname || second == first) second.clear();
    }
    std::string name = Fitted(first, surname, second);
    if (Accept(name, _people, kPersonLength)) return name;
  }
  throw std::runtime_error("the name pool " + pool.id + " has run out of names");
}

// Pieces join as one word ("Ash" + "ford"); a piece with a space or hyphen of its own keeps it
// ("Santa " + "Rosa", "Fleur" + "-sur-Mer", "Campo" + " do Sul"); a capitalised piece is a word
// of its own.
std::string NameMaker::Join(const std::string& head, const std::string& tail) {
  if (head.empty() || tail.empty()) return head + tail;
  char last = head.back(), first = tail[0];
  if (first == ' ' || first == '-') return Utf8::Trim(head) + tail;
  if (last == ' ' || last == '-') return head + Capitalised(tail);
  if (IsUpper(first)) return head + " " + tail;
  // "Coo" + "onga" is Coonga.
  return last == first ? head + tail.substr(1) : head + tail;
}

std::string NameMaker::Town(const NamePool& pool, WorldRandom& random) {
  const TownPiece& head = random.Pick(pool.townHeads);
  const TownPiece& tail = random.Pick(pool.townTails);
  if (!head.Takes(tail)) return {};
  const std::string& ending = tail.FormAfter(head);
  // "Valval", "Tepetepec", "Mon del Monte": a piece twice over makes no town.
  std::string h = Utf8::Lower(Utf8::Trim(head.text));
  if (h.find(Utf8::Lower(ending.substr(0, 3))) == 0) return {};
  for (const std::string& word : Utf8::Split(Utf8::Lower(ending), ' '))
    if (!word.empty() && word.rfind(h, 0) == 0) return {};
  return Join(head.text, ending);
}

std::string NameMaker::ClubName(const NamePool& pool, WorldRandom& random, const Wanted& wanted) {
  if (pool.townHeads.empty() || pool.townTails.empty() || pool.clubForms.empty())
    throw std::runtime_error("the name pool " + pool.id + " has no town names for clubs");
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string town = Town(pool, random);
    if (town.empty()) continue;
    std::string form = random.Pick(pool.clubForms);
    std::size_t at = form.find("{T}");
    if (at == std::string::npos) continue;
    std::string name = form.substr(0, at) + town + form.substr(at + 3);
    if (wanted && !wanted(name)) continue;
    if (!RealNames::Avoided().ClubWithTownOf(name).empty()) continue;
    if (Accept(name, _clubs, kClubLength)) return name;
  }
  throw std::runtime_error("the name pool " + pool.id + " has run out of club names");
}
