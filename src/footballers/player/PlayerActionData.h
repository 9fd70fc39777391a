#pragma once
#include "footballers/player/EscapePoint.h"
#include "footballers/player/PlayerAction.h"
#include "platform/Math.h"

// A footballer's role as the team gives it, what he did in the last frame, and the points and
// times of his positioning.
struct PlayerActionData {
  PlayerAction action = PlayerAction::None;
  PlayerAction lastAction = PlayerAction::None;
  EscapePoint escape;
  platform::Vector3 systemPoint{0};       // his spot at a stoppage
  platform::Vector3 positioningPoint{0};  // his target in play
  float positioningTime = 0;              // next time the in-play target may be renewed
  float sysPositioningTime = 0;           // start of the last dynamic set-piece positioning
};
