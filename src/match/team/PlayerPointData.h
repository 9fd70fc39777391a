/*
 * Carries a marker's values by copy, as PlayerPoint::GetData fills them; action and sortType keep
 * these defaults when the marker has no group.
 */
#pragma once
#include <vector>

#include "data/players/FieldPos.h"
#include "match/GameAction.h"
#include "match/team/SortType.h"
#include "platform/Math.h"

// A player's spot for one kind of restart.
struct PlayerPointData {
  GameAction action = GameAction::None;
  SortType sortType = SortType::Position;
  platform::Vector3 position{0};
  bool isAttacking = false;
  bool isBallOwner = false;
  bool isGoalkeeper = false;
  std::vector<FieldPos> fields;
};
