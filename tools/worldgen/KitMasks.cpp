/*
 * Keeps the mask names in lists built on first use and returned by reference. The order of the
 * club list matters: KitMaker treats its first entry as the plain mask.
 */
#include "KitMasks.h"

#include <algorithm>

const std::vector<std::string>& KitMasks::Club() {
  static const std::vector<std::string> masks = {"plain", "stripes", "hoops",    "halves",
                                                 "sash",  "chevron", "quarters", "pinstripes"};
  return masks;
}

const std::vector<std::string>& KitMasks::National() {
  static const std::vector<std::string> masks = {"nt_plain", "nt_collar", "nt_sash", "nt_cross", "nt_stripes", "nt_hoops", "nt_halves", "nt_sides"};
  return masks;
}

const std::vector<std::string>& KitMasks::Goalkeeper() {
  static const std::vector<std::string> masks = {"gk_plain", "gk_shoulders", "gk_sides", "gk_chest", "gk_diagonal", "gk_fade"};
  return masks;
}

bool KitMasks::Knows(std::string_view name) {
  // National and goalkeeper names are refused, so "nt_plain" is not known here.
  const auto& masks = Club();
  return std::find(masks.begin(), masks.end(), name) != masks.end();
}
