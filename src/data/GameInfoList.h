#pragma once
#include <string>

#include "data/GameInfo.h"
#include "foundation/Ref.h"

template <class T>
class RecordSchema;

// The saved-careers list, in creation order.
class GameInfoList {
 public:
  std::string uid;
  List<Ref<GameInfo>> games;

  static void Describe(RecordSchema<GameInfoList>& schema);
};
