#pragma once
#include <cstdint>
#include <string_view>

// Who has the ball: nobody (in flight, rolling or resting, also once struck), the owner winding
// up a kick, a goalkeeper holding it, or an owner dribbling it.
enum class BallState : std::int32_t {
  Free = 0,
  Shoting = 1,
  Holding = 2,
  Dribbling = 3,
};

constexpr std::string_view ToString(BallState value) {
  switch (value) {
    case BallState::Free: return "Free";
    case BallState::Shoting: return "Shoting";
    case BallState::Holding: return "Holding";
    case BallState::Dribbling: return "Dribbling";
  }
  return "";
}
