#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class ViewMode : std::int32_t {
  D3 = 0,
  D2 = 1,
};

constexpr std::string_view RecordName(ViewMode) { return "ViewMode"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(ViewMode value) {
  switch (value) {
    case ViewMode::D3:
      return "D3";
    case ViewMode::D2:
      return "D2";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
