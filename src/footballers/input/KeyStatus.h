#pragma once
#include <cstdint>
#include <string>

// Where a key is in its press: Down and Up each last one frame.
enum class KeyStatus : std::int32_t {
  None = 0,
  Down = 1,
  Press = 2,
  Up = 3,
};

inline std::string ToString(KeyStatus value) {
  switch (value) {
    case KeyStatus::None: return "None";
    case KeyStatus::Down: return "Down";
    case KeyStatus::Press: return "Press";
    case KeyStatus::Up: return "Up";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}
