#pragma once
#include <cstdint>
#include <string_view>

enum class TeamType : std::int32_t {
  None = 0,
  Club = 1,
  National = 2,
};

constexpr std::string_view RecordName(TeamType) { return "TeamType"; }
