#pragma once
#include <cstdint>

#include "data/GameMode.h"
#include "data/Phase.h"
#include "data/TeamData.h"
#include "data/TeamMatchStats.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;
class GameData;

// One fixture of a competition.
class MatchData {
 public:
  std::int32_t id = 0;
  std::int32_t num = 0;
  std::int32_t groupId = 0;
  bool played = false;
  std::int32_t week = 0;
  Phase phase{};
  GameMode mode{};
  std::int32_t team1Id = 0;
  std::int32_t team2Id = 0;
  Ref<TeamMatchStats> stats1;
  Ref<TeamMatchStats> stats2;

  // Not saved. The competition owns its fixtures, so the way back is a plain pointer, set when
  // the competition is prepared.
  GameData* game = nullptr;
  bool isFriendlyMatch = false;
  Ref<TeamData> _team1;
  Ref<TeamData> _team2;

  static void Describe(RecordSchema<MatchData>& schema);
};
