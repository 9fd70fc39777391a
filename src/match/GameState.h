/*
 * Numbers the reasons for a stoppage and maps each to its name without allocating.
 */
#pragma once
#include <cstdint>
#include <string_view>

// What stopped play.
enum class GameState : std::int32_t {
  None = 0,
  Kickoff = 1,
  Halftime = 2,
  Fulltime = 3,
  Goal = 4,
  Foul = 5,
  Penalties = 6,
  Freekicks = 7,
};

constexpr std::string_view ToString(GameState value) {
  switch (value) {
    case GameState::None: return "None";
    case GameState::Kickoff: return "Kickoff";
    case GameState::Halftime: return "Halftime";
    case GameState::Fulltime: return "Fulltime";
    case GameState::Goal: return "Goal";
    case GameState::Foul: return "Foul";
    case GameState::Penalties: return "Penalties";
    case GameState::Freekicks: return "Freekicks";
  }
  // A number outside the list, possible through a cast, gives an empty view.
  return "";
}
