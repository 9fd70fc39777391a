#pragma once
#include <vector>

// The slots of a line-up drawing for a squad: an entry whose tactical point id (1 to count)
// names a free slot takes that slot; every other entry (a shootout squad's, whose players have
// no tactical point, or a second entry on one point) takes the first slot still free.
class LineUpSlots {
 public:
  // The slot index (0-based) of each id, in order; -1 once every slot is taken.
  static std::vector<int> Assign(const std::vector<int>& pointIds, int count);
};
