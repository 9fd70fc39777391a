#pragma once
#include <string>

// Record version texts ("1.5", "1.2.1"), compared part by part as numbers.
class DataVersion {
 public:
  // Negative when a is older than b, 0 when equal, positive when newer. Pieces that are not
  // numbers count as 0, missing parts as 0 ("1.5" equals "1.5.0").
  static int Compare(const std::string& a, const std::string& b);
  // A record written by a newer game: read it, but don't upgrade it "back" and save it.
  static bool IsNewer(const std::string& stored, const std::string& known) { return Compare(stored, known) > 0; }
};
