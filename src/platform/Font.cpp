/*
 * Loads font faces through FreeType and draws their glyphs on demand into one texture atlas per
 * pixel size. Find turns a family and style into a file and keeps the fonts it has loaded;
 * GetGlyph looks in the atlas of its size and calls Render on a miss. A face has only one active
 * size, shared by all the atlases, so SetSize must come before metrics or glyphs are read from it.
 */
#include "platform/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>
#include <set>

#include "platform/Content.h"
#include "platform/Log.h"

namespace platform {

namespace {
constexpr int kAtlasSide = 1024;

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) {
      Log::Error("FreeType does not start");
      return static_cast<FT_Library>(nullptr);
    }
    return l;
  }();
  return library;
}

FT_Face Face(void* f) { return static_cast<FT_Face>(f); }
}  // namespace

Font::~Font() {
  if (_face) FT_Done_Face(Face(_face));
}

std::shared_ptr<Font> Font::Load(const std::string& relative) {
  auto bytes = Content::ReadBytes(relative);
  if (!bytes) {
    Log::Error("font file missing: " + relative);
    return nullptr;
  }
  if (!Library()) return nullptr;
  std::shared_ptr<Font> font(new Font());
  font->_path = relative;
  // Filled before the face is opened and left alone afterwards: FT_New_Memory_Face does not copy
  // the data, so these bytes must stay in place until FT_Done_Face.
  font->_bytes.assign(bytes->begin(), bytes->end());
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(Library(), font->_bytes.data(), static_cast<FT_Long>(font->_bytes.size()), 0, &face)) {
    Log::Error("font file damaged: " + relative);
    return nullptr;
  }
  font->_face = face;
  return font;
}

std::shared_ptr<Font> Font::Find(const std::string& family, const std::string& weight, bool italic) {
  static std::map<std::string, std::shared_ptr<Font>> fonts;
  static std::set<std::string> reported;
  auto file = [&](const std::string& w, bool i) {
    std::string style = w == "Regular" && i ? "Italic" : w + (i ? "Italic" : "");
    return "fonts/" + family + "-" + style + ".otf";
  };
  std::string wanted = file(weight, italic);
  if (auto it = fonts.find(wanted); it != fonts.end()) return it->second;
  // For Inter, Bold and italic this tries fonts/Inter-BoldItalic.otf, fonts/Inter-Bold.otf and
  // fonts/Inter-Regular.otf. The hit is stored under the name first wanted, so the next call skips
  // the search; a miss is not stored and is searched for again.
  for (const std::string& candidate : {wanted, file(weight, false), file("Regular", false)}) {
    if (Content::Find(candidate).empty()) continue;
    auto font = Load(candidate);
    if (!font) continue;
    fonts[wanted] = font;
    return font;
  }
  if (reported.insert(wanted).second) Log::Error("no font file for " + family + " " + weight);
  return nullptr;
}

bool Font::SetSize(int pixelSize) {
  if (_currentSize == pixelSize) return true;
  if (FT_Set_Pixel_Sizes(Face(_face), 0, static_cast<FT_UInt>(pixelSize))) return false;
  _currentSize = pixelSize;
  return true;
}

Font::Metrics Font::GetMetrics(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  if (!SetSize(pixelSize)) return {};
  const FT_Size_Metrics& m = Face(_face)->size->metrics;
  // FreeType gives these in 64ths of a pixel: 1216 is 19 pixels.
  return {m.ascender / 64.0f, m.descender / 64.0f, m.height / 64.0f};
}

Font::Atlas& Font::AtlasFor(int pixelSize) {
  Atlas& a = _atlases[pixelSize];
  if (!a.texture) {
    // Glyphs are drawn at the size they were made for, and the atlas changes as text does.
    a.texture = std::make_shared<Texture>(kAtlasSide, kAtlasSide, false);
    a.texture->name = _path + "@" + std::to_string(pixelSize);
    std::vector<std::uint8_t>& clear = a.texture->EditPixels();
    for (size_t i = 0; i < clear.size(); i += 4) clear[i] = clear[i + 1] = clear[i + 2] = 255;
  }
  return a;
}

std::shared_ptr<Texture> Font::atlas(int pixelSize) {
  return AtlasFor(std::clamp(pixelSize, 1, kMaxPixelSize)).texture;
}

const Font::Glyph& Font::GetGlyph(int pixelSize, char32_t codepoint) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  Atlas& a = AtlasFor(pixelSize);
  auto it = a.glyphs.find(codepoint);
  if (it != a.glyphs.end()) return it->second;
  // A glyph that failed is stored as well, so it is not tried again. The returned reference stays
  // valid as more glyphs are added, since std::map does not move its elements.
  return a.glyphs[codepoint] = Render(a, pixelSize, codepoint);
}

Font::Glyph Font::Render(Atlas& a, int pixelSize, char32_t codepoint) {
  Glyph g;
  if (!SetSize(pixelSize)) return g;
  FT_Face face = Face(_face);
  FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return g;
  FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  g.advance = slot->advance.x / 64.0f;
  g.bearing = {static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top)};
  g.size = {static_cast<float>(bm.width), static_cast<float>(bm.rows)};
  g.valid = true;
  int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
  // A space, for example, has no pixels but is valid and keeps its advance.
  if (w == 0 || h == 0) return g;
  // Glyphs fill a row from left to right with a one-pixel gap. At penX 1000 a glyph 30 wide would
  // need 1031, past 1024, so it starts a new row beyond the tallest glyph of this one.
  if (a.penX + w + 1 > kAtlasSide) {
    a.penX = 1;
    a.penY += a.rowHeight + 1;
    a.rowHeight = 0;
  }
  if (a.penY + h + 1 > kAtlasSide || w + 2 > kAtlasSide) {
    if (!a.full) Log::Warning("glyph atlas full: " + a.texture->name);
    a.full = true;
    // The glyph stays valid and keeps its advance, so text holds its spacing although this glyph
    // has no area.
    g.size = Vector2(0);
    return g;
  }
  std::vector<std::uint8_t>& pixels = a.texture->EditPixels();
  // Bitmap rows run top to bottom; the atlas keeps the bottom row first.
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = bm.buffer + y * bm.pitch;
    int row = a.penY + (h - 1 - y);
    std::uint8_t* dst = pixels.data() + (static_cast<size_t>(row) * kAtlasSide + a.penX) * 4;
    for (int x = 0; x < w; ++x) dst[x * 4 + 3] = src[x];
  }
  float side = static_cast<float>(kAtlasSide);
  g.uv = {a.penX / side, a.penY / side, w / side, h / side};
  a.penX += w + 1;
  a.rowHeight = std::max(a.rowHeight, h);
  return g;
}

}  // namespace platform
