#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The glyphs of one font at one pixel size, copied out of the font's atlas so that painters
// on several threads can read them.
class GlyphSet {
 public:
  struct Mask {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // top row first
  };

  // Renders the characters of chars; an empty set when the font cannot be read.
  GlyphSet(const std::string& fontFile, int pixelSize, std::string_view chars);
  bool valid() const { return !_glyphs.empty(); }
  // The text's ink, tightly cropped.
  Mask Text(std::string_view text) const;

 private:
  struct Glyph {
    int width = 0, height = 0, left = 0, top = 0;
    float advance = 0;
    std::vector<std::uint8_t> coverage;
  };
  std::map<char, Glyph> _glyphs;
};
