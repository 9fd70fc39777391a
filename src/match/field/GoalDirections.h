#pragma once
#include "platform/Math.h"

// The four axis-aligned directions of a goal: forward from its line into the pitch along the
// long axis, back, and its left and right across the pitch.
struct GoalDirections {
  platform::Vector3 forward{0};
  platform::Vector3 back{0};
  platform::Vector3 left{0};
  platform::Vector3 right{0};
};
