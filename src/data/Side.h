#pragma once
#include <cstdint>
#include <string_view>

// The wing of a board slot, an event or a zone.
enum class Side : std::int32_t {
  Center = 0,
  Left = 1,
  Right = 2,
};

constexpr std::string_view ToString(Side value) {
  switch (value) {
    case Side::Center: return "Center";
    case Side::Left: return "Left";
    case Side::Right: return "Right";
  }
  return "";
}
