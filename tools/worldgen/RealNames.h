#pragma once
#include <string>
#include <string_view>
#include <vector>

// Names of real clubs, competitions, famous people and the towns of well-known clubs that no
// name of the world may contain (compared without case, as whole words).
class RealNames {
 public:
  // Lower case.
  static const std::vector<std::string>& Blocked();
  // The first blocked name (lower case) that text contains, or empty.
  static std::string FoundIn(std::string_view text);
};
