#pragma once
#include <cstdint>

// A drawn injury: its type (0 to 5) and the weeks until the player is fit again. Not saved.
struct InjuryInfo {
  std::int32_t type = 0;
  std::int32_t recoveryTime = 0;
};
