#pragma once
#include <cstdint>
#include <string_view>

enum class ViewMode : std::int32_t {
  D3 = 0,
  D2 = 1,
};

constexpr std::string_view RecordName(ViewMode) { return "ViewMode"; }
