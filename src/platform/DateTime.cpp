/*
 * Keeps a date and time as one count of milliseconds from 1970-01-01 on the local clock and works
 * out year, hour or weekday from it on request. Parts given by a caller pass through Valid before
 * DayNumber turns them into a count, while arithmetic goes through Clamped, so both ways in stay
 * between kFirst and kLast. Times before 1970 are negative counts, which is why days are split off
 * with FloorDiv and not with plain division.
 */
#include "platform/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {
using namespace std::chrono;

constexpr std::int64_t kDay = 86'400'000;

constexpr std::int64_t DayNumber(int y, unsigned m, unsigned d) {
  return sys_days(year(y) / month(m) / day(d)).time_since_epoch().count();
}

// The last moment is one millisecond before the day after 9999-12-31 would begin, so both limits
// are themselves valid values.
constexpr std::int64_t kFirst = DayNumber(1, 1, 1) * kDay;
constexpr std::int64_t kLast = (DayNumber(9999, 12, 31) + 1) * kDay - 1;

// Rounds down where C++ division rounds toward zero. For -1 ms, -1 / kDay is 0 and the correction
// makes it -1, so TimeOfDay gives 86,399,999: the last millisecond of 1969-12-31, not a negative
// time on 1970-01-01.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

year_month_day Calendar(std::int64_t ms) { return year_month_day(sys_days(days(FloorDiv(ms, kDay)))); }
std::int64_t TimeOfDay(std::int64_t ms) { return ms - FloorDiv(ms, kDay) * kDay; }

bool Fail(std::string* error, const std::string& reason) {
  if (error) *error = reason;
  return false;
}

bool Valid(int y, int m, int d, int h, int mi, int s, std::string* error) {
  if (y < 1 || y > 9999) return Fail(error, "year " + std::to_string(y) + " is out of range");
  if (m < 1 || m > 12) return Fail(error, "month " + std::to_string(m) + " is out of range");
  // Runs after the year and month checks because the length of a month depends on both: 29
  // February passes for 2024 and fails for 2023. The test for d < 1 comes first, as day takes an
  // unsigned number.
  if (d < 1 || !year_month_day(year(y) / month(m) / day(d)).ok())
    return Fail(error, "day " + std::to_string(d) + " is out of range for month " + std::to_string(m));
  if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return Fail(error, "time of day is out of range");
  return true;
}
}  // namespace

DateTime::DateTime() : _milliseconds(kFirst) {}

DateTime DateTime::Now() {
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // The tm fields count years from 1900 and months from 0. A leap second can be reported as 60,
  // which Valid would refuse, so it is held at 59.
  auto dt = FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      std::min(local.tm_sec, 59));
  return dt ? DateTime(dt->_milliseconds + (ms < 0 ? 0 : ms)) : DateTime();
}

DateTime DateTime::Today() { return Now().date(); }

std::optional<DateTime> DateTime::FromDate(int y, int m, int d, std::string* error) {
  return FromParts(y, m, d, 0, 0, 0, error);
}

std::optional<DateTime> DateTime::FromParts(int y, int m, int d, int h, int mi, int s, std::string* error) {
  if (!Valid(y, m, d, h, mi, s, error)) return std::nullopt;
  std::int64_t days = DayNumber(y, static_cast<unsigned>(m), static_cast<unsigned>(d));
  // 14:05:09 becomes (14 * 60 + 5) * 60 + 9 = 50,709 seconds, that is 50,709,000 ms after
  // midnight.
  return DateTime(days * kDay + ((h * 60 + mi) * 60 + s) * std::int64_t(1000));
}

int DateTime::year() const { return int(Calendar(_milliseconds).year()); }
int DateTime::month() const { return int(unsigned(Calendar(_milliseconds).month())); }
int DateTime::day() const { return int(unsigned(Calendar(_milliseconds).day())); }
int DateTime::hour() const { return int(TimeOfDay(_milliseconds) / 3'600'000); }
int DateTime::minute() const { return int(TimeOfDay(_milliseconds) / 60'000 % 60); }
int DateTime::second() const { return int(TimeOfDay(_milliseconds) / 1000 % 60); }
int DateTime::millisecond() const { return int(TimeOfDay(_milliseconds) % 1000); }

int DateTime::dayOfWeek() const {
  // Day 0, 1970-01-01, was a Thursday and gives 4.
  return int(weekday(sys_days(days(FloorDiv(_milliseconds, kDay)))).c_encoding());
}

DateTime DateTime::date() const { return DateTime(_milliseconds - TimeOfDay(_milliseconds)); }

DateTime DateTime::Clamped(double ms) {
  // NaN fails both comparisons below and would reach the cast, so it is caught first and gives the
  // first moment. The limits are tested while the value is still a double, because casting one
  // that doesn't fit the integer is undefined.
  if (std::isnan(ms)) return DateTime();
  if (ms <= double(kFirst)) return DateTime(kFirst);
  if (ms >= double(kLast)) return DateTime(kLast);
  return DateTime(static_cast<std::int64_t>(ms));
}

DateTime DateTime::AddDays(int days) const { return Clamped(double(_milliseconds) + double(days) * kDay); }

DateTime DateTime::AddSeconds(double seconds) const {
  // Rounds to the nearest millisecond before adding, since the cast in Clamped would just cut the
  // fraction off: 0.0004 s adds nothing, 0.0006 s adds 1 ms.
  return Clamped(double(_milliseconds) + std::round(seconds * 1000));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return double(_milliseconds - earlier._milliseconds) / 1000;
}

std::string DateTime::ToString() const {
  char text[32];
  // Milliseconds are dropped, so two different values can give the same text.
  std::snprintf(text, sizeof text, "%s %02d:%02d:%02d", ToDateString().c_str(), hour(), minute(), second());
  return text;
}

std::string DateTime::ToDateString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year(), month(), day());
  return text;
}

}  // namespace platform
