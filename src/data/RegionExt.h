#pragma once
#include <string>

#include "data/Region.h"

class RegionExt {
 public:
  // The first two letters of the region's name in upper case ("EU", "WO"): the prefix of the
  // codes of regional competitions.
  static std::string Code(Region region);
};
