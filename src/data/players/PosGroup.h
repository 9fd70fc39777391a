#pragma once
#include <cstdint>
#include <string_view>

enum class PosGroup : std::int32_t {
  None = 0,
  Defender = 1,
  Attacker = 2,
};

constexpr std::string_view RecordName(PosGroup) { return "PosGroup"; }

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(PosGroup value) {
  switch (value) {
    case PosGroup::None: return "None";
    case PosGroup::Defender: return "Defender";
    case PosGroup::Attacker: return "Attacker";
  }
  return "";
}
