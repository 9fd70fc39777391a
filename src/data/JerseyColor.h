#pragma once
#include <string_view>

#include "foundation/color/ColorX.h"
#include "platform/Math.h"

// The colour arithmetic of the kit rules: colours from the hex text of the team records, the
// perceptual distance that tells kits apart, random kit colours, and the stored form.
class JerseyColor {
 public:
  // "RRGGBB" or "RRGGBBAA", with or without "#"; transparent black for any other text.
  static platform::Color FromHex(std::string_view html);
  // The CIE76 difference in CIELAB (sRGB, D65); alpha plays no part.
  static float Distance(platform::Color a, platform::Color b);
  // Red, green and blue each uniform in [0, 1], opaque.
  static platform::Color Random();

  static ColorX ToX(platform::Color c) { return {c.r, c.g, c.b, c.a}; }
  static platform::Color FromX(const ColorX& c) { return {c.r, c.g, c.b, c.a}; }
};
