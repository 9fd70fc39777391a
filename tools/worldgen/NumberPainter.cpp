/*
 * Draws a number's coverage mask in white, centred on an initially transparent raster, and encodes
 * it as PNG.
 */
#include "NumberPainter.h"

#include <string>

#include "Raster.h"

std::vector<std::uint8_t> NumberPainter::Paint(int number) const {
  Raster r(kSize, kSize);
  GlyphSet::Mask m = _numerals.Text(std::to_string(number));
  r.Blend(m.coverage, m.width, m.height, (kSize - m.width) / 2, (kSize - m.height) / 2, KitColor::FromHex(0xFFFFFF));
  return r.EncodePNG();
}
