#pragma once
#include "data/players/PlayerData.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The root of the shipped players.
class PlayerDataList {
 public:
  List<Ref<PlayerData>> players;

  static void Describe(RecordSchema<PlayerDataList>& schema);
};
