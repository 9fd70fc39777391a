#pragma once
#include <cstdint>
#include <string_view>

// SYellow is a second yellow card in one match.
enum class CardType : std::int32_t {
  None = 0,
  Yellow = 1,
  SYellow = 2,
  Red = 3,
};

constexpr std::string_view RecordName(CardType) { return "CardType"; }

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(CardType value) {
  switch (value) {
    case CardType::None: return "None";
    case CardType::Yellow: return "Yellow";
    case CardType::SYellow: return "SYellow";
    case CardType::Red: return "Red";
  }
  return "";
}
