#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/TeamType.h"

// The kit mask names the player-model loader knows: club masks (the first is the default
// mask), national-team masks and goalkeeper masks. Team records name their kits by these.
class KitMasks {
 public:
  static const std::vector<std::string>& Club();
  static const std::vector<std::string>& National();
  static const std::vector<std::string>& Goalkeeper();
  // The masks a team of that type may wear.
  static const std::vector<std::string>& For(TeamType type);
  static bool Knows(TeamType type, std::string_view name);
};
