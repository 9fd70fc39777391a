#pragma once
#include "data/TeamData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The root of the shipped teams.
class TeamDataList {
 public:
  List<Ref<TeamData>> teams;

  static void Describe(RecordSchema<TeamDataList>& schema);
};
