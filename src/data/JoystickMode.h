#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class JoystickMode : std::int32_t {
  Free = 0,
  Fixed = 1,
};

constexpr std::string_view RecordName(JoystickMode) { return "JoystickMode"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(JoystickMode value) {
  switch (value) {
    case JoystickMode::Free:
      return "Free";
    case JoystickMode::Fixed:
      return "Fixed";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
