#pragma once
#include "platform/Component.h"

class Team;

// The team's shape: each frame, before its footballers act, every player gets his action and
// target point.
class PositionManager : public platform::Component {
 public:
  Team* team = nullptr;

  // Each player back to positioning, aiming at his slot's point (his own position when the
  // team's positioning is off); while play runs and the ball is free, the player nearest to
  // taking it goes for it and becomes the team's ball player.
  void DoUpdate();

  void OnCreate() override;
};
