#pragma once
#include <cstdint>
#include <string_view>

// How a match is played, and how a finished one was decided.
enum class GameMode : std::int32_t {
  None = 0,
  Match = 1,
  AttackAndDefend = 2,
  Penalties = 3,
  FreeKicks = 4,
};

constexpr std::string_view RecordName(GameMode) { return "GameMode"; }
