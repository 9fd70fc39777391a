#pragma once
#include "match/GameAction.h"
#include "platform/Math.h"

// Where the ball is placed for one kind of restart.
struct BallPointData {
  GameAction action = GameAction::None;
  platform::Vector3 position{0};
};
