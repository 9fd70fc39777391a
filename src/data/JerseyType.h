#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class JerseyType : std::int32_t {
  None = 0,
  Goalkeeper = 1,
  Player = 2,
};

constexpr std::string_view RecordName(JerseyType) { return "JerseyType"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(JerseyType value) {
  switch (value) {
    case JerseyType::None:
      return "None";
    case JerseyType::Goalkeeper:
      return "Goalkeeper";
    case JerseyType::Player:
      return "Player";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
