/*
 * Gives each squad entry a distinct slot in three passes: by its own point id, then by field
 * position, then the first slot left. Earlier passes win, so an entry with a valid id is never
 * displaced by one placed by position. Point ids count from 1 and slots from 0.
 */
#include "ui/LineUpSlots.h"

#include <algorithm>
#include <map>

namespace {
// The board points of a field position in the order its players take them: one alone stands
// in the middle of his line, two split to its sides, three fill it.
std::vector<int> PointsFor(FieldPos pos, int sharing) {
  // All three points are listed even for fewer players, so the later ones serve as fallbacks when
  // a preferred point is taken.
  auto line = [sharing](int left, int centre, int right) {
    if (sharing <= 1) return std::vector<int>{centre, left, right};
    if (sharing == 2) return std::vector<int>{left, right, centre};
    return std::vector<int>{left, centre, right};
  };
  switch (pos) {
    case FieldPos::GK: return {1};
    case FieldPos::LB: return {2};
    case FieldPos::CB: return line(3, 4, 5);
    case FieldPos::RB: return {6};
    case FieldPos::DM: return line(7, 8, 9);
    case FieldPos::LM: return {10};
    case FieldPos::CM: return line(11, 12, 13);
    case FieldPos::RM: return {14};
    case FieldPos::AM: return line(15, 16, 17);
    case FieldPos::LW: return {18};
    case FieldPos::CF: return line(19, 20, 21);
    case FieldPos::RW: return {22};
    case FieldPos::None: break;
  }
  return {};
}
}  // namespace

std::vector<int> LineUpSlots::Assign(const std::vector<Entry>& entries, int count) {
  std::vector<int> slots(entries.size(), -1);
  std::vector<bool> taken(static_cast<size_t>(std::max(count, 0)), false);
  // Refuses an id that is out of range or taken and changes nothing, so the entry stays at -1 for
  // the next pass.
  auto take = [&](size_t i, int id) {
    if (id < 1 || id > count || taken[static_cast<size_t>(id - 1)]) return false;
    taken[static_cast<size_t>(id - 1)] = true;
    slots[i] = id - 1;
    return true;
  };
  for (size_t i = 0; i < entries.size(); ++i) take(i, entries[i].pointId);
  std::map<FieldPos, std::vector<size_t>> byPosition;
  for (size_t i = 0; i < entries.size(); ++i)
    if (slots[i] < 0) byPosition[entries[i].fieldPos].push_back(i);
  for (const auto& [pos, members] : byPosition) {
    // Only entries still unplaced count as sharing. Two centre backs get the order 3, 5, 4 and so
    // slots 2 and 4; if point 3 was already taken by id, they get points 5 and 4.
    std::vector<int> points = PointsFor(pos, static_cast<int>(members.size()));
    for (size_t i : members)
      for (int point : points)
        if (take(i, point)) break;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (slots[i] >= 0) continue;
    auto free = std::find(taken.begin(), taken.end(), false);
    if (free == taken.end()) break;
    *free = true;
    slots[i] = static_cast<int>(free - taken.begin());
  }
  return slots;
}
