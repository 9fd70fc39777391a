#pragma once
#include <vector>

#include "data/players/FieldPos.h"

// The slots of a line-up drawing for a squad. The 22 slots are the tactics board's points: 1 the
// goalkeeper, 2 to 6 the back line from left to right, 7 to 9 the holding line, 10 to 14 the
// midfield line, 15 to 17 the attacking midfield and 18 to 22 the front line.
//
// An entry whose tactical point id (1 to count) names a free slot takes that slot. An entry
// without one (a computer or shootout squad's) takes the slot of its field position, spread
// across its line by how many share that position; every other entry takes the first slot
// still free.
class LineUpSlots {
 public:
  struct Entry {
    int pointId = 0;
    FieldPos fieldPos = FieldPos::None;
  };
  // The slot index (0-based) of each entry, in order; -1 once every slot is taken.
  static std::vector<int> Assign(const std::vector<Entry>& entries, int count);
};
