#pragma once
#include <cstdint>
#include <string_view>

// Which whistle sound plays (an index into the match's whistle clips).
enum class Whistle : std::int32_t {
  None = 0,
  Short = 1,
  Long = 2,
  Halftime = 3,
  Fulltime = 4,
};

constexpr std::string_view ToString(Whistle value) {
  switch (value) {
    case Whistle::None: return "None";
    case Whistle::Short: return "Short";
    case Whistle::Long: return "Long";
    case Whistle::Halftime: return "Halftime";
    case Whistle::Fulltime: return "Fulltime";
  }
  return "";
}
