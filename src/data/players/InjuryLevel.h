#pragma once
#include <cstdint>
#include <string_view>

enum class InjuryLevel : std::int32_t {
  Mild = 0,
  Heavy = 1,
};

constexpr std::string_view RecordName(InjuryLevel) { return "InjuryLevel"; }
