#pragma once
#include <cstdint>
#include <string_view>

enum class DataType : std::int32_t {
  None = 0,
  Org = 1,
  Team = 2,
  Player = 3,
};

constexpr std::string_view RecordName(DataType) { return "DataType"; }
