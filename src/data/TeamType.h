#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class TeamType : std::int32_t {
  None = 0,
  Club = 1,
  National = 2,
};

constexpr std::string_view RecordName(TeamType) { return "TeamType"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(TeamType value) {
  switch (value) {
    case TeamType::None:
      return "None";
    case TeamType::Club:
      return "Club";
    case TeamType::National:
      return "National";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
