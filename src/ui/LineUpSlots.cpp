#include "ui/LineUpSlots.h"

#include <algorithm>

std::vector<int> LineUpSlots::Assign(const std::vector<int>& pointIds, int count) {
  std::vector<int> slots(pointIds.size(), -1);
  std::vector<bool> taken(static_cast<size_t>(std::max(count, 0)), false);
  for (size_t i = 0; i < pointIds.size(); ++i) {
    int id = pointIds[i];
    if (id < 1 || id > count || taken[static_cast<size_t>(id - 1)]) continue;
    taken[static_cast<size_t>(id - 1)] = true;
    slots[i] = id - 1;
  }
  for (size_t i = 0; i < pointIds.size(); ++i) {
    if (slots[i] >= 0) continue;
    auto free = std::find(taken.begin(), taken.end(), false);
    if (free == taken.end()) break;
    *free = true;
    slots[i] = static_cast<int>(free - taken.begin());
  }
  return slots;
}
