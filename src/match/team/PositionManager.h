#pragma once
#include "platform/Component.h"

class Team;

// The team's shape: each frame, before its footballers act, every player gets his action and
// target point.
class PositionManager : public platform::Component {
 public:
  Team* team = nullptr;

  // Each player back to positioning, aiming at his slot's point (his own position when the
  // team's positioning is off); the team's ball player is the first who goes for the ball.
  void DoUpdate();
  // At the match start: the zones the shape is measured in.
  void DefineAreas();

  void OnCreate() override;
};
