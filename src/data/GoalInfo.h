#pragma once
#include <cstdint>

#include "data/GoalAction.h"

template <class T>
class RecordSchema;

// One goal credited to a side: for an own goal, playerId is the player who put the ball into
// his own net.
class GoalInfo {
 public:
  std::int32_t playerId = 0;
  std::int32_t minute = 0;
  GoalAction action{};

  static void Describe(RecordSchema<GoalInfo>& schema);
};
