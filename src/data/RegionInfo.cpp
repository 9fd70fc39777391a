/*
 * Keeps a shared table of the regions a career can start from, each row with its flag image.
 * Initialize fills the table through Row, and GetLeagueRegions picks rows from it, so it returns
 * nothing until Initialize has run.
 */
#include "data/RegionInfo.h"

#include <algorithm>
#include <cctype>

#include "foundation/ResourcesManager.h"
#include "platform/Sprite.h"

std::vector<RegionInfo> RegionInfo::regions;

namespace {
std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

RegionInfo Row(OrgType type, TeamType teamType, Region region, const std::string& code, const std::string& name) {
  RegionInfo r;
  r.orgType = type;
  r.teamType = teamType;
  r.region = region;
  r.country = code;
  r.name = name;
  // "NN" marks a row without a country, whose flag is named after the region: "Africa" loads
  // "Flags/reg_africa", while code "EN" loads "Flags/en".
  std::string flag = code == "NN" ? Lower("reg_" + name) : Lower(code);
  r.icon = ResourcesManager::LoadSprite("Flags/" + flag);
  return r;
}
}  // namespace

void RegionInfo::Initialize() {
  using O = OrgType;
  using T = TeamType;
  using R = Region;
  // Assigning the whole table replaces earlier rows, so a second call makes no duplicates.
  regions = {
      Row(O::League, T::Club, R::Europe, "EN", "England"),
      Row(O::League, T::Club, R::Europe, "ES", "Spain"),
      Row(O::League, T::Club, R::Europe, "IT", "Italy"),
      Row(O::League, T::Club, R::Europe, "DE", "Germany"),
      Row(O::League, T::Club, R::Europe, "FR", "France"),
      Row(O::League, T::Club, R::Europe, "PT", "Portugal"),
      Row(O::League, T::Club, R::Europe, "NL", "Netherlands"),
      Row(O::League, T::Club, R::Europe, "TR", "Turkey"),
      Row(O::League, T::Club, R::Europe, "RU", "Russia"),
      Row(O::League, T::Club, R::America, "BR", "Brazil"),
      Row(O::League, T::Club, R::America, "AR", "Argentine"),
      Row(O::League, T::Club, R::America, "MX", "Mexico"),
      Row(O::League, T::Club, R::America, "US", "United States"),
      Row(O::League, T::Club, R::Asia, "JP", "Japan"),
      Row(O::League, T::Club, R::Asia, "KR", "South Korea"),
      Row(O::League, T::Club, R::Asia, "ID", "Indonesia"),
      Row(O::League, T::National, R::Europe, "NN", "Europe"),
      Row(O::League, T::National, R::America, "NN", "America"),
      Row(O::League, T::National, R::Asia, "NN", "Asia"),
      Row(O::League, T::National, R::Africa, "NN", "Africa"),
      Row(O::Tournament, T::National, R::World, "NN", "World"),
  };
}

// Gives 16 rows for clubs and 4 for national teams, as the World row is a tournament. The rows are
// copies that share their icons with the table.
std::vector<RegionInfo> RegionInfo::GetLeagueRegions(TeamType teamType) {
  std::vector<RegionInfo> out;
  for (const RegionInfo& r : regions)
    if (r.orgType == OrgType::League && r.teamType == teamType) out.push_back(r);
  return out;
}
