/*
 * Copies glyph bitmaps out of a font atlas once, then composes text masks from the copies alone.
 * The constructor turns atlas rows over so that the top row comes first, and Text lays glyphs
 * along a baseline, measures their common box and merges them into it.
 */
#include "GlyphSet.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Font.h"

GlyphSet::GlyphSet(const std::string& fontFile, int pixelSize, std::string_view chars) {
  auto font = platform::Font::Load(fontFile);
  if (!font) return;
  // Requests the characters before the atlas is read, so that its pixels and side are taken with
  // all of them asked for.
  for (char c : chars) font->GetGlyph(pixelSize, static_cast<char32_t>(c));
  auto atlas = font->atlas(pixelSize);
  const auto& pixels = atlas->pixels();
  int side = atlas->width();
  for (char c : chars) {
    const auto& g = font->GetGlyph(pixelSize, static_cast<char32_t>(c));
    if (!g.valid) continue;
    Glyph out;
    out.width = static_cast<int>(g.size.x);
    out.height = static_cast<int>(g.size.y);
    out.left = static_cast<int>(g.bearing.x);
    out.top = static_cast<int>(g.bearing.y);
    out.advance = g.advance;
    // The texture coordinates are fractions of the atlas side. The width serves for both axes, so
    // the atlas has to be square.
    int penX = static_cast<int>(std::lround(g.uv.x * side)), penY = static_cast<int>(std::lround(g.uv.y * side));
    out.coverage.resize(static_cast<std::size_t>(out.width * out.height));
    // The atlas keeps the bottom row first.
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.coverage[static_cast<std::size_t>(y * out.width + x)] =
            pixels[static_cast<std::size_t>(((penY + out.height - 1 - y) * side + penX + x) * 4 + 3)];
    _glyphs.emplace(c, std::move(out));
  }
}

GlyphSet::Mask GlyphSet::Text(std::string_view text) const {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  float pen = 0;
  std::vector<std::pair<const Glyph*, int>> placed;
  for (char c : text) {
    auto it = _glyphs.find(c);
    // A character without a glyph is skipped and takes no space.
    if (it == _glyphs.end()) continue;
    const Glyph& g = it->second;
    // Only the position is rounded, not the pen, so errors do not add up: an advance of 10.4 gives
    // 0, 10, 21, 31.
    int x = static_cast<int>(std::lround(pen)) + g.left;
    placed.emplace_back(&g, x);
    minX = std::min(minX, x), maxX = std::max(maxX, x + g.width);
    // Rows count downwards from the baseline, so a glyph whose top is 12 begins at row -12.
    minY = std::min(minY, -g.top), maxY = std::max(maxY, -g.top + g.height);
    pen += g.advance;
  }
  Mask mask;
  if (placed.empty()) return mask;
  mask.width = maxX - minX;
  mask.height = maxY - minY;
  mask.coverage.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
  for (auto [g, x] : placed)
    for (int y = 0; y < g->height; ++y)
      for (int gx = 0; gx < g->width; ++gx) {
        auto& dst = mask.coverage[static_cast<std::size_t>((y - g->top - minY) * mask.width + x - minX + gx)];
        // The larger coverage wins, so the empty corner of one glyph's box does not erase a
        // neighbour it overlaps.
        dst = std::max(dst, g->coverage[static_cast<std::size_t>(y * g->width + gx)]);
      }
  return mask;
}
