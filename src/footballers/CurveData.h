#pragma once
#include "platform/Math.h"

// The curve request of a shootout kick: the arc's side (-1 or 1), its greatest sideways offset
// and its ends on the ground.
struct CurveData {
  int side = 1;
  float radius = 0;
  platform::Vector3 startPoint{0};
  platform::Vector3 endPoint{0};

  // The way from start to end turned a quarter towards side; zero when the ends meet.
  platform::Vector3 GetCurveDirection() const;
  // The apex of the bend: the chord's midpoint pushed radius metres towards side.
  platform::Vector3 GetMaxCurvePoint() const;
  void ClampRadius(float maxRadius);
};
