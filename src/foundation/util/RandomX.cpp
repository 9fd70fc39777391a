#include "foundation/util/RandomX.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"

namespace {
// Hundredths as a whole number, held within the range of int.
int Hundredths(float v) { return static_cast<int>(std::clamp(std::trunc(v * 100), -2.0e9f, 2.0e9f)); }
}  // namespace

float RandomX::Range(float min, float max) {
  if (!std::isfinite(min) || !std::isfinite(max)) return min;
  float v = static_cast<float>(platform::Random::Range(Hundredths(min), Hundredths(max) + 1)) / 100;
  return std::min(std::max(v, min), max);
}
