/*
 * Works out a line's distance from its own goal and its players' spread, each held within authored
 * bounds.
 */
#include "match/team/PositionData.h"

#include <algorithm>

#include "platform/ContentReader.h"

// With rate 0.5, start 10 and bounds 15 to 45, an attack at 60 gives 35; one at 100 gives 55, cut
// to 45.
float PositionData::GetMoveDistance(float attackDistance) const {
  float d = (attackDistance + moveStartDistance) * moveRate;
  if (d < minMoveDistance) return minMoveDistance;
  return d > maxMoveDistance ? maxMoveDistance : d;
}

float PositionData::GetCloserDistance(float attackDistance, float pitchLength) const {
  // A length of zero or less takes the maximum rate instead of dividing by it.
  float r = pitchLength > 0 ? maxCloserRate * attackDistance / pitchLength : maxCloserRate;
  if (r < minCloserRate) return minCloserRate;
  return r > maxCloserRate ? maxCloserRate : r;
}

void PositionData::Read(const platform::ContentReader& r) {
  r.GetEnum("position", position, {"None", "GK", "DF", "MF", "FW"});
  r.Get("moveRate", moveRate);
  r.Get("minMoveDistance", minMoveDistance);
  r.Get("maxMoveDistance", maxMoveDistance);
  r.Get("moveStartDistance", moveStartDistance);
  r.Get("minCloserRate", minCloserRate);
  r.Get("maxCloserRate", maxCloserRate);
  r.Get("slidingRate", slidingRate);
  r.Get("slidingWingRate", slidingWingRate);
}
