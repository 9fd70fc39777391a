#pragma once
#include <cstdint>
#include <string_view>

enum class FoulType : std::int32_t {
  Mild = 0,
  Normal = 1,
  Hard = 2,
};

constexpr std::string_view RecordName(FoulType) { return "FoulType"; }
