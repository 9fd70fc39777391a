#pragma once
#include <cstdint>
#include <string_view>

enum class FoulType : std::int32_t {
  Mild = 0,
  Normal = 1,
  Hard = 2,
};

constexpr std::string_view RecordName(FoulType) { return "FoulType"; }

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(FoulType value) {
  switch (value) {
    case FoulType::Mild: return "Mild";
    case FoulType::Normal: return "Normal";
    case FoulType::Hard: return "Hard";
  }
  return "";
}
