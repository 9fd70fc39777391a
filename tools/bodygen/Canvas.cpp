/*
 * Turns paint functions into pixels, blends further layers over them and packs the result as PNG
 * bytes. Fill and Over both go through Sampled, which calls the paint at points inside each pixel.
 * Colours are stored with straight alpha, so averaging and blending weight by alpha and divide it
 * out again. Hash, Noise, Mix and Hex keep no state and serve the paint functions.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ImageCodec.h"

namespace bodygen {

Color Canvas::Sampled(const Paint& paint, int x, int y, int samples) const {
  if (samples == 1) return paint({(x + 0.5f) / _width, (y + 0.5f) / _height});
  Color sum(0, 0, 0, 0);
  static const float offsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  // Weighting by alpha keeps clear samples from darkening edges. One opaque white sample among
  // three clear ones gives white at alpha 0.25, where a plain average would give dark grey.
  for (const auto& o : offsets) {
    Color c = paint({(x + o[0]) / _width, (y + o[1]) / _height});
    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
  }
  if (sum.a <= 0) return {0, 0, 0, 0};
  return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / 4};
}

void Canvas::Fill(const Paint& paint, int samples) {
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) _pixels[static_cast<size_t>(y) * _width + x] = Sampled(paint, x, y, samples);
}

void Canvas::Over(const Paint& paint) {
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) {
      Color& d = _pixels[static_cast<size_t>(y) * _width + x];
      Color s = Sampled(paint, x, y, 4);
      // Alpha of the paint laid over the pixel. White at 0.5 over opaque black gives alpha 1 and
      // grey 0.5; where both are clear the pixel is left alone, which avoids dividing by zero.
      float a = s.a + d.a * (1 - s.a);
      if (a <= 0) continue;
      d = {(s.r * s.a + d.r * d.a * (1 - s.a)) / a, (s.g * s.a + d.g * d.a * (1 - s.a)) / a,
           (s.b * s.a + d.b * d.a * (1 - s.a)) / a, a};
    }
}

// Takes the pixel containing uv without blending neighbours. Clamping makes uv = 1 the last pixel
// and points outside the nearest edge.
Color Canvas::At(Vector2 uv) const {
  int x = std::clamp(static_cast<int>(uv.x * _width), 0, _width - 1);
  int y = std::clamp(static_cast<int>(uv.y * _height), 0, _height - 1);
  return _pixels[static_cast<size_t>(y) * _width + x];
}

std::vector<std::uint8_t> Canvas::Png() const {
  platform::ImageCodec::Pixels p{_width, _height, {}};
  p.rgba.reserve(_pixels.size() * 4);
  // The clamp matters because paints may exceed 1: 1.04 would become 265, which does not fit a
  // byte.
  for (const Color& c : _pixels)
    for (float v : {c.r, c.g, c.b, c.a})
      p.rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
  return platform::ImageCodec::EncodePNG(p);
}

// Unsigned arithmetic wraps by definition, so the value repeats for the same cell and seed. Only
// 24 bits are kept because a float holds them exactly, so the result stays below 1.
float Canvas::Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

float Canvas::Noise(Vector2 uv, float f, int seed) {
  float x = uv.x * f, y = uv.y * f;
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float tx = x - xi, ty = y - yi;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  int period = std::max(1, static_cast<int>(std::lround(f)));
  // Cells wrap at the rounded frequency, so a whole frequency tiles: at 16, cell 16 is cell 0
  // again. Adding the period brings negative cells into range, -1 becoming 15.
  auto h = [&](int a, int b) { return Hash(((a % period) + period) % period, ((b % period) + period) % period, seed); };
  float top = h(xi, yi + 1) * (1 - tx) + h(xi + 1, yi + 1) * tx;
  float bottom = h(xi, yi) * (1 - tx) + h(xi + 1, yi) * tx;
  return bottom * (1 - ty) + top * ty;
}

Color Canvas::Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Reads 0xRRGGBB and makes it opaque; bits above the lowest 24 are ignored.
Color Canvas::Hex(std::uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

}  // namespace bodygen
