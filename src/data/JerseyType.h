#pragma once
#include <cstdint>
#include <string_view>

enum class JerseyType : std::int32_t {
  None = 0,
  Goalkeeper = 1,
  Player = 2,
};

constexpr std::string_view RecordName(JerseyType) { return "JerseyType"; }
