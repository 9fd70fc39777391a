#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Country.h"

// Every country that a team or player of the world belongs to: the sixteen club countries of
// the region table first, in its order, then the other nations region by region.
class Countries {
 public:
  static const std::vector<Country>& All();
  static const std::vector<Country>& ClubCountries();
  // The country of that code, or null.
  static const Country* Find(std::string_view code);
  static std::vector<const Country*> OfRegion(Region region);
  static bool IsClubCountry(std::string_view code);
  // The lower-case name of a region as region icons are named ("europe").
  static std::string RegionName(Region region);
  static std::string RegionCode(Region region);
};
