#pragma once
#include <cstdint>
#include <string_view>

// The kit items that are objects of their own on a player model, beside the body.
enum class PItem : std::int32_t {
  None = 0,
  Socks = 1,
  GkGloves = 2,
  HalfGloves = 3,
  Armband = 4,
  WristbandL = 5,
  WristbandR = 6,
};

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(PItem value) {
  switch (value) {
    case PItem::None: return "None";
    case PItem::Socks: return "Socks";
    case PItem::GkGloves: return "GkGloves";
    case PItem::HalfGloves: return "HalfGloves";
    case PItem::Armband: return "Armband";
    case PItem::WristbandL: return "WristbandL";
    case PItem::WristbandR: return "WristbandR";
  }
  return "";
}
