#pragma once
#include <cstdint>
#include <string_view>

// What a footballer's last kick was, for its trace.
enum class TraceType : std::int32_t {
  PassShot = 0,
  CrossShot = 1,
  GoalShot = 2,
};

constexpr std::string_view ToString(TraceType value) {
  switch (value) {
    case TraceType::PassShot: return "PassShot";
    case TraceType::CrossShot: return "CrossShot";
    case TraceType::GoalShot: return "GoalShot";
  }
  return "";
}
