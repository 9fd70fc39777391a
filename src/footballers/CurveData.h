#pragma once
#include "platform/Math.h"

// The curve request of a shootout kick: the arc's side (-1 or 1), its greatest sideways offset
// and its ends on the ground.
struct CurveData {
  int side = 1;
  float radius = 0;
  platform::Vector3 startPoint{0};
  platform::Vector3 endPoint{0};
};
