#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace stadiumgen {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

Rgba Hex(std::uint32_t rgb, float a = 1);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Scale(Rgba c, float k);

// An RGBA image drawn in code. y runs downwards from the top row, as images are drawn; Save
// writes a PNG (through the game's encoder) with the rows as the game keeps them.
class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

  int width() const { return _width; }
  int height() const { return _height; }
  Rgba Get(int x, int y) const;
  void Set(int x, int y, Rgba c);
  // Source-over blending.
  void Blend(int x, int y, Rgba c);
  void FillRect(int x, int y, int w, int h, Rgba c);
  void BlendRect(int x, int y, int w, int h, Rgba c);
  void FillCircle(float cx, float cy, float r, Rgba c);
  void Ring(float cx, float cy, float r0, float r1, Rgba c);
  // Uppercase letters, digits and a few marks in a 5 x 7 pixel font scaled by scale; returns
  // the width drawn.
  int Text(int x, int y, const std::string& text, int scale, Rgba c, bool italic = false);
  static int TextWidth(const std::string& text, int scale);
  // Multiplies each pixel's colour by 1 + amount × (noise - 0.5), from a fixed seed.
  void Grain(float amount, std::uint32_t seed);

  bool Save(const std::string& path) const;

 private:
  int _width, _height;
  std::vector<Rgba> _pixels;
};

// A small fixed-seed generator so that every run writes the same files.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : _state(seed ? seed : 1) {}
  std::uint32_t Next();
  float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  int Int(int lo, int hiExclusive) { return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hiExclusive - lo)); }

 private:
  std::uint32_t _state;
};

}  // namespace stadiumgen
