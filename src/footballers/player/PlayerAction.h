/*
 * Numbers a footballer's actions as 32-bit integers and maps each to its name, at compile time or
 * at run time; the two lists are matched by hand, so a new action needs a line in both.
 */
#pragma once
#include <cstdint>
#include <string_view>

// A footballer's role in the team's shape, or what he is busy doing.
enum class PlayerAction : std::int32_t {
  // Zero, so a value-initialised PlayerAction is None.
  None = 0,
  Positioning = 1,
  GoBall = 2,
  Dribbling = 3,
  Holding = 4,
  Shoting = 5,
  Press1 = 6,
  Press2 = 7,
  Stopper = 8,
  Helper = 9,
  Escape = 10,
  GoalKeeping = 11,
  Tackling = 12,
  Sliding = 13,
  Stumbling = 14,
  Falling = 15,
  Skill = 16,
};

// The value's name; empty outside the enumeration.
constexpr std::string_view ToString(PlayerAction value) {
  // Without a default label, compilers that check enum switches can warn when an action has no
  // case.
  switch (value) {
    case PlayerAction::None: return "None";
    case PlayerAction::Positioning: return "Positioning";
    case PlayerAction::GoBall: return "GoBall";
    case PlayerAction::Dribbling: return "Dribbling";
    case PlayerAction::Holding: return "Holding";
    case PlayerAction::Shoting: return "Shoting";
    case PlayerAction::Press1: return "Press1";
    case PlayerAction::Press2: return "Press2";
    case PlayerAction::Stopper: return "Stopper";
    case PlayerAction::Helper: return "Helper";
    case PlayerAction::Escape: return "Escape";
    case PlayerAction::GoalKeeping: return "GoalKeeping";
    case PlayerAction::Tackling: return "Tackling";
    case PlayerAction::Sliding: return "Sliding";
    case PlayerAction::Stumbling: return "Stumbling";
    case PlayerAction::Falling: return "Falling";
    case PlayerAction::Skill: return "Skill";
  }
  // Reached by a number cast to the type, such as 17 or -1, which the fixed underlying type can
  // hold.
  return "";
}
