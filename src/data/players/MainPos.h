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

// The value's name ("" for a number that names no value).
constexpr std::string_view ToString(MainPos value) {
  switch (value) {
    case MainPos::None: return "None";
    case MainPos::GK: return "GK";
    case MainPos::DF: return "DF";
    case MainPos::MF: return "MF";
    case MainPos::FW: return "FW";
  }
  return "";
}
