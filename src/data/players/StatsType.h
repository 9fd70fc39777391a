/*
 * Numbers the player statistics and gives each value its text.
 */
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

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(StatsType value) {
  // Without a default case compilers can warn when a new value has no name; unknown numbers reach
  // the return below.
  switch (value) {
    case StatsType::Goal: return "Goal";
    case StatsType::Assist: return "Assist";
    case StatsType::Saves: return "Saves";
    case StatsType::YellowCard: return "YellowCard";
    case StatsType::RedCard: return "RedCard";
  }
  return "";
}
