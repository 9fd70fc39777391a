/*
 * Builds a career, opens the hub in a rendering engine, writes screens out as PNG files and checks
 * that rows and texts agree with the game data behind them. A test prepares the data a screen must
 * find when it loads, calls Open, then drives the menus through their static current pointers.
 * Frames run after a menu change so that it has taken effect before anything is compared or
 * captured. User, Game and Content hold global state, so the fixture sets the career up before
 * each test and clears the match after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ComponentTypes.h"
#include "competitions/CareerDriver.h"
#include "competitions/Competition.h"
#include "competitions/Rank.h"
#include "competitions/SmallWorld.h"
#include "data/GameData.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "match/Game.h"
#include "competitions/MatchEngine.h"
#include "menus/MenuDraw.h"
#include "menus/MenuRounds.h"
#include "menus/PhaseMenu.h"
#include "menus/TabGroups.h"
#include "menus/MenuFixture.h"
#include "menus/MenuMain.h"
#include "menus/MenuOrgs.h"
#include "menus/MenuStandings.h"
#include "menus/MenuStats.h"
#include "menus/MenuStatus.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsEditor.h"
#include "menus/TacticsPanel.h"
#include "menus/UserCalendar.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/RenderService.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Texture.h"
#include "support/RenderOptions.h"
#include "ui/GridControl.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using namespace platform;

// The hub of a club career in the small world's lowest league after a few matchdays, drawn by
// the game's renderer at the phone's landscape size; the pictures go to test-output for a look.
class CareerScreensRender : public SmallWorld {
 protected:
  void SetUp() override {
    // The root is remembered before SmallWorld::SetUp and set again once the career and its
    // tactics are loaded, so the screens that Open instantiates come from the root in force at the
    // start.
    const std::string gameContent = Content::root();
    SmallWorld::SetUp();
    CareerDriver::Start(OrgData::GetOrg(kL3), TeamIds(kL3).back());
    // Later checks lean on these steps: the standings test needs a team with points, and the
    // calendar test needs a played match one page back.
    for (int i = 0; i < kMatchdays; ++i) CareerDriver::Step();
    TeamTactics::Load(*User::team);
    Content::SetRoot(gameContent);
    Screen::Set(1280, 720, 96);
  }
  void Open() {
    // Each frame advances 0.1 seconds, so the 15 frames that the tests run after opening a menu
    // give it about 1.5 seconds to settle.
    engine = std::make_unique<Engine>(RenderOptions(1280, 720, 0.1));
    // Registered before the first Instantiate, so the component types are known by the time the
    // screens are built from them.
    RegisterComponentTypes(engine->registry());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    for (const char* t : {"UI", "LoadingScreen", "BlackScreen", "Navbar", "DialogBox", "QuickMenu", "Icon", "UI_Tactics"})
      engine->Instantiate(t);
    engine->scenes().LoadScene("_main");
    Frames(10);
  }
  void TearDown() override {
    // The engine is destroyed while Game::match is still set, so its components never run with the
    // match already cleared. The match is static and would otherwise carry over into the next
    // test.
    engine.reset();
    Game::match = nullptr;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }
  // Nothing compares the pixels; the only check is that a frame came back. A failed ASSERT_TRUE
  // returns from Capture alone, and the calling test goes on.
  void Capture(const std::string& file) {
    std::shared_ptr<Texture> frame = render->CaptureFrame();
    ASSERT_TRUE(frame);
    // The folder lies beside the test binary, whatever the working directory. The link in /proc
    // makes this Linux-only.
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-output";
    std::filesystem::create_directories(folder);
    auto png = frame->EncodeToPNG();
    std::ofstream(folder / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // A missing text gives a readable mismatch instead of a null access: without a "points" child
  // the comparison shows "no points" against the expected number.
  static std::string TextOf(const Component* parent, const std::string& path) {
    Text* t = UI::FindText(parent, path);
    return t ? t->text : "no " + path;
  }

  static constexpr int kMatchdays = 4;
  // Handed to SimulateNextMatches in the tournament test, so that the user's team survives the
  // group stage.
  static constexpr int kStrongest = 1000;
  std::unique_ptr<Engine> engine;
  // Owned by the engine and valid only from Open until engine is reset.
  RenderService* render = nullptr;
};

TEST_F(CareerScreensRender, TheStandingsOnScreenAreTheLeaguesOwnTableRowByRow) {
  Open();
  ASSERT_TRUE(MenuMain::current && MenuStatus::current && MenuStandings::current);
  MenuMain::current->Menu_Click(MenuStatus::current);
  Frames(15);
  const Ref<GameData> league = User::game1();
  // The table is worked out afresh from the league's teams and matches, so the grid is held
  // against the data and not against its own copy. Row i must match entry i, which checks the
  // order too.
  List<RankInfo> table = Rank::GetRanks(true, league->teams, league->matches);
  GridControl* grid = MenuStandings::current->gridRank;
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->rows.size(), table.size());
  // Without this a table of zeros on both sides would pass the row checks.
  bool anyPoints = false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const RankInfo& r = table[i];
    RowControl* row = grid->rows[i];
    EXPECT_EQ(TextOf(row, "rank"), std::to_string(r.rank) + ".");
    EXPECT_EQ(TextOf(row, "name"), r.team->GetName(false, false, 15, false)) << "row " << i;
    EXPECT_EQ(TextOf(row, "points"), std::to_string(r.points)) << "row " << i;
    EXPECT_EQ(TextOf(row, "gd"), r.GoalDifference()) << "row " << i;
    anyPoints = anyPoints || r.points > 0;
  }
  EXPECT_TRUE(anyPoints) << "matchdays were played";
  // The user's row carries his zone's tint; the fixture tab shows the last results.
  ASSERT_TRUE(MenuStandings::current->myRank());
  EXPECT_EQ(MenuStandings::current->activeBtn(), MenuStandings::current->btnResults);
  // league->week is the week still to come, so the button names the one before it: with week at 5
  // it reads "Week 4 Results".
  EXPECT_EQ(TextOf(MenuStandings::current, "fixture/header/btn_weekResults/text"),
            "Week " + std::to_string(league->week - 1) + " Results");
  Capture("hub-standings.png");
}

TEST_F(CareerScreensRender, TheCalendarListsEveryUserMatchAndOpensOnTheNextOne) {
  Open();
  ASSERT_TRUE(MenuFixture::current);
  MenuFixture::current->Open_Click();
  Frames(15);
  List<Ref<MatchData>> calendar = UserCalendar::CreateMatchList();
  ASSERT_EQ(MenuFixture::current->calendarGrid->rows.size(), calendar.size());
  ASSERT_TRUE(MenuFixture::current->selectedCalendarRow());
  // The row's data holds a Ref, and As gives a pointer to it, or null for another type. Hence the
  // double dereference to reach the match.
  const Ref<MatchData>* chosen = MenuFixture::current->selectedCalendarRow()->data.As<Ref<MatchData>>();
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, UserCalendar::nextMatch());
  EXPECT_FALSE((*chosen)->played);
  EXPECT_EQ(MenuFixture::current->fixtureGrid->rows.size(), User::game1()->GetWeekMatches((*chosen)->week).size());
  // Paging back lands on a played match, whose information shows its statistics.
  MenuFixture::current->NextPage_Click(-1);
  // Fetched again because paging moves the selection to another row.
  const Ref<MatchData>* back = MenuFixture::current->selectedCalendarRow()->data.As<Ref<MatchData>>();
  ASSERT_TRUE(back && (*back)->played);
  EXPECT_EQ(TextOf(MenuFixture::current, "match/info/score"), (*back)->GetScore());
  Frames(10);
  Capture("hub-calendar.png");
}

TEST_F(CareerScreensRender, TheTacticsBoardAndThePositioningShowTheSquad) {
  Open();
  SceneObject* o = engine->Find("UI_Tactics");
  ASSERT_TRUE(o);
  TabMenu* tactics = o->GetComponent<TabMenu>();
  ASSERT_TRUE(tactics);
  tactics->Show(MenuMain::current, 0);
  Frames(15);
  ASSERT_TRUE(TacticsPanel::current && TacticsPanel::current->isShowing());
  EXPECT_TRUE(tactics->isShowing());
  // One piece exists for each player of the squad, and 11 of them stand on the pitch.
  EXPECT_EQ(TacticalPlayer::players.size(), User::team->players.size());
  EXPECT_EQ(TacticalPlayer::GetPlayers(PointType::Tactical).size(), 11u);
  EXPECT_EQ(TextOf(TacticsEditor::current, "header/formation"), "4 - 4 - 2");
  Capture("tactics-board.png");
  tactics->ShowMenu(1);
  Frames(15);
  Capture("tactics-positioning.png");
}

TEST_F(CareerScreensRender, TheStatisticsRankThePlayersOfTheLeague) {
  Open();
  ASSERT_TRUE(MenuStats::current);
  MenuMain::current->Menu_Click(MenuStats::current);
  Frames(15);
  EXPECT_FALSE(MenuStats::current->players().empty());
  EXPECT_FALSE(MenuStats::current->rankGrid->rows.empty());
  Capture("hub-stats.png");
}

TEST_F(CareerScreensRender, TheDrawShowsThePotsThenTheGroups) {
  Ref<OrgData> stars = OrgData::GetOrg(std::string("EUSL"));
  ASSERT_TRUE(stars);
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& t : TeamData::GetTeams())
    if (t->type == TeamType::Club && teams.size() < static_cast<std::size_t>(stars->teamCount)) teams.push_back(t);
  Ref<GameData> draw = Competition::CreateGameData(3, stars, teams);
  // Marks the draw as still to be made. It is set before Open, so the draw screen finds it waiting
  // when the scene loads.
  draw->createGroups = true;
  Open();
  ASSERT_TRUE(MenuDraw::current);
  Frames(10);
  Capture("draw-pots.png");
  MenuDraw::current->Next_Click();
  // The delay is turned into frames of 0.1 seconds, with 15 more for the groups to appear: a delay
  // of 2 seconds would give 20 + 15 = 35 frames.
  Frames(static_cast<int>(MenuDraw::kDrawDelay / 0.1) + 15);
  Capture("draw-groups.png");
}

TEST_F(CareerScreensRender, ATournamentShowsATabPerPhaseReachedAndItsRoundsSideBySide) {
  Ref<OrgData> stars = OrgData::GetOrg(std::string("EUSL"));
  ASSERT_TRUE(stars);
  // The user's team among them, strong enough to go through.
  List<Ref<TeamData>> teams = {User::team};
  for (const Ref<TeamData>& t : TeamData::GetTeams())
    if (t->type == TeamType::Club && teams.size() < static_cast<std::size_t>(stars->teamCount)) teams.push_back(t);
  Ref<GameData> cup = Competition::CreateGameData(3, stars, teams);
  Competition::StartGroups(*cup);
  // The bound of 40 rounds turns a group stage that never ends into a failed assertion below
  // instead of an endless loop.
  for (int i = 0; i < 40 && cup->phase == Phase::Groups; ++i)
    MatchEngine::SimulateNextMatches(GameMode::Match, *cup, true, kStrongest);
  // This relies on the order of the Phase values, where later phases compare greater.
  ASSERT_GT(cup->phase, Phase::Groups) << "the group stage is over";
  ASSERT_FALSE(cup->isEliminated);
  const Phase knockout = cup->phase;
  Open();
  ASSERT_TRUE(MenuOrgs::current && MenuStatus::current && MenuStatus::current->tournamentMenu);
  // The cup is chosen among the competitions first, so that the status page opened next shows it
  // and not the league.
  MenuOrgs::current->Org_Click(MenuOrgs::current->FindButton(*cup), cup);
  MenuMain::current->Menu_Click(MenuStatus::current);
  Frames(15);
  TabMenu* tabs = MenuStatus::current->tournamentMenu;
  ASSERT_EQ(tabs->menus.size(), 2u) << "the group stage and the round reached";
  // The cast is unchecked and holds only while the pages of this tab menu are PhaseMenu objects.
  EXPECT_EQ(static_cast<PhaseMenu*>(tabs->menus[0])->phase, Phase::Groups);
  EXPECT_EQ(static_cast<PhaseMenu*>(tabs->menus[1])->phase, knockout);
  EXPECT_EQ(tabs->activeMenu, tabs->menus[1]) << "it opens on the current phase";
  ASSERT_TRUE(MenuRounds::current && MenuRounds::current->isShowing());
  EXPECT_EQ(MenuRounds::current->grid1->rows.size(), cup->GetPhaseMatches(knockout, 1).size());
  Capture("hub-knockout.png");
  tabs->Menu_Click(tabs->menus[0]);
  Frames(15);
  ASSERT_TRUE(TabGroups::current && TabGroups::current->isShowing());
  EXPECT_EQ(TabGroups::current->groupsGrid->rows.size(), static_cast<std::size_t>(stars->groupCount()));
  EXPECT_FALSE(MenuRounds::current->isShowing()) << "the round view closes with its page";
  Capture("hub-groups.png");
}
