/*
 * Checks the rules for player positions, ability colours, random ability draws and the tactical
 * board. Players come from Rated, and Range turns a random ability formula into its lowest and
 * highest result, so a test can compare the whole band with two numbers. The board tests work on
 * static data that PosInfo and TacticalPoint share between tests, so their fixture empties both
 * around each test and fills them again through Point. Ratings there follow from the distance
 * between a player's own board entry and the entry he is asked to fill.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/players/Ability.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "data/players/PosInfo.h"
#include "data/players/TacticalPoint.h"
#include "platform/Random.h"

namespace {

// Gives the player his own attributes object, so a test can set a value such as goalkeeping
// through the pointer straight away.
Ref<PlayerData> Rated(MainPos main, FieldPos field, int ovr, Foot foot = Foot::None) {
  auto p = std::make_shared<PlayerData>();
  p->mainPos = main;
  p->fieldPos = field;
  p->ovr = ovr;
  p->foot = foot;
  p->attributes = std::make_shared<PlayerAttributes>();
  return p;
}

// Every value a draw gives over many tries, as [lowest, highest].
std::pair<int, int> Range(const std::function<int()>& draw) {
  // The bounds start crossed over, so the first draw replaces both. With 3000 tries, a band of
  // about ten evenly likely values shows both its ends almost surely, and the fixed seed makes the
  // outcome repeatable.
  int lo = INT32_MAX, hi = INT32_MIN;
  for (int i = 0; i < 3000; ++i) {
    int v = draw();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  return {lo, hi};
}

TEST(PlayerPosTest, NamesGroupsAndColours) {
  EXPECT_EQ(PlayerPos::ToName(FieldPos::CF), "Center Forward");
  EXPECT_EQ(PlayerPos::ToName(FieldPos::CB), "Centre Back");
  EXPECT_EQ(PlayerPos::ToName(FieldPos::DM), "Defensive Midfielder");
  EXPECT_EQ(PlayerPos::ToName(MainPos::None), "");
  EXPECT_EQ(PlayerPos::ToName(MainPos::MF), "Midfielder");
  EXPECT_EQ(PlayerPos::ToShortName(MainPos::FW), "FWD");
  // Values outside the named positions, even a negative one, must give an empty name or None
  // rather than index past a table.
  EXPECT_EQ(PlayerPos::ToName(static_cast<FieldPos>(13)), "");
  EXPECT_EQ(PlayerPos::ToName(static_cast<MainPos>(-1)), "");
  EXPECT_EQ(PlayerPos::GetMainPos(static_cast<FieldPos>(40)), MainPos::None);
  EXPECT_EQ(PlayerPos::GetMainPos(FieldPos::RB), MainPos::DF);
  EXPECT_EQ(PlayerPos::GetMainPos(FieldPos::AM), MainPos::MF);
  EXPECT_EQ(PlayerPos::GetMainPos(FieldPos::LW), MainPos::FW);
  EXPECT_EQ(PlayerPos::GetColor(MainPos::GK), platform::Color(0x3F / 255.0f, 0xC4 / 255.0f, 0x73 / 255.0f, 1));
  EXPECT_EQ(PlayerPos::GetColor(MainPos::None), platform::Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(PlayerPos::GetColor(MainPos::FW, 0.7f).a, 0.7f);

  EXPECT_EQ(PlayerPos::GetGroup(FieldPos::DM), PosGroup::Defender);
  EXPECT_EQ(PlayerPos::GetGroup(FieldPos::CF), PosGroup::Attacker);
  // LW belongs to no group and still counts as an attacker below, so GetGroup and IsAttacker can't
  // be swapped for each other.
  EXPECT_EQ(PlayerPos::GetGroup(FieldPos::LW), PosGroup::None);
  EXPECT_TRUE(PlayerPos::IsAttacker(FieldPos::LW));
  EXPECT_FALSE(PlayerPos::IsCentral(FieldPos::None));
  EXPECT_FALSE(PlayerPos::IsWinger(FieldPos::None));
  EXPECT_TRUE(PlayerPos::IsRightWinger(FieldPos::RM));

  // Letter case does not matter, and unknown or empty text falls back to None.
  EXPECT_EQ(PlayerPos::StrToFieldPos("lw"), FieldPos::LW);
  EXPECT_EQ(PlayerPos::StrToFieldPos("Cf"), FieldPos::CF);
  EXPECT_EQ(PlayerPos::StrToFieldPos("None"), FieldPos::None);
  EXPECT_EQ(PlayerPos::StrToFieldPos("XY"), FieldPos::None);
  EXPECT_EQ(PlayerPos::StrToFieldPos(""), FieldPos::None);

  List<Ref<PlayerData>> players = {Rated(MainPos::GK, FieldPos::GK, 1), Rated(MainPos::DF, FieldPos::CB, 1),
                                   Rated(MainPos::DF, FieldPos::LB, 1)};
  EXPECT_EQ(PlayerPos::GetCount(players, {FieldPos::CB, FieldPos::LB}), 2);
  EXPECT_EQ(PlayerPos::GetCount(players, {MainPos::GK}), 1);
}

TEST(AbilityTest, RatingColours) {
  // The keys are the first and last value of each colour band: 0-24, 25-49, 50-69, 70-84 and
  // 85-100. Moving a threshold by one breaks an entry.
  std::map<int, const char*> colours = {{0, "FF4106"},  {24, "FF4106"}, {25, "FF8806"}, {49, "FF8806"}, {50, "FFD006"},
                                        {69, "FFD006"}, {70, "B3B81F"}, {84, "B3B81F"}, {85, "58C020"}, {100, "58C020"}};
  for (const auto& [value, hex] : colours) {
    platform::Color c = Ability::GetColor(value);
    char text[7];
    // Adding 0.5 rounds to the nearest byte; plain truncation could lose one when a channel times
    // 255 lands just under a whole number.
    std::snprintf(text, sizeof text, "%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
    EXPECT_STREQ(text, hex) << value;
  }
}

TEST(AbilityTest, DrawsStayInTheirBands) {
  platform::Random::SeedForTests(11);
  // 100 × 0.95 is 95, and the offset runs from -3 up to but not including 6: the low end is 92,
  // while the top, 100, is capped at 99.
  EXPECT_EQ(Range([] { return Ability::CalcRate(100, 0.95f, -3, 6); }), std::make_pair(92, 99));
  // 2 × 0.4 is 0.8, which rounds to 1. The top is 1 + 4 = 5, and the low end, -4, is lifted to 1.
  EXPECT_EQ(Range([] { return Ability::CalcRate(2, 0.4f, -5, 5); }), std::make_pair(1, 5));
  EXPECT_EQ(Range([] { return Ability::CalcRate(70, 0.95f, -5, 5); }), std::make_pair(61, 70));  // 66.5 gives 66

  // With a rating of 100 the share for a position reads directly as a percentage: a band of 15 to
  // 24 is 20 with an offset from -5 to 4.
  auto defender = Rated(MainPos::DF, FieldPos::CB, 100), forward = Rated(MainPos::FW, FieldPos::CF, 100);
  auto leftBack = Rated(MainPos::DF, FieldPos::LB, 100), none = Rated(MainPos::None, FieldPos::None, 100);
  EXPECT_EQ(Range([&] { return Ability::CalcGoalkeeping(*defender); }), std::make_pair(15, 24));
  EXPECT_EQ(Range([&] { return Ability::CalcGoalkeeping(*forward); }), std::make_pair(5, 14));
  EXPECT_EQ(Range([&] { return Ability::CalcDribbling(*leftBack); }), std::make_pair(85, 94));
  EXPECT_EQ(Range([&] { return Ability::CalcPassing(*defender); }), std::make_pair(75, 84));
  // Without a main position tackling is 0, yet positioning still draws its normal band, so None
  // does not blank out every ability.
  EXPECT_EQ(Range([&] { return Ability::CalcTackling(*none); }), std::make_pair(0, 0));
  EXPECT_EQ(Range([&] { return Ability::CalcPositioning(*none); }), std::make_pair(90, 99));
  // Main and field position need not agree. The forward placed at DM finishes at 65 to 74, below
  // the midfielder at AM, so being a forward does not by itself give the higher band.
  auto holdingForward = Rated(MainPos::FW, FieldPos::DM, 100), playmaker = Rated(MainPos::MF, FieldPos::AM, 100);
  EXPECT_EQ(Range([&] { return Ability::CalcFinishing(*holdingForward); }), std::make_pair(65, 74));
  EXPECT_EQ(Range([&] { return Ability::CalcFinishing(*playmaker); }), std::make_pair(85, 94));
  EXPECT_EQ(Range([&] { return Ability::CalcSpeed(*forward); }), std::make_pair(92, 97));
  EXPECT_EQ(Range([&] { return Ability::CalcMorale(*forward); }), std::make_pair(91, 98));
}

// Resets the static board data before and after a test: leftovers would change which entry
// FindPosition returns and how many positions are counted.
class PosInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PosInfo::ResetData();
    TacticalPoint::ResetData();
  }
  void TearDown() override {
    PosInfo::ResetData();
    TacticalPoint::ResetData();
  }
  // Registers the point with both classes and derives the main position from the field position,
  // so the two always match. The info entry is filled in by the time it returns, and tests read it
  // from there.
  static Ref<TacticalPoint> Point(int id, FieldPos pos, Side side, float x, float y) {
    auto point = std::make_shared<TacticalPoint>();
    point->id = id;
    point->fieldPos = pos;
    point->mainPos = PlayerPos::GetMainPos(pos);
    point->side = side;
    point->position = {x, y};
    TacticalPoint::AddPoint(point);
    PosInfo::AddPosition(*point);
    return point;
  }
};

TEST_F(PosInfoTest, BoardEntriesTakeTheirFootAndRadiusFromThePosition) {
  auto keeper = Point(1, FieldPos::GK, Side::Left, 0, 0);
  auto centre = Point(2, FieldPos::CM, Side::Center, 0, 300);
  auto leftCm = Point(3, FieldPos::CM, Side::Left, -100, 300);
  auto back = Point(4, FieldPos::LB, Side::Left, -200, 100);
  auto stopper = Point(5, FieldPos::CB, Side::Right, 50, 100);
  EXPECT_EQ(keeper->info->foot, Foot::None);
  EXPECT_FLOAT_EQ(keeper->info->radius, 50);
  // For CM and CB the side decides the foot, with the centre giving Both; the keeper and the left
  // back get None although they stand on the left.
  EXPECT_EQ(centre->info->foot, Foot::Both);
  EXPECT_FLOAT_EQ(centre->info->radius, 125);
  EXPECT_FLOAT_EQ(centre->info->downRate, 0.1f);
  EXPECT_EQ(back->info->foot, Foot::None);
  EXPECT_FLOAT_EQ(back->info->radius, 130);
  EXPECT_EQ(stopper->info->foot, Foot::Right);
  EXPECT_FLOAT_EQ(stopper->info->radius, 105);
  EXPECT_EQ(PosInfo::positions.size(), 5u);

  // Asking with None finds the centre entry marked Both, but asking for Right does not. An entry
  // whose own foot is None, like the left back's, matches a request for Right.
  EXPECT_EQ(PosInfo::FindPosition(FieldPos::CM, Foot::None), centre->info);
  EXPECT_EQ(PosInfo::FindPosition(FieldPos::CM, Foot::Left), leftCm->info);
  EXPECT_EQ(PosInfo::FindPosition(FieldPos::CM, Foot::Right), nullptr);
  EXPECT_EQ(PosInfo::FindPosition(FieldPos::LB, Foot::Right), back->info);
  EXPECT_EQ(TacticalPoint::FindTacticalPoint(4), back);
  EXPECT_EQ(TacticalPoint::FindTacticalPoint(9), nullptr);
  EXPECT_EQ(keeper->CompareTo(*back), -1);
}

TEST_F(PosInfoTest, PositionalRatings) {
  auto own = Point(1, FieldPos::CB, Side::Center, 0, 0);
  auto near = Point(2, FieldPos::CB, Side::Left, 100, 0);
  auto far = Point(3, FieldPos::CM, Side::Center, 0, 210);
  auto keeper = Point(4, FieldPos::GK, Side::Center, 0, -150);
  auto back = Rated(MainPos::DF, FieldPos::CB, 80, Foot::Both);
  back->attributes->goalkeeping = 17;
  // The spot is 100 away, inside the centre back's radius of 105, so nothing is taken off.
  EXPECT_EQ(PosInfo::GetPositionOvr(*back, *near->info), 80);
  // The 105 is the radius of the player's own entry, not of the target; dividing by CM's 125 would
  // give about 66.6 instead of 64.
  EXPECT_EQ(PosInfo::GetPositionOvr(*back, *far->info), 64);  // 80 - 210 × 0.1 / 105 × 80
  // An outfield player in goal is rated by his goalkeeping attribute, whatever the distance.
  EXPECT_EQ(PosInfo::GetPositionOvr(*back, *keeper->info), 17);
  EXPECT_EQ(PosInfo::GetBestPositions(*back), (List<Ref<PosInfo>>{own->info, near->info}));

  auto goalie = Rated(MainPos::GK, FieldPos::GK, 70);
  EXPECT_EQ(PosInfo::GetBestPositions(*goalie), List<Ref<PosInfo>>{keeper->info});
  // A goalkeeper in goal gets his overall rating; his goalkeeping attribute is never set here.
  EXPECT_EQ(PosInfo::GetPositionOvr(*goalie, *keeper->info), 70);

  // A player the board has no position for keeps his rating and has no best positions.
  auto sided = Rated(MainPos::DF, FieldPos::CB, 75, Foot::Right);
  // The board has centre backs for Both and Left, and neither stands in for Right. Without an own
  // entry there is no distance to measure, so the rating stays 75.
  EXPECT_EQ(PosInfo::FindPosition(FieldPos::CB, Foot::Right), nullptr);
  EXPECT_EQ(PosInfo::GetPositionOvr(*sided, *far->info), 75);
  EXPECT_TRUE(PosInfo::GetBestPositions(*sided).empty());
}

}  // namespace
