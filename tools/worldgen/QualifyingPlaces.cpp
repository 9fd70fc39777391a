/*
 * Derives both counts from a league's region and country; anything but a top-level club league
 * gets zero.
 */
#include "QualifyingPlaces.h"

namespace {
bool IsTopClubLeague(const OrgData& o) {
  return o.type == OrgType::League && o.teamType == TeamType::Club && o.level == 1;
}
bool IsBigFour(const OrgData& o) {
  return o.country == "EN" || o.country == "ES" || o.country == "IT" || o.country == "DE";
}
}  // namespace

int QualifyingPlaces::Stars(const OrgData& o) {
  if (!IsTopClubLeague(o)) return 0;
  if (o.region != Region::Europe || IsBigFour(o)) return 4;
  return o.country == "FR" ? 3 : 2;
}

int QualifyingPlaces::Major(const OrgData& o) {
  if (!IsTopClubLeague(o) || o.region != Region::Europe) return 0;
  // Splits a total of 6 or 5: the big four get 4 + 2, France 3 + 3, the rest of Europe 2 + 3.
  return (IsBigFour(o) || o.country == "FR" ? 6 : 5) - Stars(o);
}
