#pragma once
#include <cstdint>
#include <vector>

#include "GlyphSet.h"
#include "Raster.h"
#include "data/OrgData.h"

// Competition logos of 128 × 128: a league's roundel with its level, a cup's shield with a
// trophy, a continental league's star, a nations' league ball, a championship's trophy and
// the world's globe.
class LogoPainter {
 public:
  static constexpr int kSize = 128;

  explicit LogoPainter(const GlyphSet& numerals) : _numerals(numerals) {}
  std::vector<std::uint8_t> Paint(const OrgData& org) const;

 private:
  void League(Raster& r, const OrgData& org) const;
  static void Cup(Raster& r, KitColor field);
  static void Continental(Raster& r, const OrgData& org);
  static void Nations(Raster& r, KitColor field);
  static void Globe(Raster& r);
  static void Trophy(Raster& r, float scale, float dy);

  const GlyphSet& _numerals;
};
