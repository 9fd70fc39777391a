#pragma once
#include <cstdint>

// The zones of a league table: ranks up to asc1Rank reach the first target (the Stars League
// at level 1, promotion below), ranks after it up to asc2Rank the second (the Major League;
// 0 = none), and ranks above relRank go down.
struct RankTargets {
  std::int32_t asc1Rank = 0;
  std::int32_t asc2Rank = 0;
  std::int32_t relRank = 0;

  bool operator==(const RankTargets&) const = default;
};
