#pragma once
#include <cstdint>
#include <string_view>

enum class JoystickMode : std::int32_t {
  Free = 0,
  Fixed = 1,
};

constexpr std::string_view RecordName(JoystickMode) { return "JoystickMode"; }
