#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class Region : std::int32_t {
  None = 0,
  Europe = 1,
  America = 2,
  Asia = 3,
  Africa = 4,
  World = 5,
};

constexpr std::string_view RecordName(Region) { return "Region"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(Region value) {
  switch (value) {
    case Region::None:
      return "None";
    case Region::Europe:
      return "Europe";
    case Region::America:
      return "America";
    case Region::Asia:
      return "Asia";
    case Region::Africa:
      return "Africa";
    case Region::World:
      return "World";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
