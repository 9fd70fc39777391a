#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Texture.h"

namespace platform {

// One font file of the content folder ("fonts/Inter-Bold.otf") rendered into glyph atlases,
// one per pixel size. Glyph bitmaps are white with their coverage in alpha.
class Font {
 public:
  struct Glyph {
    Rect uv;               // in the atlas texture
    Vector2 size{0};       // pixels
    Vector2 bearing{0};    // pixels from the pen to the bitmap's left and top edges
    float advance = 0;     // pixels
    bool valid = false;
  };
  struct Metrics {
    float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender below zero
  };
  static constexpr int kMaxPixelSize = 512;

  // The face of a family, weight ("Regular", "Medium", "SemiBold", "Bold", "ExtraBold",
  // "Black") and slant, falling back to the upright face, then to the regular one; shared and
  // kept. nullptr (logged once) when no file of the family is there.
  static std::shared_ptr<Font> Find(const std::string& family, const std::string& weight, bool italic);
  // A font from a content file; nullptr with a logged reason when missing or damaged.
  static std::shared_ptr<Font> Load(const std::string& relative);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return _path; }
  Metrics GetMetrics(int pixelSize);
  const Glyph& GetGlyph(int pixelSize, char32_t codepoint);
  std::shared_ptr<Texture> atlas(int pixelSize);

 private:
  struct Atlas {
    std::shared_ptr<Texture> texture;
    std::map<char32_t, Glyph> glyphs;
    int penX = 1, penY = 1, rowHeight = 0;
    bool full = false;
  };
  Font() = default;
  Atlas& AtlasFor(int pixelSize);
  bool SetSize(int pixelSize);
  Glyph Render(Atlas& atlas, int pixelSize, char32_t codepoint);

  std::string _path;
  std::vector<unsigned char> _bytes;  // FreeType reads the face from this memory
  void* _face = nullptr;
  int _currentSize = 0;
  std::map<int, Atlas> _atlases;
};

}  // namespace platform
