#pragma once
#include <cstdint>
#include <string_view>

// Which of an official's hands holds the flag.
enum class Hand : std::int32_t {
  None = 0,
  Left = 1,
  Right = 2,
};

constexpr std::string_view ToString(Hand value) {
  switch (value) {
    case Hand::None: return "None";
    case Hand::Left: return "Left";
    case Hand::Right: return "Right";
  }
  return "";
}
