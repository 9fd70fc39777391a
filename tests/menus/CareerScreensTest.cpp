/*
 * Drives the hub's screens on a fresh career and checks both what they show and what they write
 * back to the game data. The screens and the data meet in static objects such as User::team,
 * TeamTactics::data and the menus' current pointers, so a test changes the data before the hub
 * opens or makes the panel load again afterwards. Where saving matters, the tactics in memory are
 * dropped and loaded again to see what was kept. The last two tests need no engine and check
 * naming and spacing functions against tables of values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "ComponentTypes.h"
#include "competitions/CareerDriver.h"
#include "competitions/Competition.h"
#include "competitions/SmallWorld.h"
#include "data/GameData.h"
#include "data/Formation.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "match/Game.h"
#include "competitions/Rank.h"
#include "foundation/color/ColorX.h"
#include "menus/MenuDraw.h"
#include "menus/MenuStandings.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "menus/MenuDrawGroups.h"
#include "menus/MenuDrawTeams.h"
#include "menus/BoardSlot.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsEditor.h"
#include "menus/TacticsPanel.h"
#include "menus/PositionEditor.h"
#include "menus/PositioningPanel.h"
#include "data/TeamInfo.h"
#include "platform/Slider.h"
#include "platform/Text.h"
#include "ui/UI.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "support/TestEngine.h"
#include "ui/GridControl.h"

// The hub's scene on a new club career in the small world's lowest league, with the shipped
// screens.
class CareerScreensTest : public SmallWorld {
 protected:
  void SetUp() override {
    // Kept before SmallWorld::SetUp and set again at the end: the career starts on the small
    // world's data, while OpenHub needs the root that holds the screens.
    gameContent = platform::Content::root();
    SmallWorld::SetUp();
    CareerDriver::Start(OrgData::GetOrg(kL3), TeamIds(kL3).back());
    TeamTactics::Load(*User::team);
    platform::Content::SetRoot(gameContent);
    platform::Screen::Set(1280, 720, 96);
  }
  // A test that opens the hub more than once resets engine in between. make_unique builds the new
  // engine before the assignment destroys the old one, and two live engines would share the menus'
  // static current pointers.
  void OpenHub() {
    engine = std::make_unique<TestEngine>(0.1, true);
    RegisterComponentTypes((*engine)->registry());
    for (const char* t : {"UI", "LoadingScreen", "Navbar", "DialogBox", "UI_Tactics"}) (*engine)->Instantiate(t);
    (*engine)->scenes().LoadScene("_main");
    engine->Frames(3);
  }
  void TearDown() override {
    // Does nothing when a test has already reset the engine in its own loop.
    engine.reset();
    Game::match = nullptr;
  }

  std::string gameContent;
  std::unique_ptr<TestEngine> engine;
};

TEST_F(CareerScreensTest, TheDrawRunsOnceHoweverOftenNextIsPressedAndShowsPotsThenGroups) {
  // A continental group stage waits for its draw.
  Ref<OrgData> stars = OrgData::GetOrg(std::string("EUSL"));
  ASSERT_TRUE(stars);
  // The same quarter serves twice: the teams lie in four pots of n / 4, and the groups of four
  // number n / 4 as well. With 32 teams that is 8 teams to a pot and 8 groups.
  const std::size_t n = static_cast<std::size_t>(stars->teamCount), groups = n / 4;
  // The counts further down read groups 1 to 4, so at least that many must exist.
  ASSERT_GE(groups, 4u);
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& t : TeamData::GetTeams())
    if (t->type == TeamType::Club && teams.size() < n) teams.push_back(t);
  ASSERT_EQ(teams.size(), n);
  Ref<GameData> draw = Competition::CreateGameData(3, stars, teams);
  draw->createGroups = true;
  OpenHub();
  ASSERT_TRUE(MenuDraw::current && MenuDraw::current->drawActive());
  EXPECT_EQ(MenuDraw::current->drawGame(), draw);
  ASSERT_TRUE(MenuDrawTeams::current && MenuDrawTeams::current->isShowing());
  for (GridControl* pot : MenuDrawTeams::current->grids) EXPECT_EQ(pot->rows.size(), n / 4) << "equal pots";

  // No frame runs between the two presses, so the second arrives while the first draw is still
  // waiting. It calls the handler directly and is not stopped by the disabled button; the handler
  // itself has to ignore it.
  MenuDraw::current->Next_Click();
  EXPECT_FALSE(MenuDraw::current->btnNext->interactable) << "next is off while the draw runs";
  MenuDraw::current->Next_Click();  // pressed again while the overlay waits
  engine->Frames(static_cast<int>(MenuDraw::kDrawDelay / 0.1) + 5);
  EXPECT_TRUE(MenuDraw::current->btnNext->interactable) << "on again for leaving the draw";
  // A fixture is keyed by both team ids in order and the week. A return match has the ids swapped
  // and counts as another fixture, while an exact repeat makes insert report false.
  std::set<std::tuple<int, int, int>> seen;
  int groupMatches = 0;
  for (const Ref<MatchData>& m : draw->matches)
    if (m->phase == Phase::Groups) {
      ++groupMatches;
      EXPECT_TRUE(seen.insert({m->team1Id, m->team2Id, m->week}).second) << "a fixture made twice";
    }
  EXPECT_GT(groupMatches, 0);
  EXPECT_FALSE(draw->createGroups);
  ASSERT_TRUE(MenuDrawGroups::current && MenuDrawGroups::current->isShowing());
  std::size_t listed = 0, drawn = 0;
  // The lists are indexed from 0 and the groups numbered from 1, so list g belongs to group g + 1.
  // Both sums cover the first four groups only, hence 4 x 4 = 16 whatever the size of the
  // tournament.
  for (int g = 0; g < 4; ++g) listed += MenuDrawGroups::current->grids[static_cast<std::size_t>(g)]->rows.size();
  for (int g = 1; g <= 4; ++g) drawn += draw->GetGroupTeams(g).size();
  EXPECT_GT(drawn, 0u);
  EXPECT_EQ(drawn, 16u);
  EXPECT_EQ(listed, drawn) << "every drawn team in its group's list";
  // There may be more lists than groups; those past the last group must be hidden. With 8 groups
  // the list at index 7 is active and one at index 8 is not.
  for (std::size_t g = 0; g < MenuDrawGroups::current->grids.size(); ++g)
    EXPECT_EQ(MenuDrawGroups::current->grids[g]->object().activeSelf(), g < groups) << "a list per group";
}

TEST_F(CareerScreensTest, AShortSquadLeavesTheSlotsNobodyCanFillEmpty) {
  struct Case {
    int outfield, keepers;
  };
  // Together the cases give 5, 2 and 11 players. The last two have a spare goalkeeper who must
  // take an outfield slot for the count to come out.
  for (Case c : {Case{4, 1}, Case{0, 2}, Case{9, 2}}) {
    List<Ref<PlayerData>> squad;
    int outfield = 0, keepers = 0;
    for (const Ref<PlayerData>& p : User::team->players) {
      if (p->isGoalkeeper() && keepers < c.keepers) squad.push_back(p), ++keepers;
      else if (!p->isGoalkeeper() && outfield < c.outfield) squad.push_back(p), ++outfield;
    }
    // Makes sure that the full squad could supply the case, so that a small line-up below is not
    // just a lack of players.
    ASSERT_EQ(outfield, c.outfield);
    ASSERT_EQ(keepers, c.keepers);
    // The full list is put back at the end of each round, because the next case picks its players
    // from it.
    List<Ref<PlayerData>> full = User::team->players;
    User::team->players = squad;
    // An emptied line-up forces Load to fill the slots from the short squad instead of starting
    // from entries made for the full one.
    TeamTactics::data->tacticalPoints.clear();
    OpenHub();
    ASSERT_TRUE(TacticsPanel::current);
    TacticsPanel::current->Load();
    auto pitch = TacticalPlayer::GetPlayers(PointType::Tactical);
    // Every slot someone can fill is filled; the rest stay empty.
    std::size_t expected = std::min<std::size_t>(11, static_cast<std::size_t>(c.outfield + c.keepers));
    // Goalkeepers and outfield players count alike here: four outfield players and one goalkeeper
    // must give five pieces, not a board of eleven with gaps in it.
    EXPECT_EQ(pitch.size(), expected) << c.outfield << " outfield, " << c.keepers << " keepers";
    for (TacticalPlayer* piece : pitch) EXPECT_TRUE(piece->data);
    EXPECT_EQ(TeamTactics::data->tacticalPoints.size(), expected);
    for (const TacticalPointData& e : TeamTactics::data->tacticalPoints) EXPECT_NE(e.playerId, 0) << "no empty entry";
    engine.reset();
    User::team->players = full;
  }
}

TEST_F(CareerScreensTest, ASavedLineUpOfAnotherSizeOrWithAPlayerTwiceIsMendedAndSavedAgain) {
  OpenHub();
  ASSERT_TRUE(TacticsPanel::current);
  TacticsPanel::current->Load();
  // A copy, since each Load below may change the list in TeamTactics::data. The three broken
  // line-ups are made from it.
  const List<TacticalPointData> good = TeamTactics::data->tacticalPoints;
  ASSERT_EQ(good.size(), 11u);
  struct Case {
    const char* what;
    List<TacticalPointData> saved;
  };
  List<TacticalPointData> twice = good;
  // Entry 5 now repeats the player of entry 4, and the player it held is on no slot.
  twice[5].playerId = twice[4].playerId;
  List<TacticalPointData> gone = good;
  // An id that the squad is expected not to know, as if the player had been sold.
  gone[3].playerId = 999999;
  List<TacticalPointData> shortList(good.begin(), good.begin() + 8);
  for (const Case& c : {Case{"a player twice", twice}, Case{"a player who left", gone}, Case{"eight entries", shortList}}) {
    TeamTactics::data->tacticalPoints = c.saved;
    TacticsPanel::current->Load();
    const List<TacticalPointData>& now = TeamTactics::data->tacticalPoints;
    ASSERT_EQ(now.size(), 11u) << c.what;
    // insert reports false for an id already present, which exposes a player standing on two
    // slots.
    std::set<int> players;
    for (const TacticalPointData& e : now) {
      EXPECT_NE(User::team->GetPlayer(e.playerId), nullptr) << c.what;
      EXPECT_TRUE(players.insert(e.playerId).second) << c.what << ": a player on two slots";
    }
    // With the record in memory gone, the count after Load can come only from what the panel
    // saved, not from the object it mended.
    TeamTactics::data = nullptr;
    TeamTactics::Load(*User::team);
    EXPECT_EQ(TeamTactics::data->tacticalPoints.size(), 11u) << c.what << ": the mended line-up is on disk";
  }
}

TEST_F(CareerScreensTest, TheStandingsMarkEachZoneOfTheLeagueAndItsLegend) {
  struct Case {
    int level;
    const char* asc1;
    bool major, relegation;
  };
  // The top level has both upper zones and relegation, the second one upper zone and relegation,
  // and the third, the lowest, only the way up.
  for (const Case& c : {Case{1, "Stars League", true, true}, Case{2, "Ascent", false, true}, Case{3, "Ascent", false, false}}) {
    Ref<OrgData> org = User::game1()->org;
    // org is a Ref to the league's own record, so the menus opened next see the changed level and
    // region.
    org->level = c.level;
    org->region = Region::Europe;
    OpenHub();
    MenuStandings* table = MenuStandings::current;
    ASSERT_TRUE(table && table->statusAsc1 && table->statusAsc2 && table->statusRel);
    table->isDataLoaded = false;
    // Called by hand with the loaded flag cleared, so the table and its legend are built for the
    // level under test.
    table->OnShow();
    EXPECT_EQ(UI::FindText(table->statusAsc1, "text")->text, c.asc1) << c.level;
    EXPECT_EQ(table->statusAsc2->object().activeSelf(), c.major) << c.level;
    EXPECT_EQ(table->statusRel->object().activeSelf(), c.relegation) << c.level;
    RankTargets zones = Rank::GetRankTargets(*org);
    for (RowControl* row : table->gridRank->rows) {
      // Rows are indexed from 0 and ranks start at 1.
      int rank = row->index + 1;
      platform::Graphic* qual = UI::FindGraphic(row, "qual");
      ASSERT_TRUE(qual);
      // The upper limits belong to their zones, while relRank is the last rank that stays up: with
      // relRank at 17, rank 17 is unmarked and rank 18 is marked. Ranks in the asc2 zone alone are
      // checked for the mark but not for its colour.
      bool marked = rank <= zones.asc2Rank || rank <= zones.asc1Rank || rank > zones.relRank;
      EXPECT_EQ(qual->object().activeSelf(), marked) << "level " << c.level << " rank " << rank;
      if (rank <= zones.asc1Rank) EXPECT_EQ(qual->color, ColorX::ToColor(MenuStandings::kAsc1Color));
      else if (rank > zones.relRank) EXPECT_EQ(qual->color, ColorX::ToColor(MenuStandings::kRelColor));
    }
    // The hub is closed before the next level is set, so each case gets newly built menus.
    engine.reset();
  }
}

TEST_F(CareerScreensTest, APieceDroppedOnAnotherSlotSwapsTheLineUpAndTheNextSheetUsesIt) {
  OpenHub();
  ASSERT_TRUE(TacticsPanel::current && TacticsEditor::current);
  TacticsPanel::current->Load();
  auto pitch = TacticalPlayer::GetPlayers(PointType::Tactical);
  auto bench = TacticalPlayer::GetPlayers(PointType::Subs);
  ASSERT_EQ(pitch.size(), 11u);
  ASSERT_FALSE(bench.empty());
  TacticalPlayer* starter = nullptr;
  // Goalkeepers are passed over on both sides, so the swap is between two outfield players.
  // Without a break, the last one found is used.
  for (TacticalPlayer* p : pitch)
    if (!p->isGoalkeeper()) starter = p;
  TacticalPlayer* sub = nullptr;
  for (TacticalPlayer* p : bench)
    if (!p->isGoalkeeper()) sub = p;
  ASSERT_TRUE(starter && sub);
  // Both slots are noted before the drop, because the swap changes the point of each piece.
  BoardSlot* slot = starter->point;
  BoardSlot* benchSlot = sub->point;
  // The bench piece dragged onto the starter.
  sub->dragStartPosition = sub->position();
  // The piece lands 10 units beside the slot's position, so the drop has to find the slot without
  // an exact hit. The drag start is set by hand, as no pointer event begins this drag.
  sub->SetPosition(slot->position() + platform::Vector2(10, 0));
  TacticsEditor::current->OnPlayerDrop(sub);
  // 60 frames of 0.1 seconds leave 6 seconds for the pieces to reach their places.
  engine->Frames(60);
  EXPECT_EQ(slot->player, sub);
  EXPECT_EQ(benchSlot->player, starter);
  bool saved = false;
  // The entry is looked up by the slot's id; if none carries it, saved stays false and the check
  // fails.
  for (const TacticalPointData& e : TeamTactics::data->tacticalPoints)
    if (e.id == slot->id()) saved = e.playerId == sub->data->id;
  EXPECT_TRUE(saved) << "the saved tactics hold the new line-up";
  bool onSheet = false;
  for (const PlayerSquadInfo& e : Formation::GetUserSquad()) onSheet = onSheet || e.player == sub->data;
  EXPECT_TRUE(onSheet) << "the next match's sheet plays him";
}

TEST_F(CareerScreensTest, ASliderMovedOnThePositioningTabMovesTheNextMatchsLine) {
  OpenHub();
  ASSERT_TRUE(PositioningPanel::current && PositioningPanel::current->editorDef && PositioningPanel::current->editorOff);
  // The panel's steps are called by hand, loading before showing, since the hub does not open on
  // this tab.
  PositioningPanel::current->OnLoad();
  PositioningPanel::current->OnShow();
  platform::Slider* def = PositioningPanel::current->editorDef->GetVerSlider("def");
  platform::Slider* wide = PositioningPanel::current->editorOff->GetHorSlider("fwd");
  ASSERT_TRUE(def && wide);
  def->SetValue(3);
  wide->SetValue(-2);
  engine->Frames(10);
  EXPECT_EQ(UI::FindText(def, "value") ? UI::FindText(def, "value")->text : "", "+3");
  PositioningPanel* panel = PositioningPanel::current;
  // The panel is left before the match sheet is made and before the record is read back, so both
  // checks see the values as they stand after the exit.
  panel->OnExit();
  Ref<TeamInfo> sheet = TeamInfo::Create(*User::team, true, nullptr);
  ASSERT_TRUE(sheet);
  // Returns a copy of the first entry of that name, or a default-constructed one when the name is
  // absent.
  auto line = [](const List<PositioningData>& list, const std::string& name) {
    for (const PositioningData& d : list)
      if (d.name == name) return d;
    return PositioningData();
  };
  // The vertical slider's value arrives as verValue of the defensive line, the horizontal one's as
  // horValue of the offensive line.
  EXPECT_FLOAT_EQ(line(sheet->defensivePos, "def").verValue, 3);
  EXPECT_FLOAT_EQ(line(sheet->offensivePos, "fwd").horValue, -2);
  // The saved record keeps them for the next start.
  TeamTactics::data = nullptr;
  TeamTactics::Load(*User::team);
  EXPECT_FLOAT_EQ(line(TeamTactics::data->defensivePos, "def").verValue, 3);
}

TEST(PositionEditorTest, LabelsAndSpacing) {
  struct Label {
    float value;
    const char* text;
  };
  // Positive values carry a plus sign, zero has no sign, and a whole number shows no decimals.
  for (Label c : {Label{0, "0"}, Label{2, "+2"}, Label{-1.5f, "-1.5"}}) EXPECT_EQ(PositionEditor::LabelText(c.value), c.text);
  struct Spacing {
    float v;
    int central;
    float expected;
  };
  // With the value at 0 the spacing narrows as the second argument grows: 20 for none, 15 for one
  // and 10 for three. The last row has a value of 2 and widens to 16.
  for (Spacing c : {Spacing{0, 0, 20}, Spacing{0, 1, 15}, Spacing{0, 3, 10}, Spacing{2, 2, 16}})
    EXPECT_FLOAT_EQ(PositionGroup::Spacing(c.v, c.central, 10), c.expected);
}

TEST(TacticsEditorTest, TheFormationNameCountsTheLines) {
  struct Case {
    int d, dm, cm, am, m, f;
    const char* name;
  };
  // A count of zero leaves out its part of the name, and cm is not added to m: the first case has
  // cm 2 and m 4 and shows 4. An am of 1 stands as its own number while cm is above zero, but with
  // cm at 0 it joins m, so 2 + 1 gives the 3 in "4 - 3 - 2".
  for (const Case& c : {Case{4, 1, 2, 0, 4, 1, "4 - 1 - 4 - 1"}, Case{4, 0, 2, 0, 4, 2, "4 - 4 - 2"},
                        Case{4, 0, 2, 1, 4, 1, "4 - 4 - 1 - 1"}, Case{4, 0, 0, 1, 2, 2, "4 - 3 - 2"}})
    EXPECT_EQ(TacticsEditor::FormationName(c.d, c.dm, c.cm, c.am, c.m, c.f), c.name);
}
