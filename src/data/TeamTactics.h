#pragma once
#include <cstdint>

#include "data/PositioningData.h"
#include "data/TacticalPointData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The user team's placement on the tactics board and its positioning sliders.
class TeamTactics {
 public:
  std::int32_t teamId = 0;
  List<TacticalPointData> tacticalPoints;
  List<PositioningData> defensivePos;
  List<PositioningData> offensivePos;

  static void Describe(RecordSchema<TeamTactics>& schema);
};
