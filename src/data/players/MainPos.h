#pragma once
#include <cstdint>
#include <string_view>

enum class MainPos : std::int32_t {
  None = 0,
  GK = 1,
  DF = 2,
  MF = 3,
  FW = 4,
};

constexpr std::string_view RecordName(MainPos) { return "MainPos"; }
