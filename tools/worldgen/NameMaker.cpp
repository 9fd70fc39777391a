#include "NameMaker.h"

#include <stdexcept>

#include "RealNames.h"
#include "Utf8.h"

namespace {
constexpr int kAttempts = 400;

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string Capitalised(const std::string& word) {
  std::string out = word;
  if (!out.empty() && IsLower(out[0])) out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}
}  // namespace

std::string NameMaker::ShortForm(std::string_view name) {
  std::string trimmed = Utf8::Trim(name);
  std::vector<std::string> pieces = Utf8::Split(trimmed, ' ');
  std::string result;
  if (pieces.size() >= 2) {
    result = Utf8::First(pieces[0]) + ". ";
    for (std::size_t i = 1; i < pieces.size(); ++i) result += pieces[i] + " ";
    result = Utf8::Trim(result);
  } else {
    result = std::string(name);
  }
  return Utf8::Length(result) > 16 ? Utf8::Cut(result, 16) : result;
}

bool NameMaker::Accept(const std::string& name, std::set<std::string>& used, std::size_t maxLength) {
  if (name.empty() || Utf8::Length(name) > maxLength || used.count(name)) return false;
  if (!RealNames::FoundIn(name).empty() || !RealNames::FoundIn(ShortForm(name)).empty()) return false;
  used.insert(name);
  return true;
}

std::string NameMaker::PersonName(const NamePool& pool, WorldRandom& random) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string& first = random.Pick(pool.firstNames);
    std::string surname = random.Pick(pool.surnames);
    if (surname == first) continue;
    if (random.Chance(pool.doubleSurnamePercent)) {
      const std::string& second = random.Pick(pool.surnames);
      if (second != surname && second != first) surname += " " + second;
    }
    std::string name = first + " " + surname;
    if (Accept(name, _people, 28)) return name;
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
  const std::string& head = random.Pick(pool.townHeads);
  const std::string& tail = random.Pick(pool.townTails);
  // "Valval", "Tepetepec": a piece twice over makes no town.
  if (Utf8::Lower(Utf8::Trim(head)).find(Utf8::Lower(tail.substr(0, 3))) == 0) return {};
  return Join(head, tail);
}

std::string NameMaker::ClubName(const NamePool& pool, WorldRandom& random) {
  if (pool.townHeads.empty() || pool.townTails.empty() || pool.clubForms.empty())
    throw std::runtime_error("the name pool " + pool.id + " has no town names for clubs");
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string town = Town(pool, random);
    if (town.empty()) continue;
    std::string form = random.Pick(pool.clubForms);
    std::size_t at = form.find("{T}");
    if (at == std::string::npos) continue;
    std::string name = form.substr(0, at) + town + form.substr(at + 3);
    if (Accept(name, _clubs, 24)) return name;
  }
  throw std::runtime_error("the name pool " + pool.id + " has run out of club names");
}
