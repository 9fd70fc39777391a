/*
 * Holds the date parser, the weighted pick and the warning for empty picks. StrToDate splits at
 * full stops and converts each part with ParseInt, and both report failure by throwing with the
 * whole text quoted.
 */
#include "foundation/util/Utils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/Log.h"

namespace {
int ParseInt(const std::string& part, const std::string& whole) {
  int value = 0;
  std::string_view s(part);
  size_t start = 0;
  while (start < s.size() && (s[start] == ' ' || s[start] == '\t')) ++start;
  size_t end = s.size();
  while (end > start && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  // from_chars does not accept a leading plus sign, so it is skipped here.
  if (start < end && s[start] == '+') ++start;
  auto r = std::from_chars(s.data() + start, s.data() + end, value);
  // Checking r.ptr rejects trailing characters such as "12a"; r.ec covers numbers too large for
  // int.
  if (start == end || r.ec != std::errc() || r.ptr != s.data() + end)
    throw std::invalid_argument("not a date: \"" + whole + "\"");
  return value;
}
}  // namespace

platform::DateTime Utils::StrToDate(const std::string& s) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t dot = s.find('.', from);
    parts.push_back(s.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) break;
    from = dot + 1;
  }
  // Parts after the third are ignored.
  if (parts.size() < 3) throw std::invalid_argument("not a date: \"" + s + "\"");
  int day = ParseInt(parts[0], s), month = ParseInt(parts[1], s), year = ParseInt(parts[2], s);
  std::string error;
  auto date = platform::DateTime::FromDate(year, month, day, &error);
  if (!date) throw std::invalid_argument("not a date: \"" + s + "\": " + error);
  return *date;
}

int Utils::RandomResult(std::span<const int> rates) {
  // Summed in 64 bits so that large rates cannot overflow; the draw's bound is then capped at
  // INT_MAX.
  std::int64_t total = 0;
  for (int rate : rates) total += std::max(rate, 0);
  int r = platform::Random::Range(0, static_cast<int>(std::min<std::int64_t>(total, INT_MAX)));
  std::int64_t running = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    running += std::max(rates[i], 0);
    // Rates 50, 30, 20 give index 0 for r 0 to 49, 1 for 50 to 79 and 2 for 80 to 99. The strict
    // comparison means a zero rate is never picked here.
    if (running > r) return static_cast<int>(i);
  }
  return 0;
}

void Utils::ReportEmptyPick() { platform::Log::Warning("a random pick from an empty collection gives nothing"); }
