#pragma once
#include <cstdint>

#include "data/CardType.h"

template <class T>
class RecordSchema;
class OrgData;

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

  PlayerStats() = default;
  // A zeroed entry for the competition.
  explicit PlayerStats(const OrgData& org);

  // Books a card after a match: the fourth yellow since the last ban bans for 1 match, a
  // second yellow in one match for 1, a red for 2 (second yellows count as red cards).
  void AddCard(CardType card);
  // Ends the ban and the count towards the next one; the card totals stay.
  void ResetCardStatus();

  static void Describe(RecordSchema<PlayerStats>& schema);
};
