#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class Difficulty : std::int32_t {
  Amateur = 0,
  SemiPro = 1,
  Professional = 2,
};

constexpr std::string_view RecordName(Difficulty) { return "Difficulty"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(Difficulty value) {
  switch (value) {
    case Difficulty::Amateur:
      return "Amateur";
    case Difficulty::SemiPro:
      return "SemiPro";
    case Difficulty::Professional:
      return "Professional";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
