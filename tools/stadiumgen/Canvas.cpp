/*
 * Paints flat shapes, pixel text and noise into an image of floating point colours and saves it as
 * PNG. Shapes and text end in Set or Blend, which ignore pixels outside the canvas, so callers may
 * draw across the edges. Rows count from the top while painting, and Save flips them on the way
 * out. Channels may pass 1 in between, as they are clamped when saved.
 */
#include "Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/Files.h"
#include "platform/ImageCodec.h"

namespace stadiumgen {

// Takes colours as 0xRRGGBB: 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0.
Rgba Hex(std::uint32_t rgb, float a) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}

// Straight interpolation of all four channels, alpha included. Since t is not clamped, values
// outside 0 to 1 overshoot.
Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Alpha is left alone, so shading a colour does not change how much it covers.
Rgba Scale(Rgba c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A xorshift step: the same seed repeats the same sequence. The state must not be zero, because
// shifts and xors would keep it at zero for good.
std::uint32_t Rng::Next() {
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return _state;
}

Canvas::Canvas(int width, int height, Rgba fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

// Reads beyond the border return the nearest edge pixel, unlike writes, which are dropped.
Rgba Canvas::Get(int x, int y) const {
  x = std::clamp(x, 0, _width - 1);
  y = std::clamp(y, 0, _height - 1);
  return _pixels[static_cast<size_t>(y) * _width + x];
}

// Replaces the pixel, alpha included, without mixing.
void Canvas::Set(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<size_t>(y) * _width + x] = c;
}

// Lays c over the pixel with alpha that is not premultiplied. Half-opaque over half-opaque gives a
// = 0.5 + 0.5 * 0.5 = 0.75, with the new colour weighing 0.5 / 0.75 = two thirds and the old one a
// third.
void Canvas::Blend(int x, int y, Rgba c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  Rgba& d = _pixels[static_cast<size_t>(y) * _width + x];
  float a = c.a + d.a * (1 - c.a);
  // Two fully transparent colours would mean a division by zero below.
  if (a <= 0) {
    d = {0, 0, 0, 0};
    return;
  }
  d = {(c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
       (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a};
}

void Canvas::FillRect(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::BlendRect(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Blend(i, j, c);
}

// A negative inner radius tells Ring to leave out the hole.
void Canvas::FillCircle(float cx, float cy, float r, Rgba c) { Ring(cx, cy, -1, r, c); }

void Canvas::Ring(float cx, float cy, float r0, float r1, Rgba c) {
  // The box is a pixel larger than the circle so that the soft rim is not cut off.
  int x0 = static_cast<int>(std::floor(cx - r1 - 1)), x1 = static_cast<int>(std::ceil(cx + r1 + 1));
  int y0 = static_cast<int>(std::floor(cy - r1 - 1)), y1 = static_cast<int>(std::ceil(cy + r1 + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // Measured from the pixel's centre. With r1 = 10, a distance of 9.8 gives a cover of 0.7,
      // and 10.5 gives none.
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      // One pixel of soft edge on both rims.
      float cover = std::clamp(r1 - d + 0.5f, 0.0f, 1.0f) * (r0 < 0 ? 1 : std::clamp(d - r0 + 0.5f, 0.0f, 1.0f));
      if (cover > 0) Blend(x, y, {c.r, c.g, c.b, c.a * cover});
    }
}

namespace {
// 5 x 7 glyphs, one string of 7 rows of 5 columns each.
const std::map<char, std::array<const char*, 7>>& Font() {
  // Built at the first call and shared from then on. There are capitals but no small letters, and
  // the digits stop at 5; Text leaves a blank for a character that is not listed.
  static const std::map<char, std::array<const char*, 7>> font{
      {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
      {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
      {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
      {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
      {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
      {'G', {" ####", "#    ", "#    ", "#  ##", "#   #", "#   #", " ####"}},
      {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
      {'J', {"  ###", "    #", "    #", "    #", "    #", "#   #", " ### "}},
      {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
      {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
      {'M', {"#   #", "## ##", "# # #", "#   #", "#   #", "#   #", "#   #"}},
      {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
      {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
      {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
      {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
      {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
      {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
      {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
      {'W', {"#   #", "#   #", "#   #", "#   #", "# # #", "## ##", "#   #"}},
      {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
      {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
      {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
      {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
      {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
      {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
      {'3', {"#### ", "    #", "    #", " ### ", "    #", "    #", "#### "}},
      {'4', {"#   #", "#   #", "#   #", "#####", "    #", "    #", "    #"}},
      {'5', {"#####", "#    ", "#    ", "#### ", "    #", "    #", "#### "}},
      {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
      {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
      {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
      {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
  };
  return font;
}
}  // namespace

// A character takes 5 columns plus 1 of spacing, and the last spacing is taken off: 4 characters
// at scale 2 give 4 * 12 - 2 = 46.
int Canvas::TextWidth(const std::string& text, int scale) {
  return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

// The position is the top left corner of the first glyph. For text that is not empty the returned
// width equals TextWidth; the slant of italics is not counted in it.
int Canvas::Text(int x, int y, const std::string& text, int scale, Rgba c, bool italic) {
  const auto& font = Font();
  int pen = x;
  for (char ch : text) {
    auto it = font.find(ch);
    if (it != font.end())
      for (int row = 0; row < 7; ++row) {
        // Slants by moving upper rows to the right. The top row shifts by 2 * scale and the bottom
        // row by 0, so italics reach that much past the returned width.
        int shift = italic ? (6 - row) * scale / 3 : 0;
        for (int col = 0; col < 5; ++col)
          if (it->second[row][col] == '#') FillRect(pen + col * scale + shift, y + row * scale, scale, scale, c);
      }
    // Moves on for unknown characters too, which keeps the width in step with TextWidth.
    pen += 6 * scale;
  }
  return pen - x - scale;
}

// One random factor scales red, green and blue together, so the noise changes brightness rather
// than tint. Alpha stays, and the same seed gives the same grain.
void Canvas::Grain(float amount, std::uint32_t seed) {
  Rng rng(seed);
  for (Rgba& p : _pixels) {
    float k = 1 + amount * (rng.Unit() - 0.5f);
    p = {p.r * k, p.g * k, p.b * k, p.a};
  }
}

// An encoder that returns nothing makes this false, and the file at the path is then left
// untouched.
bool Canvas::Save(const std::string& path) const {
  platform::ImageCodec::Pixels out;
  out.width = _width;
  out.height = _height;
  out.rgba.resize(static_cast<size_t>(_width) * _height * 4);
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) {
      const Rgba& p = _pixels[static_cast<size_t>(y) * _width + x];
      // The game keeps the bottom row first.
      size_t o = (static_cast<size_t>(_height - 1 - y) * _width + x) * 4;
      // Clamping comes before rounding because grain and scaling can push a channel past 1, which
      // would not fit a byte.
      auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
      out.rgba[o] = byte(p.r);
      out.rgba[o + 1] = byte(p.g);
      out.rgba[o + 2] = byte(p.b);
      out.rgba[o + 3] = byte(p.a);
    }
  std::vector<std::uint8_t> png = platform::ImageCodec::EncodePNG(out);
  if (png.empty()) return false;
  platform::Files::WriteAtomically(path, png);
  return true;
}

}  // namespace stadiumgen
