/*
 * Scales XYZ by the white point, bends it into CIELAB and measures straight distances there.
 */
#include "foundation/color/LabColor.h"

#include <cmath>

namespace {
// The two branches meet near 0.2069, so the curve has no visible jump.
float F(float t) { return t > 0.008856f ? std::pow(t, 0.33333334f) : 7.787f * t + 0.13793103f; }
}  // namespace

LabColor LabColor::FromXYZ(XYZColor color) {
  float fx = F(color.x / 95.047f), fy = F(color.y / 100.0f), fz = F(color.z / 108.883f);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

float LabColor::Distance(LabColor color) const {
  float dl = l - color.l, da = a - color.a, db = b - color.b;
  return std::sqrt(dl * dl + da * da + db * db);
}
