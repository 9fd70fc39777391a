/*
 * Classifies a goal and turns the class into compile-time text.
 */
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

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(GoalAction value) {
  // With no default label, compilers can warn when a new enumerator lacks a case.
  switch (value) {
    case GoalAction::None: return "None";
    case GoalAction::OwnGoal: return "OwnGoal";
    case GoalAction::Penalty: return "Penalty";
    case GoalAction::GoldenGoal: return "GoldenGoal";
  }
  return "";
}
