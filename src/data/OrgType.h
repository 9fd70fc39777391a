#pragma once
#include <cstdint>
#include <string_view>

enum class OrgType : std::int32_t {
  None = 0,
  League = 1,
  Tournament = 2,
};

constexpr std::string_view RecordName(OrgType) { return "OrgType"; }
