/*
 * Numbers the referee's arm poses, with zero for no signal, and gives each its name as text, at
 * compile time where wanted.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The centre referee's arm signal, an animator integer.
enum class HandSignal : std::int32_t {
  None = 0,
  Whistle1 = 1,
  Whistle2 = 2,
  Card = 3,
};

constexpr std::string_view ToString(HandSignal value) {
  switch (value) {
    case HandSignal::None: return "None";
    case HandSignal::Whistle1: return "Whistle1";
    case HandSignal::Whistle2: return "Whistle2";
    case HandSignal::Card: return "Card";
  }
  return "";
}
