/*
 * Gives each kind of restart a fixed 32-bit number and maps it to its name, as a view of a string
 * literal that needs no owner and never expires.
 */
#pragma once
#include <cstdint>
#include <string_view>

// How play restarts. FreekickCenter and FreekickWing only pick set-piece layouts.
enum class GameAction : std::int32_t {
  None = 0,
  Centre = 1,
  Corner = 2,
  Penalty = 3,
  Out = 4,
  ThrowIn = 5,
  Offside = 6,
  Freekick = 7,
  FreekickCenter = 8,
  FreekickWing = 9,
  Exit = 10,
};

constexpr std::string_view ToString(GameAction value) {
  switch (value) {
    case GameAction::None: return "None";
    case GameAction::Centre: return "Centre";
    case GameAction::Corner: return "Corner";
    case GameAction::Penalty: return "Penalty";
    case GameAction::Out: return "Out";
    case GameAction::ThrowIn: return "ThrowIn";
    case GameAction::Offside: return "Offside";
    case GameAction::Freekick: return "Freekick";
    case GameAction::FreekickCenter: return "FreekickCenter";
    case GameAction::FreekickWing: return "FreekickWing";
    case GameAction::Exit: return "Exit";
  }
  // Reached only by a number outside the list, such as one cast from an integer.
  return "";
}
