#pragma once
#include <cstdint>
#include <string_view>

// The match actions of the user's team that earn experience.
enum class Points : std::int32_t {
  Tackle = 0,
  Shot = 1,
  Goal = 2,
  Save = 3,
  Block = 4,
};

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(Points value) {
  switch (value) {
    case Points::Tackle: return "Tackle";
    case Points::Shot: return "Shot";
    case Points::Goal: return "Goal";
    case Points::Save: return "Save";
    case Points::Block: return "Block";
  }
  return "";
}
