#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "KitColor.h"

// An image painted from shapes: each shape is an inside test over unit coordinates (x to the
// right and y downwards, 0 to 1 across the image, or over the given box), composited with
// anti-aliased edges. Pixels whose corners agree take the shape whole; edge pixels are
// sampled 4 × 4 times.
class Raster {
 public:
  using Shape = std::function<bool(float x, float y)>;
  struct Box {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
  };

  Raster(int width, int height);

  void Fill(const Shape& shape, KitColor color, float alpha = 1.0f);
  // The shape over coordinates that span the box (in unit coordinates of the image).
  void Fill(const Shape& shape, const Box& box, KitColor color, float alpha = 1.0f);
  // Composites a coverage mask (one byte a pixel, top row first) at a pixel offset.
  void Blend(const std::vector<std::uint8_t>& coverage, int width, int height, int left, int top, KitColor color);

  int width() const { return _width; }
  int height() const { return _height; }
  // PNG bytes of the image.
  std::vector<std::uint8_t> EncodePNG() const;

 private:
  void Composite(int x, int y, KitColor color, float alpha);

  int _width, _height;
  std::vector<float> _rgba;  // straight colour, top row first
};
