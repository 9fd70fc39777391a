/*
 * Undoes the sRGB curve for each channel, then mixes the three into XYZ.
 */
#include "foundation/color/XYZColor.h"

#include <cmath>

namespace {
float Linear(float v) {
  float l = v > 0.04045f ? std::pow((v + 0.055f) / 1.055f, 2.4f) : v / 12.92f;
  return l * 100;
}
}  // namespace

XYZColor XYZColor::FromColor(platform::Color color) {
  float r = Linear(color.r), g = Linear(color.g), b = Linear(color.b);
  // For white, the second row sums to 1, giving a y of 100.
  return {0.4124f * r + 0.3576f * g + 0.1805f * b, 0.2126f * r + 0.7152f * g + 0.0722f * b,
          0.0193f * r + 0.1192f * g + 0.9505f * b};
}
