#pragma once
#include "foundation/color/ColorX.h"

// Conversions from plain colours.
class ColorExt {
 public:
  static ColorX ToX(platform::Color color) { return ColorX(color); }
};
