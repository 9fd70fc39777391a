#pragma once
#include <cstdint>
#include <string_view>

enum class Foot : std::int32_t {
  None = 0,
  Left = 1,
  Right = 2,
  Both = 3,
};

constexpr std::string_view RecordName(Foot) { return "Foot"; }
