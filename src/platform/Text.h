#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Font.h"
#include "platform/Graphic.h"

namespace platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text in one face of a font family, laid out in its rectangle: nine-way alignment, word
// wrapping (or one line per paragraph), a line spacing factor, and optionally the largest size
// from minSize to maxSize at which it fits (best fit).
class Text : public Graphic {
 public:
  std::string text;
  std::string font = "Inter";
  std::string weight = "Regular";
  bool italic = false;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1;
  bool bestFit = false;
  int minSize = 10, maxSize = 40;

  // The size the last layout used (fontSize unless best fit shrank it).
  int appliedFontSize() const { return _appliedSize; }
  // Width and height the text needs at its font size without wrapping, in layout units.
  Vector2 PreferredSize(float pixelsPerUnit = 1);

  void Populate(UIGeometry& out, float pixelsPerUnit) override;
  std::shared_ptr<Texture> mainTexture() const override;
  void Read(const ContentReader& r) override;

 private:
  struct Line {
    std::u32string chars;
    float width = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    float lineHeight = 0, ascender = 0, width = 0, height = 0;
    int pixelSize = 0;
    float unitsPerPixel = 1;
  };
  Layout Measure(Font& f, int size, float pixelsPerUnit, float maxWidth);
  float Advance(Font& f, int pixelSize, const std::u32string& s, float unitsPerPixel);

  std::shared_ptr<Font> _font;
  std::string _fontKey;
  int _appliedSize = 0;
  int _pixelSize = 0;
};

}  // namespace platform
