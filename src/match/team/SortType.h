#pragma once
#include <cstdint>
#include <string_view>

// How players are matched to set-piece spots and team lists are ordered.
enum class SortType : std::int32_t {
  Position = 0,
  Positioning = 1,
  Tactical = 2,
};

constexpr std::string_view ToString(SortType value) {
  switch (value) {
    case SortType::Position: return "Position";
    case SortType::Positioning: return "Positioning";
    case SortType::Tactical: return "Tactical";
  }
  return "";
}
