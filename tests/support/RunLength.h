#pragma once
#include <cstdlib>
#include <string_view>

// The long career and world runs take a shortened form when TOUCHLINE_SHORT_RUNS is set (as
// ./check sets it for the sanitizer build, where they run many times slower); the release
// build runs their full form.
inline bool ShortRuns() {
  const char* value = std::getenv("TOUCHLINE_SHORT_RUNS");
  return value && *value && std::string_view(value) != "0";
}

// The full count, or the shortened one.
inline int RunLength(int full, int shortened) { return ShortRuns() ? shortened : full; }
