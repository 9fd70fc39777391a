#pragma once
#include <cstdint>
#include <string_view>

enum class StatsType : std::int32_t {
  Goal = 0,
  Assist = 1,
  Saves = 2,
  YellowCard = 3,
  RedCard = 4,
};

constexpr std::string_view RecordName(StatsType) { return "StatsType"; }
