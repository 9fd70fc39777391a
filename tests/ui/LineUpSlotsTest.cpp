/*
 * Runs squads through LineUpSlots::Assign and compares the slot chosen for each entry, in entry
 * order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/LineUpSlots.h"

using F = FieldPos;

TEST(LineUpSlotsTest, EntriesTakeTheirPointOrTheirPositionsPlaceOrTheFirstFreeSlot) {
  struct Case {
    const char* what;
    std::vector<LineUpSlots::Entry> entries;
    int count;
    std::vector<int> slots;
  };
  // Points count from 1 and slots from 0, so point 5 takes slot 4; a point of 0 leaves the choice
  // to the position. With point 4 given twice, the first centre-back gets slot 3 and the second
  // moves to slot 2. Four forwards fill 18 to 20, then slot 0. An entry that finds no free slot
  // gets -1.
  const std::vector<Case> cases = {
      {"board points name their slots", {{1, F::GK}, {5, F::CB}, {20, F::CF}}, 22, {0, 4, 19}},
      {"a squad without points stands by position: two centre-backs split, one forward in the middle",
       {{0, F::GK}, {0, F::CB}, {0, F::CB}, {0, F::LB}, {0, F::RB}, {0, F::CF}},
       22,
       {0, 2, 4, 1, 5, 19}},
      {"three holding players fill their whole line", {{0, F::DM}, {0, F::DM}, {0, F::DM}}, 22, {6, 7, 8}},
      {"a point already taken sends the second entry by position", {{4, F::CB}, {4, F::CB}}, 22, {3, 2}},
      {"an id outside the board goes by position", {{0, F::GK}, {40, F::RW}, {-3, F::LW}}, 22, {0, 21, 17}},
      {"a shootout squad with more forwards than the line holds takes the first free slots",
       {{0, F::CF}, {0, F::CF}, {0, F::CF}, {0, F::CF}},
       22,
       {18, 19, 20, 0}},
      {"no slot left for the last entry", {{0, F::GK}, {0, F::GK}, {0, F::GK}}, 2, {0, 1, -1}},
      {"no entries", {}, 22, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LineUpSlots::Assign(c.entries, c.count), c.slots);
  }
}
