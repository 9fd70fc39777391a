/*
 * Accumulates coloured shapes and coverage masks in a float RGBA buffer and exports it as PNG.
 * Fill and Blend both reduce their input to one alpha per pixel and pass it to Composite, so later
 * calls paint over earlier ones. Colours are stored unmultiplied by alpha, with row 0 at the top.
 */
#include "Raster.h"

#include <algorithm>
#include <cmath>

#include "platform/ImageCodec.h"

namespace {
constexpr int kSamples = 4;
}

Raster::Raster(int width, int height)
    : _width(width), _height(height), _rgba(static_cast<std::size_t>(width * height * 4), 0.0f) {}

// Callers must keep x and y inside the raster.
void Raster::Composite(int x, int y, KitColor color, float alpha) {
  if (alpha <= 0) return;
  float* px = &_rgba[static_cast<std::size_t>((y * _width + x) * 4)];
  float da = px[3];
  // Half alpha over half alpha gives 0.5 + 0.5 × 0.5 = 0.75; dividing by this sum below keeps the
  // stored colour unmultiplied.
  float oa = alpha + da * (1 - alpha);
  const float src[3] = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f};
  for (int i = 0; i < 3; ++i) px[i] = oa > 0 ? (src[i] * alpha + px[i] * da * (1 - alpha)) / oa : 0;
  px[3] = oa;
}

void Raster::Fill(const Shape& shape, KitColor color, float alpha) { Fill(shape, Box{}, color, alpha); }

void Raster::Fill(const Shape& shape, const Box& box, KitColor color, float alpha) {
  float bw = box.x1 - box.x0, bh = box.y1 - box.y0;
  // Maps the box to 0..1 for the shape, so the box needs a nonzero width and height; the shape is
  // also asked about points outside it.
  auto inside = [&](float px, float py) { return shape((px / _width - box.x0) / bw, (py / _height - box.y0) / bh); };
  int gw = _width + 1;
  // One more corner than pixels each way lets neighbouring pixels share results.
  std::vector<char> corners(static_cast<std::size_t>(gw * (_height + 1)));
  for (int y = 0; y <= _height; ++y)
    for (int x = 0; x <= _width; ++x) corners[static_cast<std::size_t>(y * gw + x)] = inside(float(x), float(y));
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      char a = corners[static_cast<std::size_t>(y * gw + x)], b = corners[static_cast<std::size_t>(y * gw + x + 1)];
      char c = corners[static_cast<std::size_t>((y + 1) * gw + x)],
           d = corners[static_cast<std::size_t>((y + 1) * gw + x + 1)];
      float coverage;
      // Agreement of the corners and centre skips the 16 samples; otherwise 4 hits of 16 give
      // coverage 0.25.
      if (a == b && b == c && c == d && a == inside(x + 0.5f, y + 0.5f)) {
        coverage = a ? 1.0f : 0.0f;
      } else {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples);
        coverage = static_cast<float>(hits) / (kSamples * kSamples);
      }
      Composite(x, y, color, alpha * coverage);
    }
  }
}

void Raster::Blend(const std::vector<std::uint8_t>& coverage, int width, int height, int left, int top,
                   KitColor color) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int tx = left + x, ty = top + y;
      // Masks may overhang the edges; skipping those pixels keeps Composite's index in range.
      if (tx < 0 || ty < 0 || tx >= _width || ty >= _height) continue;
      Composite(tx, ty, color, coverage[static_cast<std::size_t>(y * width + x)] / 255.0f);
    }
}

std::vector<std::uint8_t> Raster::EncodePNG() const {
  platform::ImageCodec::Pixels image;
  image.width = _width;
  image.height = _height;
  image.rgba.resize(_rgba.size());
  // The codec takes the bottom row first.
  for (int y = 0; y < _height; ++y)
    for (int i = 0; i < _width * 4; ++i) {
      float v = _rgba[static_cast<std::size_t>(y * _width * 4 + i)];
      image.rgba[static_cast<std::size_t>((_height - 1 - y) * _width * 4 + i)] =
          static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }
  return platform::ImageCodec::EncodePNG(image);
}
