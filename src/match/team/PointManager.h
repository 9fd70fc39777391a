#pragma once
#include <vector>

#include "match/team/BallPointData.h"
#include "match/team/PlayerPointData.h"
#include "platform/Component.h"

// The set-piece spots of the match, read from the scene's markers.
class PointManager : public platform::Component {
 public:
  static std::vector<BallPointData> ballPoints;
  static std::vector<PlayerPointData> playerPoints;

  // Before the match scene loads: both lists new and empty.
  static void Initialize();
  // Start-up state again: no points.
  static void Reset() {
    ballPoints.clear();
    playerPoints.clear();
  }
};
