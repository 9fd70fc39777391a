#pragma once
#include <cstdint>
#include <string_view>

enum class Foot : std::int32_t {
  None = 0,
  Left = 1,
  Right = 2,
  Both = 3,
};

constexpr std::string_view RecordName(Foot) { return "Foot"; }

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(Foot value) {
  switch (value) {
    case Foot::None: return "None";
    case Foot::Left: return "Left";
    case Foot::Right: return "Right";
    case Foot::Both: return "Both";
  }
  return "";
}
