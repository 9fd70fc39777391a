/*
 * Checks DateTime's validation, day and second arithmetic, ordering and text forms. Most checks
 * run through tables that pair an input with its expected result, and a failure names the date
 * that caused it. The factories return an optional, so the tests look at whether a value exists
 * before they look at its parts. Only the last block reads the real clock, so it compares readings
 * with each other and not with fixed values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/DateTime.h"

using namespace platform;

namespace {

// Dereferences the optional unchecked, so pass only dates that FromDate accepts.
DateTime Date(int y, int m, int d) { return *DateTime::FromDate(y, m, d); }

TEST(DateTimeTest, CalendarDatesAreValidated) {
  struct Case {
    int year, month, day;
    bool valid;
  };
  const Case cases[] = {
      {2021, 12, 31, true}, {2021, 13, 1, false}, {2021, 0, 1, false},   {2021, 1, 0, false},
      {2021, 1, 32, false}, {2021, 4, 31, false}, {2021, 2, 29, false},  {2020, 2, 29, true},
      {1900, 2, 29, false}, {2000, 2, 29, true},  {1, 1, 1, true},       {0, 1, 1, false},
      {9999, 12, 31, true}, {10000, 1, 1, false}, {2021, -1, 10, false},
  };
  for (const Case& c : cases) {
    std::string error;
    auto d = DateTime::FromDate(c.year, c.month, c.day, &error);
    EXPECT_EQ(d.has_value(), c.valid) << c.day << "." << c.month << "." << c.year;
    if (d) {
      EXPECT_EQ(d->year(), c.year);
      EXPECT_EQ(d->month(), c.month);
      EXPECT_EQ(d->day(), c.day);
      EXPECT_EQ(d->hour(), 0);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  // Hours end at 23 and minutes at 59, so 24 and 60 are the first values to be refused.
  EXPECT_FALSE(DateTime::FromParts(2021, 1, 1, 24, 0, 0));
  EXPECT_FALSE(DateTime::FromParts(2021, 1, 1, 0, 60, 0));
}

TEST(DateTimeTest, AddingDaysCrossesMonthsYearsAndLeapDays) {
  struct Case {
    DateTime from;
    int days;
    const char* expected;
  };
  const Case cases[] = {
      {Date(2020, 2, 28), 1, "2020-02-29"},  {Date(2020, 2, 28), 2, "2020-03-01"},
      {Date(2021, 2, 28), 1, "2021-03-01"},  {Date(2021, 12, 31), 1, "2022-01-01"},
      {Date(2021, 3, 1), -1, "2021-02-28"},  {Date(2021, 1, 1), 365, "2022-01-01"},
      {Date(9999, 12, 31), INT_MAX, "9999-12-31"},  // stops at the last supported day
      {Date(1, 1, 1), -1, "0001-01-01"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.from.AddDays(c.days).ToDateString(), c.expected) << c.from.ToDateString() << " + " << c.days;
}

TEST(DateTimeTest, PartsComparisonAndText) {
  auto t = DateTime::FromParts(2021, 12, 31, 14, 5, 9);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->ToString(), "2021-12-31 14:05:09");
  EXPECT_EQ(t->dayOfWeek(), 5);  // a Friday
  EXPECT_EQ(t->date(), Date(2021, 12, 31));
  EXPECT_LT(Date(2021, 12, 31), *t);
  EXPECT_LT(*t, Date(2022, 1, 1));
  EXPECT_EQ(t->AddSeconds(51).ToString(), "2021-12-31 14:06:00");
  // From 14:05:09 to midnight is 9 h 54 min 51 s, which is 35691 seconds.
  EXPECT_DOUBLE_EQ(Date(2022, 1, 1).SecondsSince(*t), 9 * 3600 + 54 * 60 + 51);

  DateTime today = DateTime::Today();
  DateTime now = DateTime::Now();
  // Taking the date part of today changes nothing, which shows that Today() carries no time of
  // day.
  EXPECT_EQ(today, today.date());
  EXPECT_LE(today, now);
  EXPECT_LT(now.SecondsSince(today), 2 * 86400.0);  // midnight may pass between the two calls
  EXPECT_GE(now.year(), 2024);
}

}  // namespace
