#pragma once
#include <span>
#include <string>

#include "platform/Math.h"

template <class T>
class RecordSchema;

// A colour as it is kept in saved records: four floats from 0 to 1 (a is the opacity).
class ColorX {
 public:
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  static const ColorX clear;
  static const ColorX black;
  static const ColorX white;

  constexpr ColorX() = default;
  constexpr ColorX(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  constexpr explicit ColorX(platform::Color c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
  explicit ColorX(const std::string& html) : ColorX(ToColor(html)) {}

  platform::Color color() const { return {r, g, b, a}; }
  void SetColor(platform::Color c) { *this = ColorX(c); }

  bool operator==(const ColorX&) const = default;

  // Hex text "RRGGBB" or "RRGGBBAA", with or without a leading "#": an opaque colour for six
  // digits. Text that is not such a colour gives opaque black (logged).
  static platform::Color ToColor(const std::string& html);
  // The same with the alpha replaced by a.
  static platform::Color ToColor(const std::string& html, float a);
  // Opaque, with r, g and b each drawn in [0, 1].
  static platform::Color RandomColor();
  // A uniformly chosen element; fully transparent black for an empty array.
  static platform::Color RandomColor(std::span<const platform::Color> colors);
  // CIE76 difference in CIELAB (D65); alpha plays no part.
  static float Distance(platform::Color c1, platform::Color c2);
  // The element farthest from color (the earlier on ties); fully transparent black when empty.
  static platform::Color GetFarColor(platform::Color color, std::span<const platform::Color> colors);

  static void Describe(RecordSchema<ColorX>& schema);
};
