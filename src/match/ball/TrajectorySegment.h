#pragma once
#include "match/ball/TrajectoryPoint.h"

// A stretch of a predicted path up to the ground contact that ends it.
struct TrajectorySegment {
  int id = 0;
  bool closed = false;
  TrajectoryPoint startPoint;
  TrajectoryPoint maxPoint;
  // The lowest point of the ground contact that ends it, or the prediction's last point.
  TrajectoryPoint groundedPoint;
};
