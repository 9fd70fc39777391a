#pragma once

// Random reals on a grid of hundredths.
class RandomX {
 public:
  // A value in steps of 0.01 with max included: a whole number drawn in
  // [trunc(min·100), trunc(max·100) + 1), divided by 100 and clamped into [min, max].
  static float Range(float min, float max);
};
