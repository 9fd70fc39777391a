#pragma once
#include <cstdint>
#include <vector>

#include "GlyphSet.h"

// The shirt-number textures of 128 × 128: white numerals on transparency (the kit shader
// tints them), one for each number from 1 to 99.
class NumberPainter {
 public:
  static constexpr int kSize = 128;
  static constexpr int kCount = 99;

  explicit NumberPainter(const GlyphSet& numerals) : _numerals(numerals) {}
  std::vector<std::uint8_t> Paint(int number) const;

 private:
  const GlyphSet& _numerals;
};
