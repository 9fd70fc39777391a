#pragma once
#include <cstdint>
#include <string_view>

enum class GoalAction : std::int32_t {
  None = 0,
  OwnGoal = 1,
  Penalty = 2,
  GoldenGoal = 3,
};

constexpr std::string_view RecordName(GoalAction) { return "GoalAction"; }
