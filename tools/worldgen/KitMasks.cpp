#include "KitMasks.h"

#include <algorithm>

const std::vector<std::string>& KitMasks::Club() {
  static const std::vector<std::string> masks = {"plain", "stripes", "hoops",    "halves",
                                                 "sash",  "chevron", "quarters", "pinstripes"};
  return masks;
}

const std::vector<std::string>& KitMasks::National() {
  static const std::vector<std::string> masks = {"national_plain", "national_band", "national_collar"};
  return masks;
}

const std::vector<std::string>& KitMasks::Goalkeeper() {
  static const std::vector<std::string> masks = {"gk_plain", "gk_panels", "gk_shoulders"};
  return masks;
}

bool KitMasks::Knows(std::string_view name) {
  const auto& masks = Club();
  return std::find(masks.begin(), masks.end(), name) != masks.end();
}
