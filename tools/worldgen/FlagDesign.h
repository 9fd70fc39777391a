#pragma once
#include <cstdint>
#include <vector>

// A flat flag as layers painted in order, on a field 1.5 wide and 1 high (y downwards).
enum class FlagShape {
  Rect,      // x0, y0, x1, y1
  Disc,      // cx, cy, r
  HalfDisc,  // cx, cy, r: the lower half only
  Ring,      // cx, cy, r, width
  Star,      // cx, cy, r: five points, one upwards
  Crescent,  // cx, cy, r, offset of the cut-out disc to the right
  Tri,       // x1, y1, x2, y2, x3, y3
  Sash,      // x1, y1, x2, y2, half width: a band along the segment between the two points
  Plus,      // cx, cy, half width, half length
};

struct FlagPart {
  FlagShape shape;
  std::uint32_t color;
  float v[6];
};

using FlagDesign = std::vector<FlagPart>;
