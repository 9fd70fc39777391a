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

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(GameMode value) {
  switch (value) {
    case GameMode::None: return "None";
    case GameMode::Match: return "Match";
    case GameMode::AttackAndDefend: return "AttackAndDefend";
    case GameMode::Penalties: return "Penalties";
    case GameMode::FreeKicks: return "FreeKicks";
  }
  return "";
}
