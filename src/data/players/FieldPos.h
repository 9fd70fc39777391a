/*
 * Names the positions on the pitch and turns each into text.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The numeric order carries meaning: PlayerData sorts by it and cuts squads from None to CF, so
// renumbering changes the order of players and which positions lose players first.
enum class FieldPos : std::int32_t {
  None = 0,
  GK = 1,
  CB = 2,
  LB = 3,
  RB = 4,
  DM = 5,
  CM = 6,
  LM = 7,
  RM = 8,
  AM = 9,
  LW = 10,
  RW = 11,
  CF = 12,
};

constexpr std::string_view RecordName(FieldPos) { return "FieldPos"; }

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(FieldPos value) {
  switch (value) {
    case FieldPos::None: return "None";
    case FieldPos::GK: return "GK";
    case FieldPos::CB: return "CB";
    case FieldPos::LB: return "LB";
    case FieldPos::RB: return "RB";
    case FieldPos::DM: return "DM";
    case FieldPos::CM: return "CM";
    case FieldPos::LM: return "LM";
    case FieldPos::RM: return "RM";
    case FieldPos::AM: return "AM";
    case FieldPos::LW: return "LW";
    case FieldPos::RW: return "RW";
    case FieldPos::CF: return "CF";
  }
  return "";
}
