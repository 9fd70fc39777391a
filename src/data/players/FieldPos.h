#pragma once
#include <cstdint>
#include <string_view>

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
