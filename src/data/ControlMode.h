#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class ControlMode : std::int32_t {
  Manual = 0,
  ManualTouch = 1,
  AutomaticTouch = 2,
};

constexpr std::string_view RecordName(ControlMode) { return "ControlMode"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(ControlMode value) {
  switch (value) {
    case ControlMode::Manual:
      return "Manual";
    case ControlMode::ManualTouch:
      return "ManualTouch";
    case ControlMode::AutomaticTouch:
      return "AutomaticTouch";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
