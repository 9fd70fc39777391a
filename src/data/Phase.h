#pragma once
#include <cstdint>
#include <string_view>

// The stage of a tournament; None in a league.
enum class Phase : std::int32_t {
  None = 0,
  PlayoffSemiFinals = 1,
  PlayoffFinals = 2,
  Groups = 3,
  RoundOf32 = 4,
  RoundOf16 = 5,
  QuarterFinals = 6,
  SemiFinals = 7,
  Final = 8,
};

constexpr std::string_view RecordName(Phase) { return "Phase"; }
