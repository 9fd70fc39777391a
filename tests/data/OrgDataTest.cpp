/*
 * Checks the rules that OrgData derives from its type, team type, level and team count, and the
 * region table that RegionInfo builds. The region test puts two flag images in place first and
 * then calls Initialize, because the icons are read from the table it fills.
 */
#include <gtest/gtest.h>

#include "data/OrgData.h"
#include "data/RegionExt.h"
#include "data/RegionInfo.h"
#include "data/ShippedData.h"
#include "platform/Sprite.h"

namespace {

OrgData Org(OrgType type, TeamType teamType, int level, int teamCount = 20) {
  OrgData org;
  org.type = type;
  org.teamType = teamType;
  org.level = level;
  org.teamCount = teamCount;
  return org;
}

TEST(OrgDataTest, KindsGroupsAndStrengths) {
  struct Case {
    OrgData org;
    int initial, max;
  };
  // For club leagues, one level down costs 100 of initial and 200 of maximum strength. The
  // tournament row has level 3 too, but keeps the top maximum of 950, so level alone does not
  // decide it.
  const Case cases[] = {
      {Org(OrgType::League, TeamType::Club, 1), 400, 950},
      {Org(OrgType::League, TeamType::Club, 2), 300, 750},
      {Org(OrgType::League, TeamType::Club, 3), 200, 550},
      {Org(OrgType::Tournament, TeamType::National, 3), 200, 950},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.org.GetInitialTeamStrength(), c.initial) << c.org.level;
    EXPECT_EQ(c.org.GetMaxTeamStrength(), c.max) << c.org.level;
  }
  // Thirty teams do not split evenly into 7 groups, so this count pins the rounding as well.
  OrgData cup = Org(OrgType::Tournament, TeamType::National, 1, 30);
  EXPECT_TRUE(cup.isNationalTournament());
  EXPECT_FALSE(cup.isClubTournament() || cup.isNationalLeague() || cup.isClubLeague());
  EXPECT_EQ(cup.groupCount(), 7);
  EXPECT_LT(Org(OrgType::League, TeamType::Club, 1).CompareTo(Org(OrgType::League, TeamType::Club, 2)), 0);
  EXPECT_EQ(cup.GetStatus(2, 5, Phase::QuarterFinals), "Quarter-Finals");
  EXPECT_EQ(cup.GetStatus(2, 5, Phase::None), "");
  EXPECT_EQ(Org(OrgType::League, TeamType::Club, 1).GetStatus(2, 5, Phase::Final), "Season 2  |  Week 5");
  EXPECT_EQ(Org(OrgType::None, TeamType::Club, 1).GetStatus(2, 5, Phase::Final), "");
  // Changing the copy must leave cup at level 1, which shows that the two do not share their
  // fields.
  Ref<OrgData> copy = cup.Clone();
  copy->level = 4;
  EXPECT_EQ(cup.level, 1);
}

TEST(RegionTest, CodesAndTheLeagueRegions) {
  const std::pair<Region, const char*> codes[] = {{Region::None, "NO"},    {Region::Europe, "EU"}, {Region::America, "AM"},
                                                  {Region::Asia, "AS"},    {Region::Africa, "AF"}, {Region::World, "WO"}};
  for (auto [region, code] : codes) EXPECT_EQ(RegionExt::Code(region), code);

  ShippedData shipped;
  // The widths differ, 3 and 5, so the checks below can tell which image became which icon.
  shipped.PutImage("Flags/reg_europe", *Plain(3, 2, platform::Color::White()));
  shipped.PutImage("Flags/tr", *Plain(5, 2, platform::Color::White()));
  RegionInfo::Initialize();
  ASSERT_EQ(RegionInfo::regions.size(), 21u);
  auto national = RegionInfo::GetLeagueRegions(TeamType::National);
  ASSERT_EQ(national.size(), 4u);
  EXPECT_EQ(national[0].name, "Europe");
  ASSERT_TRUE(national[0].icon);
  EXPECT_EQ(national[0].icon->texture()->width(), 3);
  auto clubs = RegionInfo::GetLeagueRegions(TeamType::Club);
  // With 4 national and 16 club regions, at least one of the 21 is in neither list; the last one
  // belongs to a tournament.
  ASSERT_EQ(clubs.size(), 16u);
  EXPECT_EQ(clubs[7].country, "TR");
  EXPECT_EQ(clubs[7].icon->texture()->width(), 5);
  // No image was put in place for this region, so a null icon is a normal result that users of the
  // table must expect.
  EXPECT_FALSE(clubs[0].icon);
  EXPECT_EQ(RegionInfo::regions.back().orgType, OrgType::Tournament);
}

}  // namespace
