#pragma once
#include "platform/Math.h"

// One point of a predicted ball path.
struct TrajectoryPoint {
  int id = 0;
  int segmentId = 0;
  bool curve = false;
  float speed = 0;
  float time = 0;
  float distance = 0;
  float rayDistance = 0;
  // Origin: the position; direction: unit vector to the next point (the motion for the last).
  platform::Ray ray{{0, 0, 0}, {0, 0, 0}};

  platform::Vector3 position() const { return ray.origin; }
  platform::Vector3 direction() const { return ray.direction; }
  float height() const { return ray.origin.y; }
};
