#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class DataType : std::int32_t {
  None = 0,
  Org = 1,
  Team = 2,
  Player = 3,
};

constexpr std::string_view RecordName(DataType) { return "DataType"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(DataType value) {
  switch (value) {
    case DataType::None:
      return "None";
    case DataType::Org:
      return "Org";
    case DataType::Team:
      return "Team";
    case DataType::Player:
      return "Player";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
