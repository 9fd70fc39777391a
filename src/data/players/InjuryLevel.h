#pragma once
#include <cstdint>
#include <string_view>

enum class InjuryLevel : std::int32_t {
  Mild = 0,
  Heavy = 1,
};

constexpr std::string_view RecordName(InjuryLevel) { return "InjuryLevel"; }

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(InjuryLevel value) {
  switch (value) {
    case InjuryLevel::Mild: return "Mild";
    case InjuryLevel::Heavy: return "Heavy";
  }
  return "";
}
