#pragma once
#include <cstdint>
#include <string_view>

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
