#pragma once
#include <cstdint>
#include <vector>

#include "Raster.h"
#include "data/TeamData.h"

// Team crests of 128 × 128: a shield or round badge in the home kit's colours with the kit's
// pattern (stripes, hoops, halves, sash, chevron, quarters, a band), outlined; a national
// team's shield carries its flag.
class CrestPainter {
 public:
  static constexpr int kSize = 128;
  enum class Outline { Heater, Round, Pointed };

  static std::vector<std::uint8_t> Paint(const TeamData& team);
  static Raster::Shape Body(Outline outline);
  // The outline grown by a factor around the centre.
  static Raster::Shape Grown(Outline outline, float factor);

 private:
  static Raster::Shape Pattern(const std::string& mask);
  static Outline OutlineOf(const TeamData& team);
};
