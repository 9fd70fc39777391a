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

  GoalInfo() = default;
  GoalInfo(std::int32_t playerId, std::int32_t minute, GoalAction action)
      : playerId(playerId), minute(minute), action(action) {}

  // By minute: -1, 0 or 1.
  int CompareTo(const GoalInfo& other) const { return minute < other.minute ? -1 : (minute > other.minute ? 1 : 0); }

  static void Describe(RecordSchema<GoalInfo>& schema);
};
