#pragma once
#include <cstdint>
#include <vector>

#include "FlagDesign.h"
#include "Raster.h"
#include "data/Region.h"

// Flags, region icons and the neutral flag, as flat images of 120 × 80.
class FlagPainter {
 public:
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 80;

  static std::vector<std::uint8_t> Flag(const FlagDesign& design);
  static std::vector<std::uint8_t> RegionIcon(Region region);
  static std::vector<std::uint8_t> Neutral();
  // The inside test of one layer, in flag coordinates (x 0 to 1.5, y 0 to 1).
  static Raster::Shape PartShape(const FlagPart& part);
};
