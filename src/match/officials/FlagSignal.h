#pragma once
#include <cstdint>
#include <string_view>

// An assistant's flag pose, an animator integer: raised straight up, or held out to one side.
enum class FlagSignal : std::int32_t {
  None = 0,
  Middle1 = 1,
  Middle2 = 2,
  Middle3 = 3,
  Side1 = 4,
  Side2 = 5,
  Side3 = 6,
};

constexpr std::string_view ToString(FlagSignal value) {
  switch (value) {
    case FlagSignal::None: return "None";
    case FlagSignal::Middle1: return "Middle1";
    case FlagSignal::Middle2: return "Middle2";
    case FlagSignal::Middle3: return "Middle3";
    case FlagSignal::Side1: return "Side1";
    case FlagSignal::Side2: return "Side2";
    case FlagSignal::Side3: return "Side3";
  }
  return "";
}
