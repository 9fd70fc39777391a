#pragma once
#include <cstdint>
#include <string_view>

// The per-frame status of an action key: Down and Up last one frame each.
enum class KeyStatus : std::int32_t {
  None = 0,
  Down = 1,
  Press = 2,
  Up = 3,
};

constexpr std::string_view ToString(KeyStatus value) {
  switch (value) {
    case KeyStatus::None: return "None";
    case KeyStatus::Down: return "Down";
    case KeyStatus::Press: return "Press";
    case KeyStatus::Up: return "Up";
  }
  return "";
}
