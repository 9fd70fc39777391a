/*
 * Lays out UTF-8 text in lines and emits one textured rectangle per visible glyph. Populate finds
 * the font, has Measure break and size the lines, then places them in the rect by alignment.
 * Glyphs are measured in whole font pixels and scaled back to layout units by unitsPerPixel.
 * Populate also stores the font and pixel size that mainTexture uses to pick the atlas, so the
 * texture and the glyph coordinates agree.
 */
#include "platform/Text.h"

#include <cmath>

#include "platform/ContentReader.h"
#include "platform/RectTransform.h"

namespace platform {

namespace {
// Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // character.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size() + (extra == 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload bits. The bytes C3 A9 give 3, then 3 * 64 + 0x29 =
    // 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      unsigned char n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (n & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only one byte is skipped, so a valid character starting inside it is
    // still found.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

std::vector<std::u32string> Split(const std::u32string& s, char32_t sep) {
  // Starting with one part means empty text still gives one empty part, and separators in a row
  // give empty parts between them.
  std::vector<std::u32string> parts(1);
  for (char32_t c : s) {
    if (c == sep)
      parts.emplace_back();
    else
      parts.back().push_back(c);
  }
  return parts;
}
}  // namespace

std::shared_ptr<Texture> Text::mainTexture() const {
  return _font && _pixelSize > 0 ? _font->atlas(_pixelSize) : Texture::White();
}

float Text::Advance(Font& f, int pixelSize, const std::u32string& s, float unitsPerPixel) {
  float w = 0;
  for (char32_t c : s) w += f.GetGlyph(pixelSize, c).advance;
  return w * unitsPerPixel;
}

Text::Layout Text::Measure(Font& f, int size, float pixelsPerUnit, float maxWidth) {
  Layout l;
  l.pixelSize = std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, Font::kMaxPixelSize);
  // Makes up for the rounding to whole pixels: size 24 at 1.3 pixels per unit is drawn at 31
  // pixels, and 24 / 31 scales it back to 24 units.
  l.unitsPerPixel = static_cast<float>(size) / l.pixelSize;
  Font::Metrics m = f.GetMetrics(l.pixelSize);
  l.ascender = m.ascender * l.unitsPerPixel;
  l.lineHeight = m.lineHeight * l.unitsPerPixel * lineSpacing;
  float space = Advance(f, l.pixelSize, U" ", l.unitsPerPixel);
  for (const std::u32string& paragraph : Split(DecodeUtf8(text), U'\n')) {
    if (!wrap || maxWidth <= 0) {
      l.lines.push_back({paragraph, Advance(f, l.pixelSize, paragraph, l.unitsPerPixel)});
      continue;
    }
    Line line;
    for (const std::u32string& word : Split(paragraph, U' ')) {
      float w = Advance(f, l.pixelSize, word, l.unitsPerPixel);
      // An empty line takes any word, so a word wider than maxWidth gets a line of its own and may
      // stick out.
      if (!line.chars.empty() && line.width + space + w > maxWidth) {
        l.lines.push_back(line);
        line = {};
      }
      if (!line.chars.empty()) {
        line.chars.push_back(U' ');
        line.width += space;
      }
      line.chars += word;
      line.width += w;
    }
    l.lines.push_back(line);
  }
  for (auto& line : l.lines) l.width = std::max(l.width, line.width);
  float descent = -m.descender * l.unitsPerPixel;
  // Line spacing counts only between lines; three lines take two line heights plus one ascender
  // and one descent.
  l.height = l.lines.empty() ? 0 : (l.lines.size() - 1) * l.lineHeight + l.ascender + descent;
  return l;
}

Vector2 Text::PreferredSize(float pixelsPerUnit) {
  auto f = Font::Find(font, weight, italic);
  if (!f) return Vector2(0);
  bool wrapped = wrap;
  // Measure reads the member, so wrapping is switched off around the call and then restored.
  wrap = false;
  Layout l = Measure(*f, fontSize, pixelsPerUnit, 0);
  wrap = wrapped;
  return {l.width, l.height};
}

void Text::Populate(UIGeometry& out, float pixelsPerUnit) {
  std::string key = font + "/" + weight + (italic ? "/i" : "");
  // The font is looked up again only when its name, weight or slant changes; a failed lookup is
  // remembered too.
  if (key != _fontKey) {
    _font = Font::Find(font, weight, italic);
    _fontKey = key;
  }
  if (!_font || text.empty()) return;
  Rect r = rectTransform().rect();
  int size = std::max(fontSize, 1);
  Layout l = Measure(*_font, size, pixelsPerUnit, r.width);
  if (bestFit) {
    for (size = std::max(maxSize, 1); size > std::max(minSize, 1); --size) {
      l = Measure(*_font, size, pixelsPerUnit, r.width);
      // The width is tested as well, because wrapping cannot shorten a single long word.
      if (l.height <= r.height && l.width <= r.width) break;
    }
    // When no larger size fits, the smallest is used even if it overflows.
    if (size <= std::max(minSize, 1)) l = Measure(*_font, size = std::max(minSize, 1), pixelsPerUnit, r.width);
  }
  _appliedSize = size;
  _pixelSize = l.pixelSize;
  // The alignments run row by row, three to a row: MiddleRight is 5, giving column 2 and row 1.
  int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  // y grows upwards, so the middle row puts a text 40 high in a rect 100 high with its top at 70.
  float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + l.height) / 2 : r.y + l.height;
  float baseline = top - l.ascender;
  float upp = l.unitsPerPixel;
  for (const Line& line : l.lines) {
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - line.width) / 2 : r.xMax() - line.width;
    // Glyphs start on whole pixels so that they stay sharp.
    x = std::round(x / upp) * upp;
    // Only the drawn y is rounded; baseline keeps its exact value, so rounding does not build up
    // over the lines.
    float y = std::round(baseline / upp) * upp;
    for (char32_t c : line.chars) {
      const Font::Glyph& g = _font->GetGlyph(l.pixelSize, c);
      if (g.size.x > 0 && g.size.y > 0) {
        // The bearing gives the glyph's top above the baseline, and subtracting the height gives
        // the rect's lower edge.
        Rect q{x + g.bearing.x * upp, y + (g.bearing.y - g.size.y) * upp, g.size.x * upp, g.size.y * upp};
        out.AddRect(q, g.uv, color);
      }
      x += g.advance * upp;
    }
    baseline -= l.lineHeight;
  }
}

void Text::Read(const ContentReader& r) {
  Graphic::Read(r);
  r.Get("text", text);
  r.Get("font", font);
  r.Get("weight", weight);
  r.Get("italic", italic);
  r.Get("fontSize", fontSize);
  r.GetEnum("alignment", alignment,
            {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
             "LowerCenter", "LowerRight"});
  r.Get("wrap", wrap);
  r.Get("lineSpacing", lineSpacing);
  r.Get("bestFit", bestFit);
  r.Get("minSize", minSize);
  r.Get("maxSize", maxSize);
  fontSize = std::clamp(fontSize, 1, 1000);
}

}  // namespace platform
