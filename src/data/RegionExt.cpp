/*
 * Cuts first, then upper-cases: "Asia" becomes "As", then "AS".
 */
#include "data/RegionExt.h"

#include "data/NameText.h"

std::string RegionExt::Code(Region region) { return NameText::Upper(NameText::Left(ToString(region), 2)); }
