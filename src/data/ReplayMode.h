#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class ReplayMode : std::int32_t {
  None = 0,
  Goals = 1,
  Shots = 2,
};

constexpr std::string_view RecordName(ReplayMode) { return "ReplayMode"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(ReplayMode value) {
  switch (value) {
    case ReplayMode::None:
      return "None";
    case ReplayMode::Goals:
      return "Goals";
    case ReplayMode::Shots:
      return "Shots";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
