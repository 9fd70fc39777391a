#pragma once
#include <cstdint>
#include <string_view>

enum class Difficulty : std::int32_t {
  Amateur = 0,
  SemiPro = 1,
  Professional = 2,
};

constexpr std::string_view RecordName(Difficulty) { return "Difficulty"; }
