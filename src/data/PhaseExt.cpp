/*
 * Turns a phase into display text by using its number as an index into a table of names.
 */
#include "data/PhaseExt.h"

#include <array>
#include <cctype>

namespace {
// The order must follow the numbers of Phase: 4, RoundOf32, reads "Round of 32".
constexpr std::array<const char*, 9> kNames = {
    "",           "Play-off Semi-Finals", "Play-off Finals", "Group Stage", "Round of 32",
    "Round of 16", "Quarter-Finals",      "Semi-Finals",     "Final",
};
}  // namespace

std::string PhaseExt::ToName(Phase phase) {
  // A negative number becomes a huge index in this cast, so one upper bound check covers both
  // ends.
  auto index = static_cast<std::size_t>(phase);
  return index < kNames.size() ? kNames[index] : "";
}

std::string PhaseExt::ToUpName(Phase phase) {
  std::string name = ToName(phase);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}
