#pragma once
#include <cstdint>
#include <string_view>

// The kind of a kick at a point.
enum class ShotType : std::int32_t {
  None = 0,
  Normal = 1,
  Goal = 2,
};

constexpr std::string_view ToString(ShotType value) {
  switch (value) {
    case ShotType::None: return "None";
    case ShotType::Normal: return "Normal";
    case ShotType::Goal: return "Goal";
  }
  return "";
}
