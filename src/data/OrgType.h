#pragma once
#include <cstdint>
#include <string>
#include <string_view>

enum class OrgType : std::int32_t {
  None = 0,
  League = 1,
  Tournament = 2,
};

constexpr std::string_view RecordName(OrgType) { return "OrgType"; }

// The value's name as the interface shows it; a number outside the enumeration as digits.
inline std::string ToString(OrgType value) {
  switch (value) {
    case OrgType::None:
      return "None";
    case OrgType::League:
      return "League";
    case OrgType::Tournament:
      return "Tournament";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
