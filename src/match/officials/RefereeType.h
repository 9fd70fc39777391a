#pragma once
#include <cstdint>
#include <string_view>

// The centre referee or one of his two assistants on the touchlines.
enum class RefereeType : std::int32_t {
  Center = 0,
  Side = 1,
};

constexpr std::string_view ToString(RefereeType value) {
  switch (value) {
    case RefereeType::Center: return "Center";
    case RefereeType::Side: return "Side";
  }
  return "";
}
