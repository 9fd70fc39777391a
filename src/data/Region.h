#pragma once
#include <cstdint>
#include <string_view>

enum class Region : std::int32_t {
  None = 0,
  Europe = 1,
  America = 2,
  Asia = 3,
  Africa = 4,
  World = 5,
};

constexpr std::string_view RecordName(Region) { return "Region"; }
