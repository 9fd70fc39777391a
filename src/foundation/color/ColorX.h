#pragma once

template <class T>
class RecordSchema;

// A colour as it is kept in saved records: four floats from 0 to 1.
class ColorX {
 public:
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr ColorX() = default;
  constexpr ColorX(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

  bool operator==(const ColorX&) const = default;

  static void Describe(RecordSchema<ColorX>& schema);
};
