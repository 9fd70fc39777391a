#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {
class Transform;
}

// One chain of bones that a head look bends, from firstTransform (its top, say the spine) down
// to lastTransform (say the head), with its own limits and responsiveness. Angles in degrees.
class BendingSegment {
 public:
  platform::Transform* firstTransform = nullptr;
  platform::Transform* lastTransform = nullptr;
  float thresholdAngleDifference = 0;  // dead zone before the chain bends
  float bendingMultiplier = 0.6f;      // share of the angle beyond the dead zone; negative inverts
  float maxAngleDifference = 30;       // the most the chain may lag behind the target
  float maxBendingAngleH = 80;
  float maxBendingAngleV = 80;
  float responsiveness = 5;  // smoothing rate, per second
  bool overrideAnimation = false;  // start from the rest pose instead of the animated one

  // The smoothed bend and up direction, and the frame of reference (set up on creation).
  float angleH = 0;
  float angleV = 0;
  platform::Vector3 dirUp{0, 1, 0};
  platform::Vector3 referenceLookDir{0, 0, 1};
  platform::Vector3 referenceUpDir{0, 1, 0};
  int chainLength = 0;
  // Local rotations at set-up, index 0 at firstTransform, the last at lastTransform.
  std::vector<platform::Quaternion> origRotations;
};
