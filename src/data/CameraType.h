#pragma once
#include <cstdint>
#include <string_view>

enum class CameraType : std::int32_t {
  Ball = 0,
  Tele = 1,
  Vertical = 2,
};

constexpr std::string_view RecordName(CameraType) { return "CameraType"; }
