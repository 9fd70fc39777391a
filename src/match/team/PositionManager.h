#pragma once
#include <vector>

#include "menus/Side.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Team;

// The team's shape: each frame, before its footballers act, every player gets his action and
// target point. It also cuts the pitch into zones counted from the team's own goal line and
// tells the wings apart.
class PositionManager : public platform::Component {
 public:
  Team* team = nullptr;
  float wingSize = 20;  // width of the central strip, metres
  int areaCount = 6;    // zones along the pitch length
  std::vector<float> areas;  // zone limits, metres from the own goal line

  // Each player back to positioning, aiming at his slot's point (his own position when the
  // team's positioning is off); while play runs and the ball is free, the player nearest to
  // taking it goes for it and becomes the team's ball player.
  void DoUpdate();
  // The zone limits: areaCount equal slices of the pitch length.
  void DefineAreas();
  // 1 for the zone next to the own goal line; 0 beyond the last limit or without a goal.
  int GetAreaLevel(platform::Vector3 point) const;
  Side GetWingSide(platform::Vector3 point) const { return GetWingSide(point, wingSize); }
  // Center within centerSize / 2 of the long axis, else the side of the team's goal it lies on.
  Side GetWingSide(platform::Vector3 point, float centerSize) const;

  // Authored: "wingSize", "areaCount".
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
};
