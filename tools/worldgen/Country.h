#pragma once
#include <cstdint>
#include <string>

#include "FlagDesign.h"
#include "data/Region.h"

// A country of the fictional world: its code, name and region as the records keep them, the
// name pool its people and towns come from, its footballing strength (1 to 100), its flag and
// its national team's colours.
struct Country {
  std::string code;
  std::string name;
  Region region = Region::None;
  std::string pool;
  int rating = 0;
  std::uint32_t kit1 = 0;
  std::uint32_t kit2 = 0;
  FlagDesign flag;
};
