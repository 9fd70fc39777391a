#pragma once
#include <string>
#include <string_view>
#include <vector>

// The kit masks of the player-model loader, named after their files: club masks (the first is
// the default mask), national-team masks and goalkeeper masks. A team record names its home
// and away kits by club masks, the only ones the loader looks up by name; the national and
// goalkeeper masks are drawn at random for the user's third kit and for goalkeepers.
class KitMasks {
 public:
  static const std::vector<std::string>& Club();
  static const std::vector<std::string>& National();
  static const std::vector<std::string>& Goalkeeper();
  // Whether a team record may name this mask for a kit.
  static bool Knows(std::string_view name);
};
