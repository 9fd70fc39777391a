/*
 * Checks that stepping through the clips wraps at both ends (2 + 1 of 3 gives 0, 0 - 1 gives 2),
 * stays at 0 without clips, and counts from one in the text.
 */
#include <gtest/gtest.h>

#include "ui/MenuHighlights.h"

TEST(MenuHighlightsTest, TheClipsCycleBothWaysAndTheCounterReadsFromOne) {
  struct Case {
    int index, step, count, next;
  };
  for (const Case& c : {Case{0, 1, 3, 1}, Case{2, 1, 3, 0}, Case{0, -1, 3, 2}, Case{1, -1, 3, 0}, Case{0, 1, 1, 0},
                        Case{0, -1, 1, 0}, Case{0, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.index << " + " << c.step << " of " << c.count);
    EXPECT_EQ(MenuHighlights::Step(c.index, c.step, c.count), c.next);
  }
  EXPECT_EQ(MenuHighlights::CountText(0, 5), "1/5");
  EXPECT_EQ(MenuHighlights::CountText(4, 5), "5/5");
}
