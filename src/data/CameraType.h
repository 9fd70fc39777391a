#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class CameraType : std::int32_t {
  Ball = 0,
  Tele = 1,
  Vertical = 2,
};

constexpr std::string_view RecordName(CameraType) { return "CameraType"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(CameraType value) {
  switch (value) {
    case CameraType::Ball:
      return "Ball";
    case CameraType::Tele:
      return "Tele";
    case CameraType::Vertical:
      return "Vertical";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
