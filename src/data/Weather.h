#pragma once
#include <cstdint>
#include <string_view>

enum class Weather : std::int32_t {
  Clear = 0,
  Rainy = 1,
  Snowy = 2,
  Random = 3,
};

constexpr std::string_view RecordName(Weather) { return "Weather"; }
