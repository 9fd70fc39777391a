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

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(Phase value) {
  switch (value) {
    case Phase::None: return "None";
    case Phase::PlayoffSemiFinals: return "PlayoffSemiFinals";
    case Phase::PlayoffFinals: return "PlayoffFinals";
    case Phase::Groups: return "Groups";
    case Phase::RoundOf32: return "RoundOf32";
    case Phase::RoundOf16: return "RoundOf16";
    case Phase::QuarterFinals: return "QuarterFinals";
    case Phase::SemiFinals: return "SemiFinals";
    case Phase::Final: return "Final";
  }
  return "";
}
