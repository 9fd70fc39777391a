#pragma once
#include <cstdint>
#include <string_view>

enum class PosGroup : std::int32_t {
  None = 0,
  Defender = 1,
  Attacker = 2,
};

constexpr std::string_view RecordName(PosGroup) { return "PosGroup"; }
