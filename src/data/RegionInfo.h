#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/OrgType.h"
#include "data/Region.h"
#include "data/TeamType.h"

namespace platform {
class Sprite;
}

// One row of the table of regions that careers start from (not saved).
class RegionInfo {
 public:
  std::shared_ptr<platform::Sprite> icon;
  OrgType orgType{};
  TeamType teamType{};
  Region region{};
  std::string country;
  std::string name;

  static std::vector<RegionInfo> regions;
  // Start-up state again: no regions made.
  static void Reset() { regions.clear(); }

  // Builds the table, once at start-up.
  static void Initialize();
  // The league rows of that team type, in table order.
  static std::vector<RegionInfo> GetLeagueRegions(TeamType teamType);
};
