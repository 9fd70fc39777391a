#pragma once
#include <cstdint>
#include <string>

#include "data/OrgData.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// A saved career's entry in the saved-careers list.
class GameInfo {
 public:
  std::string gameId;
  std::int32_t orgId = 0;
  std::int32_t teamId = 0;
  std::int32_t season = 0;
  std::int32_t week = 0;
  Phase phase{};
  std::int32_t teamRank = 0;
  std::int32_t teamStrength = 0;
  bool isCompleted = false;

  // Not saved: the looked-up organisation and team.
  Ref<OrgData> _org;
  Ref<TeamData> _team;

  static void Describe(RecordSchema<GameInfo>& schema);
};
