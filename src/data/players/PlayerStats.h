#pragma once
#include <cstdint>

#include "data/CardType.h"

template <class T>
class RecordSchema;

// A player's record in one competition, with the ban his cards brought.
class PlayerStats {
 public:
  std::int32_t orgId = 0;
  std::int32_t yellows = 0;
  bool suspended = false;
  std::int32_t suspensionTime = 0;
  CardType cardSuspension{};
  std::int32_t apps = 0;
  std::int32_t goals = 0;
  std::int32_t assists = 0;
  std::int32_t saves = 0;
  std::int32_t ycards = 0;
  std::int32_t rcards = 0;

  static void Describe(RecordSchema<PlayerStats>& schema);
};
