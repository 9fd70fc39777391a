#pragma once
#include <cstdint>

#include "data/GoalInfo.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// One side's statistics of one match.
class TeamMatchStats {
 public:
  std::int32_t possession = 0;
  std::int32_t shots = 0;
  std::int32_t onTarget = 0;
  std::int32_t passes = 0;
  std::int32_t passesComp = 0;
  List<Ref<GoalInfo>> goals;

  // Not saved: counted during the match only.
  std::int32_t corners = 0;

  static void Describe(RecordSchema<TeamMatchStats>& schema);
};
