/*
 * Checks how the tactics board, the formations and the players combine into a line-up and then
 * into a match sheet. MakeSquad fills the formation's board points by choosing among the players,
 * GetUserSquad starts from the stored tactics instead, and TeamInfo::Create adds sliders, a
 * captain and kits to the line-up. The board, the user's team and the stored tactics are static
 * state, so tests set them before asking for a squad. Prices and positions differ between players,
 * which makes the expected choice exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/Formation.h"
#include "data/TeamInfo.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "data/players/PlayerStats.h"
#include "data/players/PosInfo.h"
#include "platform/Content.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "support/TempDir.h"
#include "support/TestStorage.h"

namespace {

using F = FieldPos;

// A squad of made-up players on the shipped board; each test starts without a user team.
class FormationTest : public ::testing::Test {
 protected:
  // Point() dereferences its lookup, so the board must be loaded before a test body runs; a failed
  // assertion here skips the body.
  void SetUp() override { ASSERT_TRUE(TacticalPoint::EnsureBoard()); }

  // Ids count up from 1 within a test. The rating is the same for everyone, leaving price and
  // position to decide, and the birth year is worked back from the current one so that the age
  // holds in later years.
  Ref<PlayerData> Player(F pos, int price, int age = 25) {
    auto p = std::make_shared<PlayerData>();
    p->id = ++_lastId;
    p->fieldPos = pos;
    p->mainPos = PlayerPos::GetMainPos(pos);
    p->price = price;
    p->ovr = 60;
    p->birth = platform::DateTime::Now().year() - age;
    return p;
  }
  // Three players of every field position in FieldPos order, two dear ones and a cheap one:
  // the keepers are 0 to 2, the centre backs 3 to 5, and so on up to the centre forwards 33 to 35.
  List<Ref<PlayerData>> FullSquad() {
    // On a fresh fixture the id is the index plus one: the first centre back is index 3 with id 4.
    // The cheap one of each position sits at its third index, such as 5 or 17.
    List<Ref<PlayerData>> players;
    for (F pos : {F::GK, F::CB, F::LB, F::RB, F::DM, F::CM, F::LM, F::RM, F::AM, F::LW, F::RW, F::CF})
      for (int price : {900, 900, 500}) players.push_back(Player(pos, price));
    return players;
  }
  static const TacticalPoint& Point(int id) { return *TacticalPoint::FindTacticalPoint(id); }
  static std::set<int> Ids(const List<PlayerSquadInfo>& squad) {
    std::set<int> ids;
    for (const PlayerSquadInfo& e : squad) ids.insert(e.tactics.id);
    return ids;
  }
  static bool SortedByFieldPos(const List<PlayerSquadInfo>& squad) {
    return std::is_sorted(squad.begin(), squad.end(),
                          [](const PlayerSquadInfo& a, const PlayerSquadInfo& b) { return a.CompareTo(b) < 0; });
  }

  TestStorage storage;

 private:
  int _lastId = 0;
};

// Every formation fills its own slots, once each, with a player standing on the slot's pitch
// point and playing its position, and reads on the board as its own name.
TEST_F(FormationTest, EachFormationPutsItsPlayersOnItsPoints) {
  struct Case {
    FormationType type;
    std::set<int> ids;
    std::string name;
  };
  // The ids run line by line from the keeper: in 4-4-2 slot 1 is the goal, 3, 5, 2 and 6 the
  // defence, 11, 13, 10 and 14 the midfield, 21 and 19 the attack. Their order here does not
  // matter, as they land in a set.
  const Case cases[] = {
      {FormationType::_4_4_2, {1, 3, 5, 2, 6, 11, 13, 10, 14, 21, 19}, "4 - 4 - 2"},
      {FormationType::_3_2_3_2, {1, 4, 2, 6, 7, 9, 12, 10, 14, 19, 21}, "3 - 2 - 3 - 2"},
      {FormationType::_4_1_3_2, {1, 3, 5, 2, 6, 8, 10, 14, 16, 21, 19}, "4 - 1 - 3 - 2"},
      {FormationType::_4_1_2_3, {1, 3, 5, 2, 6, 8, 11, 13, 18, 22, 20}, "4 - 1 - 2 - 3"},
      {FormationType::_4_1_4_1, {1, 3, 5, 2, 6, 8, 10, 14, 15, 17, 20}, "4 - 1 - 4 - 1"},
  };
  List<Ref<PlayerData>> players = FullSquad();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Formation::GetName(c.type), c.name);
    List<Ref<TacticalPoint>> points = Formation::GetPoints(c.type);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(), [](const auto& a, const auto& b) {
      return a->CompareTo(*b) < 0;
    }));
    List<PlayerSquadInfo> squad = Formation::MakeSquad(players, c.type);
    ASSERT_EQ(squad.size(), 11u);
    EXPECT_EQ(Ids(squad), c.ids);
    EXPECT_TRUE(SortedByFieldPos(squad));
    std::set<const PlayerData*> chosen;
    for (const PlayerSquadInfo& e : squad) {
      const TacticalPoint& point = Point(e.tactics.id);
      EXPECT_EQ(e.tactics.rawPoint, point.worldPosition) << e.tactics.id;
      EXPECT_EQ(e.tactics.fieldPos, point.fieldPos) << e.tactics.id;
      EXPECT_EQ(e.tactics.mainPos, point.mainPos) << e.tactics.id;
      EXPECT_EQ(e.player->price, 900) << "the dear ones play: " << e.tactics.id;
      chosen.insert(e.player.get());
    }
    EXPECT_EQ(chosen.size(), 11u) << "nobody plays twice";
    EXPECT_EQ(Formation::GetLineUpName(squad), c.name);
  }
  EXPECT_EQ(Formation::GetName(static_cast<FormationType>(5)), "");
  EXPECT_TRUE(Formation::GetPoints(static_cast<FormationType>(-1)).empty());
  EXPECT_TRUE(Formation::MakeSquad(players, static_cast<FormationType>(7)).empty());
}

TEST_F(FormationTest, TheShootoutEditionPlaysEveryFormationOnTheSameEightSlots) {
  Formation::SetEditionCheck([] { return true; });
  List<Ref<TacticalPoint>> a = Formation::GetPoints(FormationType::_4_4_2);
  List<Ref<TacticalPoint>> b = Formation::GetPoints(FormationType::_4_1_4_1);
  EXPECT_EQ(a.size(), 8u);
  // Comparing the lists compares the shared pointers, so both formations must hand out the same
  // board points in the same order, not equal copies.
  EXPECT_EQ(a, b);
  EXPECT_EQ(Formation::MakeSquad(FullSquad(), FormationType::_3_2_3_2).size(), 8u);
}

// Who a slot takes, by the slot and by who is left.
TEST_F(FormationTest, FindBestPlayerTakesTheBestLeftForTheSlot) {
  Ref<PlayerData> gk = Player(F::GK, 100), gk2 = Player(F::GK, 50), cb = Player(F::CB, 300), lb = Player(F::LB, 200),
                  cm = Player(F::CM, 990), am = Player(F::AM, 400), cf = Player(F::CF, 600), cf2 = Player(F::CF, 800),
                  lw = Player(F::LW, 700);
  struct Case {
    const char* what;
    List<Ref<PlayerData>> players;
    List<Ref<PlayerData>> excluding;
    int slot;
    Ref<PlayerData> best;
  };
  // Position is tried first and price decides among the forwards: for slot 20 they cost 600, 800
  // and 700, so 800 wins although a midfielder costs 990. When a keeper's slot has no keeper,
  // position order decides instead, and the left back at 200 goes before the attacking midfielder
  // at 400. Keepers are held back from outfield slots with one exception: a single remaining
  // player is taken whoever he is, while two remaining keepers yield null.
  const Case cases[] = {
      {"a forward slot takes the dearest forward, not the dearer midfielder", {cm, cf, cf2, lw}, {}, 20, cf2},
      {"the winger is a forward too", {cm, lw, am}, {}, 19, lw},
      {"an attacking midfielder only when no forward is left", {cm, am, cb}, {}, 20, am},
      {"no forward nor AM: the first outfield player by price", {gk, cb, cm}, {}, 21, cm},
      {"its own field position first", {cm, cb, lb}, {}, 2, lb},
      {"then its main position", {cm, cb, am}, {}, 2, cb},
      {"a keeper's slot without a keeper: the first outfield player by position", {cm, lb, am}, {}, 1, lb},
      {"the keeper in goal", {cm, gk2, gk}, {}, 1, gk},
      {"chosen players are left out", {gk, gk2, cb}, {gk}, 1, gk2},
      {"only keepers left: nobody for an outfield slot", {gk, gk2, cb}, {cb}, 3, nullptr},
      {"the last one left, whoever he is", {gk, cb}, {cb}, 20, gk},
      {"nobody left", {gk, cb}, {gk, cb}, 1, nullptr},
      {"no players", {}, {}, 1, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Formation::FindBestPlayer(c.players, c.excluding, Point(c.slot)), c.best) << c.what;
}

// A short squad or one of keepers leaves slots empty: every entry has a player.
TEST_F(FormationTest, SlotsNobodyCanFillStayEmpty) {
  struct Case {
    const char* what;
    List<F> positions;
    std::size_t entries;
  };
  // Once the goal is filled, later slots draw on whoever is left. Three keepers and two outfield
  // players fill the goal and two slots, and the other two keepers stay out, which gives 3. Two
  // keepers give 2, because the second is the last one left; three give 1, because two are left
  // and neither may play outfield.
  const Case cases[] = {
      {"eight players", {F::GK, F::CB, F::CB, F::LB, F::RB, F::CM, F::CM, F::CF}, 8},
      {"three keepers and two outfield players", {F::GK, F::GK, F::GK, F::CB, F::CF}, 3},
      {"keepers alone: the last one left plays anywhere", {F::GK, F::GK}, 2},
      {"keepers alone, more than one left", {F::GK, F::GK, F::GK}, 1},
      {"nobody", {}, 0},
  };
  for (const Case& c : cases) {
    List<Ref<PlayerData>> players;
    for (F pos : c.positions) players.push_back(Player(pos, 100));
    List<PlayerSquadInfo> squad = Formation::MakeSquad(players, FormationType::_4_4_2);
    EXPECT_EQ(squad.size(), c.entries) << c.what;
    for (const PlayerSquadInfo& e : squad) EXPECT_TRUE(e.player) << c.what << ": slot " << e.tactics.id;
  }
  // These players do not match the slots: there is no right back and no wide midfielder, and three
  // forwards meet two forward slots. The fallbacks must still find a place for each of them.
  List<Ref<PlayerData>> eleven;
  for (F pos : {F::GK, F::CB, F::CB, F::CB, F::LB, F::DM, F::CM, F::AM, F::LW, F::CF, F::CF})
    eleven.push_back(Player(pos, 100));
  List<PlayerSquadInfo> squad = Formation::MakeSquad(eleven, FormationType::_4_4_2);
  std::set<const PlayerData*> used;
  for (const PlayerSquadInfo& e : squad) used.insert(e.player.get());
  EXPECT_EQ(used.size(), 11u) << "a list of the formation's size plays everyone once";
}

// The user's line-up as the board keeps it, mended where it no longer fits the team.
TEST_F(FormationTest, TheUserSquadIsHisStoredLineUp) {
  auto team = std::make_shared<TeamData>();
  team->id = 42;
  team->players = FullSquad();
  User::team = team;
  // Taken before any tactics are stored, this is the squad that later refusals must match. Its
  // slots 3, 5, 11 and 13 are absent from the 3-2-3-2 stored below, so the two cannot be confused.
  List<PlayerSquadInfo> fallback = Formation::GetUserSquad();
  EXPECT_EQ(Ids(fallback), Ids(Formation::MakeSquad(team->players, FormationType::_4_4_2)))
      << "without stored tactics the board's default 4-4-2";

  TeamTactics::data = std::make_shared<TeamTactics>();
  TeamTactics::data->teamId = 42;
  const int ids[] = {1, 4, 2, 6, 7, 9, 12, 10, 14, 19, 21};
  // Index i pairs a slot with a player: slot 1 gets keeper 0, slot 4 centre back 3, slot 2 left
  // back 6, and so on to slot 21 with centre forward 34.
  const std::size_t placed[] = {0, 3, 6, 9, 12, 13, 15, 18, 21, 33, 34};
  for (std::size_t i = 0; i < 11; ++i)
    TeamTactics::data->tacticalPoints.push_back({ids[i], team->players[placed[i]]->id});
  // Ids go up to 36 here, so 9999 matches nobody and slot 6 falls vacant.
  TeamTactics::data->tacticalPoints[3].playerId = 9999;                                      // left the team
  // The keeper's id now stands at slots 1 and 7. The first placement is kept, so he stays in goal
  // and slot 7 falls vacant.
  TeamTactics::data->tacticalPoints[4].playerId = TeamTactics::data->tacticalPoints[0].playerId;  // placed twice
  List<PlayerSquadInfo> squad = Formation::GetUserSquad();
  ASSERT_EQ(squad.size(), 11u);
  EXPECT_EQ(Ids(squad), std::set<int>(std::begin(ids), std::end(ids)));
  EXPECT_TRUE(SortedByFieldPos(squad));
  std::set<const PlayerData*> used;
  for (const PlayerSquadInfo& e : squad) used.insert(e.player.get());
  EXPECT_EQ(used.size(), 11u) << "nobody placed twice";
  auto at = [&](int id) {
    return std::find_if(squad.begin(), squad.end(), [&](const PlayerSquadInfo& e) { return e.tactics.id == id; })
        ->player;
  };
  EXPECT_EQ(at(19), team->players[33]) << "a kept placement stays";
  EXPECT_EQ(at(6)->fieldPos, F::RB) << "a vacant slot takes the best player left";
  EXPECT_EQ(at(7)->fieldPos, F::DM) << "so does the slot of a player placed twice";
  EXPECT_EQ(at(1), team->players[0]);
  EXPECT_EQ(Formation::GetLineUpName(squad), "3 - 2 - 3 - 2");

  TeamTactics::data->tacticalPoints.pop_back();
  EXPECT_EQ(Ids(Formation::GetUserSquad()), Ids(fallback)) << "a line-up short of a side is not used";
  // Brings the count back to eleven, so that the differing team id is what rules the line-up out.
  TeamTactics::data->tacticalPoints.push_back({21, team->players[0]->id});
  TeamTactics::data->teamId = 7;
  EXPECT_EQ(Ids(Formation::GetUserSquad()), Ids(fallback)) << "another team's line-up is not used";
  User::team = nullptr;
  EXPECT_TRUE(Formation::GetUserSquad().empty());
}

// Before a match a player who may not play gives his slot to a fit one off the sheet: of the
// slot's position, else of its main position, else any outfielder; the slot stays his own.
TEST_F(FormationTest, UnfitPlayersGiveTheirSlotsToFitOnes) {
  // A suspension counts per org: the stats entry below is made for this one, and fitness is asked
  // about the same one. Injury is a flag on the player himself.
  auto org = std::make_shared<OrgData>();
  org->id = 3;
  struct Case {
    const char* what;
    List<std::size_t> injured, banned;
    std::size_t out, in;  // indices into FullSquad
  };
  // In the 4-4-2 the first two centre backs play, so 5 is the one in reserve. For the left
  // midfield 19 at 900 goes before 20 at 500. Without a fit left back the choice is centre back 5
  // at 500 and not right back 10 at 900, so price does not decide there.
  const Case cases[] = {
      {"an injured centre back: the reserve centre back", {3}, {}, 3, 5},
      {"a banned left midfielder: the other dear one", {}, {18}, 18, 19},
      {"no fit keeper: the first fit outfielder off the sheet", {0, 1, 2}, {}, 0, 5},
      {"no fit left back: a fit defender", {6, 7, 8}, {}, 6, 5},
  };
  for (const Case& c : cases) {
    List<Ref<PlayerData>> players = FullSquad();
    for (std::size_t i : c.injured) players[i]->injured = true;
    for (std::size_t i : c.banned) {
      auto stats = std::make_shared<PlayerStats>(*org);
      stats->suspended = true;
      players[i]->stats.push_back(stats);
    }
    List<PlayerSquadInfo> squad = Formation::MakeSquad(players, FormationType::_4_4_2);
    // Copied first, because the replacement changes the squad in place. The entries keep their
    // order, so index k means the same slot in both.
    List<PlayerSquadInfo> before = squad;
    Formation::ReplaceUnfitPlayers(squad, players, org);
    ASSERT_EQ(squad.size(), before.size()) << c.what;
    for (std::size_t k = 0; k < squad.size(); ++k) {
      EXPECT_EQ(squad[k].tactics.id, before[k].tactics.id) << c.what;
      EXPECT_TRUE(squad[k].player->IsMatchFit(org)) << c.what << ": slot " << squad[k].tactics.id;
      if (before[k].player == players[c.out]) EXPECT_EQ(squad[k].player, players[c.in]) << c.what;
      else EXPECT_EQ(squad[k].player, before[k].player) << c.what << ": the fit ones stay";
    }
  }
  List<Ref<PlayerData>> players = FullSquad();
  List<PlayerSquadInfo> squad = Formation::MakeSquad(players, FormationType::_4_4_2);
  // Injured after the squad was made, so the bench offers nobody fit. An unfit player then keeps
  // his slot instead of leaving it empty.
  for (const Ref<PlayerData>& p : players) p->injured = true;
  List<PlayerSquadInfo> before = squad;
  Formation::ReplaceUnfitPlayers(squad, players, org);
  for (std::size_t k = 0; k < squad.size(); ++k) EXPECT_EQ(squad[k].player, before[k].player) << "nobody fits: all stay";
}

TEST_F(FormationTest, TheBoardNamesALineUpByItsLines) {
  struct Case {
    List<F> positions;
    std::string name;
  };
  // The name counts the players of each line from the back, without the keeper. An attacking
  // midfielder has no fixed line: he stands alone behind the striker in 4-4-1-1, joins the wide
  // midfielders in 3-4-3, and shares a line with the central midfielder in 4-2-2-2.
  const Case cases[] = {
      {{F::GK, F::CB, F::CB, F::LB, F::RB, F::CM, F::CM, F::LM, F::RM, F::AM, F::CF}, "4 - 4 - 1 - 1"},
      {{F::GK, F::CB, F::CB, F::CB, F::LM, F::RM, F::AM, F::AM, F::CF, F::LW, F::RW}, "3 - 4 - 3"},
      {{F::GK, F::CB, F::CB, F::LB, F::RB, F::DM, F::DM, F::CM, F::AM, F::CF, F::CF}, "4 - 2 - 2 - 2"},
  };
  for (const Case& c : cases) {
    List<PlayerSquadInfo> squad;
    for (F pos : c.positions) {
      PlayerSquadInfo e;
      e.tactics.fieldPos = pos;
      squad.push_back(e);
    }
    EXPECT_EQ(Formation::GetLineUpName(squad), c.name);
  }
}

// A computer side's sheet: a drawn formation, its best players, default sliders, its strength,
// and the oldest player as captain (the earlier of two as old).
TEST_F(FormationTest, AComputerSheetPicksItsBestPlayersAndTheOldestCaptain) {
  TeamData team;
  team.id = 5;
  team.strength = 640;
  team.players = FullSquad();
  for (const Ref<PlayerData>& p : team.players) p->birth = platform::DateTime::Now().year() - 24;
  Ref<PlayerData> veteran = team.players[15], twin = team.players[18], benchVeteran = team.players[17];
  veteran->birth = twin->birth = platform::DateTime::Now().year() - 33;  // a CM and a LM, first choices
  benchVeteran->birth = platform::DateTime::Now().year() - 38;           // a reserve CM
  // A captain from before, who must lose the role to the new choice; each later round starts with
  // the one chosen in the round before.
  team.players[3]->captain = true;
  std::set<std::string> formations;
  // Each seed starts the random draw from a known point, so the formations vary between rounds and
  // yet repeat from run to run.
  for (int seed = 1; seed <= 20; ++seed) {
    platform::Random::SeedForTests(seed);
    Ref<TeamInfo> sheet = TeamInfo::Create(team, false);
    ASSERT_EQ(team.info, sheet);
    formations.insert(sheet->formationName);
    EXPECT_EQ(sheet->strength, 640);
    ASSERT_EQ(sheet->squad.size(), 11u);
    EXPECT_EQ(Formation::GetLineUpName(sheet->squad), sheet->formationName);
    for (const PlayerSquadInfo& e : sheet->squad) EXPECT_EQ(e.player->price, 900) << sheet->formationName;
    Ref<PlayerData> captain;
    for (const Ref<PlayerData>& p : team.players)
      if (p->captain) {
        EXPECT_FALSE(captain) << "one captain";
        captain = p;
      }
    // The drawn formation need not have room for both 33-year-olds. The first of them in squad
    // order is the expected captain, which settles both the tie and the case of one alone.
    auto oldest = std::find_if(sheet->squad.begin(), sheet->squad.end(),
                               [&](const PlayerSquadInfo& e) { return e.player == veteran || e.player == twin; });
    ASSERT_NE(oldest, sheet->squad.end()) << sheet->formationName;
    EXPECT_EQ(captain, oldest->player) << "the oldest, the earlier in the squad of two as old";
    EXPECT_FALSE(benchVeteran->captain) << "a reserve does not lead the side";
    ASSERT_EQ(sheet->defensivePos.size(), 3u);
    EXPECT_EQ(sheet->defensivePos[1].name, "mid");
    EXPECT_EQ(sheet->offensivePos.size(), 3u);
    EXPECT_TRUE(sheet->jerseys.empty()) << "no kits asked for";
  }
  EXPECT_GT(formations.size(), 2u) << "sheets for the same team draw their formations afresh";
}

// The user's sheet: his line-up and his stored sliders; kits from the team record without a
// stored profile.
TEST_F(FormationTest, TheUserSheetPlaysHisLineUpWithHisSliders) {
  auto team = std::make_shared<TeamData>();
  team->id = 42;
  team->players = FullSquad();
  team->j1_c1 = "FF0000";
  team->j2_c1 = "FFFFFF";
  User::team = team;
  TeamTactics::data = std::make_shared<TeamTactics>();
  TeamTactics::data->teamId = 42;
  // No slots are stored here, so the line-up falls back to 4-4-2 while the sliders of the same
  // record are still used.
  TeamTactics::data->defensivePos = TeamTactics::CreateDefaultPositioningData();
  TeamTactics::data->offensivePos = TeamTactics::CreateDefaultPositioningData();
  // One value is changed in each list, at a different index and axis, so that defaults or swapped
  // lists would show.
  TeamTactics::data->defensivePos[0].verValue = 0.75f;
  TeamTactics::data->offensivePos[2].horValue = -0.5f;
  Ref<TeamInfo> sheet = TeamInfo::Create(*team, true);
  EXPECT_EQ(sheet->formationName, "4 - 4 - 2");
  EXPECT_EQ(Ids(sheet->squad), Ids(Formation::GetUserSquad()));
  EXPECT_FLOAT_EQ(sheet->defensivePos[0].verValue, 0.75f);
  EXPECT_FLOAT_EQ(sheet->offensivePos[2].horValue, -0.5f);
  EXPECT_FALSE(sheet->jerseys.empty());
  EXPECT_FALSE(sheet->gkJerseys.empty());
}

// The shipped board read on its own: damaged slots are left out; a board missing or unreadable
// leaves the sheets empty, without a crash, and is not read again until the lists are reset.
TEST(ShippedBoard, DamagedSlotsAreLeftOutAndAMissingBoardLeavesSheetsEmpty) {
  struct Case {
    const char* what;
    const char* text;
    std::size_t slots;
  };
  // In the first case slot 2 has an unknown area and the third entry has no id, which leaves 1 and
  // 4. A lower-case area is accepted: "cb" counts as a centre back.
  const Case cases[] = {
      {"two good slots, one of no area, one without an id",
       R"({"height": 1050, "points": [{"id": 1, "area": "GK", "x": 0, "y": -510},
           {"id": 2, "area": "XX", "x": 0, "y": 0}, {"area": "CB", "x": 0, "y": 0},
           {"id": 4, "area": "cb", "side": "Left", "x": -70, "y": -400}]})",
       2},
      {"no list of slots", R"({"height": 1050})", 0},
      {"not JSON", "{points", 0},
      {"no file", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir content;
    if (c.text) content.Write("resources/Tactics/board.json", c.text);
    std::string old = platform::Content::root();
    platform::Content::SetRoot(content.str());
    // Both lists must be emptied, or EnsureBoard would go on with what an earlier board left
    // there.
    TacticalPoint::ResetData();
    PosInfo::ResetData();
    EXPECT_EQ(TacticalPoint::EnsureBoard(), c.slots > 0);
    EXPECT_EQ(TacticalPoint::tacticalPoints.size(), c.slots);
    EXPECT_EQ(PosInfo::positions.size(), c.slots) << "each slot with its rating entry";
    if (c.slots > 0) {
      const TacticalPoint& cb = *TacticalPoint::FindTacticalPoint(4);
      EXPECT_EQ(cb.fieldPos, FieldPos::CB);
      EXPECT_EQ(cb.side, Side::Left);
      // With a height of 1050 a board unit is a tenth of a pitch unit, and the axes change places:
      // y -400 becomes x -40, while x -70 becomes z 7 with its sign turned.
      EXPECT_NEAR(cb.worldPosition.x, -40, 1e-4f);
      EXPECT_NEAR(cb.worldPosition.z, 7, 1e-4f) << "the board's left is the pitch's +z";
    } else {
      // The file now holds a slot with an id and an area, and the refusal below shows that it was
      // not looked at a second time.
      content.Write("resources/Tactics/board.json", R"({"height": 1050, "points": [{"id": 1, "area": "GK"}]})");
      EXPECT_FALSE(TacticalPoint::EnsureBoard()) << "a failed board is not read again";
      EXPECT_TRUE(Formation::MakeSquad({std::make_shared<PlayerData>()}, FormationType::_4_4_2).empty());
    }
    platform::Content::SetRoot(old);
  }
}

// A board the game registered (the tactics panel's) is used as it is, not topped up.
TEST_F(FormationTest, ARegisteredBoardIsUsedAsItIs) {
  // SetUp has loaded the shipped board, which must be cleared before the single point is
  // registered.
  TacticalPoint::ResetData();
  PosInfo::ResetData();
  auto only = std::make_shared<TacticalPoint>();
  only->id = 1;
  only->fieldPos = F::GK;
  only->mainPos = MainPos::GK;
  TacticalPoint::AddPoint(only);
  List<PlayerSquadInfo> squad = Formation::MakeSquad(FullSquad(), FormationType::_4_4_2);
  // The 4-4-2 asks for eleven slots, but those absent from the board are skipped and the goal
  // alone is filled.
  ASSERT_EQ(squad.size(), 1u) << "a board of its own is used as it is";
  EXPECT_EQ(squad[0].player->fieldPos, F::GK);
}

}  // namespace
