/*
 * Numbers a match's periods in playing order, with 0 for none, and turns each into text at compile
 * time where possible.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The half being played.
enum class Half : std::int32_t {
  None = 0,
  First = 1,
  Second = 2,
  FirstExtra = 3,
  SecondExtra = 4,
};

constexpr std::string_view ToString(Half value) {
  switch (value) {
    case Half::None: return "None";
    case Half::First: return "First";
    case Half::Second: return "Second";
    case Half::FirstExtra: return "FirstExtra";
    case Half::SecondExtra: return "SecondExtra";
  }
  return "";
}
