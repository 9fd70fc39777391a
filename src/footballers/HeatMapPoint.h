#pragma once
#include "platform/Math.h"

// One sample of a footballer's position for the heat map, with his team's pitch side then.
struct HeatMapPoint {
  int side = 0;
  platform::Vector3 position{0};
};
