/*
 * Names the kinds of item a player can wear and turns each into text.
 */
#pragma once
#include <cstdint>
#include <string_view>

// PlayerAccessory::NameToType scans from 0 to Wristband, so the values must stay contiguous with
// Wristband last.
enum class AccessoryType : std::int32_t {
  None = 0,
  Boots = 1,
  Socks = 2,
  Sleeves = 3,
  GkGloves = 4,
  Gloves = 5,
  Wristband = 6,
};

constexpr std::string_view RecordName(AccessoryType) { return "AccessoryType"; }

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(AccessoryType value) {
  switch (value) {
    case AccessoryType::None: return "None";
    case AccessoryType::Boots: return "Boots";
    case AccessoryType::Socks: return "Socks";
    case AccessoryType::Sleeves: return "Sleeves";
    case AccessoryType::GkGloves: return "GkGloves";
    case AccessoryType::Gloves: return "Gloves";
    case AccessoryType::Wristband: return "Wristband";
  }
  return "";
}
