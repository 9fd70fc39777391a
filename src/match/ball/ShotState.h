#pragma once
#include <cstdint>
#include <string_view>

// Whether the ball's last kick is a pass still on its way.
enum class ShotState : std::int32_t {
  Shot = 0,
  Pass = 1,
};

constexpr std::string_view ToString(ShotState value) {
  switch (value) {
    case ShotState::Shot: return "Shot";
    case ShotState::Pass: return "Pass";
  }
  return "";
}
