#pragma once
#include <cstdint>
#include <string_view>

enum class ControlMode : std::int32_t {
  Manual = 0,
  ManualTouch = 1,
  AutomaticTouch = 2,
};

constexpr std::string_view RecordName(ControlMode) { return "ControlMode"; }
