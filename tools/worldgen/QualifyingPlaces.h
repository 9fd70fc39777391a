#pragma once
#include "data/OrgData.h"

// How many clubs of a top league reach each continental club league at the end of a season,
// as the season change reads the league's rank targets.
class QualifyingPlaces {
 public:
  // Places in the first continental league ("SL").
  static int Stars(const OrgData& league);
  // Places in the second ("ML").
  static int Major(const OrgData& league);
};
