/*
 * Gives the kinds of pass fixed 32-bit values and turns each into its name as static text, with an
 * empty view for a value outside the list.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The kind of a pass.
enum class PassType : std::int32_t {
  None = 0,
  Normal = 1,
  Cross = 2,
  Goal = 3,
  Wall = 4,
  Kickoff = 5,
  Escape = 6,
};

constexpr std::string_view ToString(PassType value) {
  switch (value) {
    case PassType::None: return "None";
    case PassType::Normal: return "Normal";
    case PassType::Cross: return "Cross";
    case PassType::Goal: return "Goal";
    case PassType::Wall: return "Wall";
    case PassType::Kickoff: return "Kickoff";
    case PassType::Escape: return "Escape";
  }
  return "";
}
