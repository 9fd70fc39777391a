/*
 * Checks that day.month.year text becomes a date at midnight and that malformed or impossible
 * dates throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/util/Utils.h"

TEST(UtilsTest, StrToDateReadsDayMonthYear) {
  platform::DateTime d = Utils::StrToDate("31.12.2021");
  EXPECT_EQ(d.day(), 31);
  EXPECT_EQ(d.month(), 12);
  EXPECT_EQ(d.year(), 2021);
  EXPECT_EQ(d.hour(), 0);
  EXPECT_EQ(Utils::StrToDate("1.2.2030").month(), 2);
}

TEST(UtilsTest, StrToDateRejectsOtherTexts) {
  // 29.2.2021 fails because 2021 is no leap year, so the day is checked against its month.
  for (const char* text : {"2021-12-31", "31.13.2021", "", "31.12", "32.1.2020", "29.2.2021", "a.b.c", "1..2020"})
    EXPECT_THROW(Utils::StrToDate(text), std::invalid_argument) << text;
}
