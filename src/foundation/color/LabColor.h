#pragma once
#include "foundation/color/XYZColor.h"

// A colour in CIELAB (D65 white).
class LabColor {
 public:
  float l = 0;
  float a = 0;
  float b = 0;

  static LabColor FromXYZ(XYZColor color);
  // CIE76 difference: the straight distance in CIELAB.
  float Distance(LabColor color) const;
};
