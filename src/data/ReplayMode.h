#pragma once
#include <cstdint>
#include <string_view>

enum class ReplayMode : std::int32_t {
  None = 0,
  Goals = 1,
  Shots = 2,
};

constexpr std::string_view RecordName(ReplayMode) { return "ReplayMode"; }
