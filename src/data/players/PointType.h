#pragma once
#include <cstdint>
#include <string_view>

// The kind of a tactics-board slot: a bench slot or a pitch slot (All selects both).
enum class PointType : std::int32_t {
  All = 0,
  Subs = 1,
  Tactical = 2,
};

constexpr std::string_view ToString(PointType value) {
  switch (value) {
    case PointType::All: return "All";
    case PointType::Subs: return "Subs";
    case PointType::Tactical: return "Tactical";
  }
  return "";
}
