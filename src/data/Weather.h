#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class Weather : std::int32_t {
  Clear = 0,
  Rainy = 1,
  Snowy = 2,
  Random = 3,
};

constexpr std::string_view RecordName(Weather) { return "Weather"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(Weather value) {
  switch (value) {
    case Weather::Clear:
      return "Clear";
    case Weather::Rainy:
      return "Rainy";
    case Weather::Snowy:
      return "Snowy";
    case Weather::Random:
      return "Random";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
