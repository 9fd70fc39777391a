#pragma once
#include "platform/Math.h"

// A colour in CIE XYZ, scaled so that the white's Y is 100.
class XYZColor {
 public:
  float x = 0;
  float y = 0;
  float z = 0;

  // From sRGB through linear RGB (alpha ignored).
  static XYZColor FromColor(platform::Color color);
};
