#pragma once
#include "footballers/Limb.h"

namespace platform {
class Transform;
}

// One reach band of the footballer's body. The two markers are authored on the model; their
// world heights in the rest pose become the band, and the markers are then removed.
struct ReachData {
  int id = 0;
  Limb limb = Limb::Foot;
  platform::Transform* minPoint = nullptr;
  platform::Transform* maxPoint = nullptr;
  float minHeight = 0;
  float maxHeight = 0;

  // minHeight <= height < maxHeight.
  bool InReach(float height) const { return minHeight <= height && height < maxHeight; }
};
