#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"

namespace bodygen {

using platform::Color;
using platform::Vector2;

// An RGBA image painted by functions of the texture coordinates (0..1, v up from the bottom
// row), four samples a pixel for smooth edges.
class Canvas {
 public:
  using Paint = std::function<Color(Vector2 uv)>;
  Canvas(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

  // samples 4 smooths the edges of hard shapes; 1 is for paint that smooths its own edges.
  void Fill(const Paint& paint, int samples = 4);
  // Paint over what is there, blended by the painted colour's alpha.
  void Over(const Paint& paint);
  Color At(Vector2 uv) const;
  std::vector<std::uint8_t> Png() const;
  int width() const { return _width; }
  int height() const { return _height; }

  // A small repeatable noise in [0, 1) for a cell of a grid.
  static float Hash(int x, int y, int seed = 0);
  // Smooth value noise over uv at a frequency.
  static float Noise(Vector2 uv, float frequency, int seed = 0);
  static Color Mix(Color a, Color b, float t);
  static Color Hex(std::uint32_t rgb);

 private:
  Color Sampled(const Paint& paint, int x, int y, int samples) const;
  int _width, _height;
  std::vector<Color> _pixels;
};

}  // namespace bodygen
