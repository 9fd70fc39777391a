#pragma once
#include "platform/Math.h"

namespace platform {

// A bone's local position, rotation and scale: what clips sample and the animator writes.
struct BonePose {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1};
};

}  // namespace platform
