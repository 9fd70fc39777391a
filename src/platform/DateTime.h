#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// A local date and time of day (no time zone), to the millisecond, from year 1 to year 9999.
class DateTime {
 public:
  DateTime();  // 1 January of year 1, midnight
  static DateTime Now();
  static DateTime Today();
  // A calendar date at midnight; nullopt when a part is out of range (reason in error).
  static std::optional<DateTime> FromDate(int year, int month, int day, std::string* error = nullptr);
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                           std::string* error = nullptr);

  int year() const;
  int month() const;  // 1 to 12
  int day() const;    // 1 to 31
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  int dayOfWeek() const;  // 0 Sunday to 6 Saturday
  DateTime date() const;  // the same day at midnight

  // Results beyond the supported years stop at the first or last moment.
  DateTime AddDays(int days) const;
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(const DateTime& earlier) const;

  auto operator<=>(const DateTime&) const = default;

  std::string ToString() const;      // "2021-12-31 14:05:09"
  std::string ToDateString() const;  // "2021-12-31"

 private:
  explicit DateTime(std::int64_t milliseconds) : _milliseconds(milliseconds) {}
  static DateTime Clamped(double milliseconds);

  std::int64_t _milliseconds;  // since 1970-01-01 00:00 on the local clock
};

}  // namespace platform
