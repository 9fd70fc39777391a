// The new-career wizard and the saved careers, as a player goes through them from the home screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "data/GameData.h"
#include "data/SavedGames.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "foundation/FilePath.h"
#include "support/HomeFixture.h"
#include "menus/MenuHome.h"
#include "menus/MenuLoadGame.h"
#include "menus/MenuNewGame.h"
#include "menus/MenuPlayerList.h"
#include "menus/MenuTeamSelection.h"
#include "menus/TeamRows.h"
#include "platform/Text.h"
#include "platform/RectTransform.h"
#include "ui/GridControl.h"
#include "ui/SetControl.h"
#include "ui/Navbar.h"
#include "ui/UI.h"

namespace fs = std::filesystem;

namespace {

// The helpers walk the menus through the same handlers the buttons use and run a few frames after
// a click, so the next screen is up before it is checked. An assertion that fails inside a helper
// returns from that helper only, and the test that called it goes on.
class CareerWizardTest : public HomeFixture {
 public:
  // Home -> the club entry -> the wizard's first screen (England's leagues on a fresh folder).
  void OpenClubWizard() {
    // This entry leads to the wizard only while no club career is saved. With one saved it opens
    // the list of careers, so such tests go through NewGame_Click there instead.
    MenuHome::current->Club_Click();
    engine.Frames(2);
    ASSERT_TRUE(MenuNewGame::current->isShowing());
  }
  void Next(UIMenu* menu) {
    // The navbar acts on its current menu, so this makes sure that the press goes to the screen
    // the test means.
    ASSERT_EQ(Navbar::currentMenu.get(), menu);
    Navbar::current->Next_Click();
    engine.Frames(2);
  }
  // From the wizard's first screen, with its selection as it stands, to a saved career of the
  // team in that place of the first list.
  void FinishWizard(int teamRow) {
    Next(MenuNewGame::current);
    ASSERT_TRUE(MenuTeamSelection::current->isShowing());
    GridControl* grid = MenuTeamSelection::current->grids.front();
    // Guards the index below. A negative row becomes a huge number in the cast and fails here too.
    ASSERT_GT(grid->rows.size(), static_cast<size_t>(teamRow));
    grid->SelectRow(grid->rows[teamRow]);
    Next(MenuTeamSelection::current);
    ASSERT_TRUE(MenuPlayerList::current->isShowing());
    // Returns only two frames after the last press, so the overlay may still be up or a question
    // may be open. Callers follow with PastTheOverlay or read the dialog.
    Next(MenuPlayerList::current);
  }
  // Back to the home screen whatever followed the career's start.
  void BackHome() {
    // An open dialog is closed first, so it does not stay in front of the home screen.
    if (DialogBox::isShowing()) DialogBox::current->Ok_Click();
    engine->scenes().LoadScene("_home");
    // Waits for the home menu as well as the scene's name, because the tests use MenuHome::current
    // straight afterwards.
    RunUntil([this] { return ActiveScene() == "_home" && MenuHome::current; });
    engine.Frames(15);
  }
  static std::string Bytes(const std::string& file) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string and no error.
    std::ifstream in(FilePath::Data() + file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Every file of the career, by name, with its bytes.
  static std::map<std::string, std::string> CareerFiles(const std::string& gameId) {
    // Files belong to a career when their names start with its id. The map sorts by name, so two
    // snapshots compare equal only if the same files hold the same bytes, whatever order the
    // directory lists them in.
    std::map<std::string, std::string> files;
    for (const auto& f : fs::directory_iterator(FilePath::Data()))
      if (f.path().filename().string().starts_with(gameId)) files[f.path().filename().string()] = Bytes(f.path().filename().string());
    return files;
  }
  static bool RowLocked(RowControl* row) {
    // A row without a "locked" child counts as open.
    platform::Transform* lock = UI::FindChild(row, "locked");
    return lock && lock->object().activeSelf();
  }
};

TEST_F(CareerWizardTest, AClubCareerGoesThroughTheThreeScreensAndIsSavedBeforeTheHub) {
  // A saved club career would send the home entry to the list of careers and not to the wizard.
  ASSERT_EQ(SavedGames::GetGameCount(TeamType::Club), 0);
  OpenClubWizard();
  EXPECT_FALSE(MenuHome::current->isShowing());
  // Without a career in the country only its third level is open, and the first open row is chosen.
  GridControl* orgs = MenuNewGame::current->gridOrg;
  ASSERT_GE(orgs->rows.size(), 3u);
  for (RowControl* row : orgs->rows) {
    const Ref<OrgData>* org = row->data.As<Ref<OrgData>>();
    ASSERT_TRUE(org);
    // Every row is checked in both directions: leagues above the starting level must be locked,
    // and the others must not be. A lower number means a higher league.
    EXPECT_EQ(RowLocked(row), (*org)->level < MenuNewGame::kStartLevel) << (*org)->name();
  }
  Ref<OrgData> league = MenuNewGame::current->selOrg();
  ASSERT_TRUE(league);
  EXPECT_EQ(league->level, 3);

  Next(MenuNewGame::current);
  MenuTeamSelection* teams = MenuTeamSelection::current;
  ASSERT_TRUE(teams->isShowing());
  // The header names the league and counts all its teams, not just the rows of the page: 24 teams
  // would read "Teams (24)" after the league's name.
  EXPECT_EQ(teams->headerText(), league->name() + " / Teams (" + std::to_string(teams->teams().size()) + ")");
  GridControl* grid = teams->grids.front();
  ASSERT_FALSE(grid->rows.empty());
  grid->SelectRow(grid->rows[1]);
  Ref<TeamData> team = teams->selTeam();
  ASSERT_TRUE(team);

  Next(teams);
  MenuPlayerList* squad = MenuPlayerList::current;
  ASSERT_TRUE(squad->isShowing());
  EXPECT_LE(squad->players().size(), 28u);
  int keepers = 0;
  for (const Ref<PlayerData>& p : squad->players()) keepers += p->isGoalkeeper() ? 1 : 0;
  EXPECT_LE(keepers, 2);
  // The list is kept before the last step, to be compared with the squad of the finished career.
  List<Ref<PlayerData>> chosen = squad->players();

  Next(squad);
  // The career is made behind the overlay, so the saved files and User are looked at only once it
  // has gone.
  PastTheOverlay();
  ASSERT_EQ(SavedGames::GetGameCount(TeamType::Club), 1);
  Ref<GameInfo> saved = SavedGames::GetGames(TeamType::Club).front();
  EXPECT_EQ(saved->teamId, team->id);
  EXPECT_TRUE(fs::exists(FilePath::Data() + SavedGames::TeamFileName(*saved)));
  // Number 1 is the file of the main competition.
  EXPECT_TRUE(fs::exists(FilePath::Data() + SavedGames::GameFileName(saved->gameId, 1)));
  ASSERT_TRUE(User::team);
  EXPECT_EQ(User::team->id, team->id);
  ASSERT_TRUE(User::game1());
  // The sizes must agree before the loop indexes both lists. Comparing index by index also checks
  // that the order was kept.
  ASSERT_EQ(User::team->players.size(), chosen.size());
  for (size_t i = 0; i < chosen.size(); ++i) EXPECT_EQ(User::team->players[i]->id, chosen[i]->id);
}

TEST_F(CareerWizardTest, EachScreenRefusesToGoOnWithoutItsChoiceAndStays) {
  struct Case {
    const char* what;
    // Functions and not values, so that the menus are looked up when the case runs, after the
    // wizard has been opened for it.
    std::function<void(CareerWizardTest&)> arrange;  // from the wizard's first screen
    std::function<UIMenu*()> screen;                 // the screen that must stay
    const char* dialog;
  };
  // Row 0 is a league above the starting level and so locked. LoadOrgs with an empty list leaves
  // no row to choose. The third case passes the first screen with its preset league and reaches
  // the teams, where nothing is chosen yet.
  const Case cases[] = {
      {"a locked league, on the desktop as on a phone",
       [](CareerWizardTest&) { MenuNewGame::current->gridOrg->SelectRow(0); },
       [] { return static_cast<UIMenu*>(MenuNewGame::current); }, MenuNewGame::lockedText},
      {"no competition row at all",
       [](CareerWizardTest&) { MenuNewGame::current->LoadOrgs({}); },
       [] { return static_cast<UIMenu*>(MenuNewGame::current); }, "Select a League!"},
      {"no team", [](CareerWizardTest& t) { t.Next(MenuNewGame::current); },
       [] { return static_cast<UIMenu*>(MenuTeamSelection::current); }, MenuTeamSelection::noTeamText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenClubWizard();
    c.arrange(*this);
    UIMenu* screen = c.screen();
    ASSERT_TRUE(screen->isShowing());
    Navbar::current->Next_Click();
    engine.Frames(2);
    EXPECT_EQ(Dialog(), c.dialog);
    EXPECT_TRUE(screen->isShowing());
    // Closing the message must not count as going on, so the screen and the navbar's current menu
    // are checked again after it.
    Answer(true);
    EXPECT_TRUE(screen->isShowing());
    EXPECT_EQ(Navbar::currentMenu.get(), screen);
    EXPECT_EQ(SavedGames::GetGameCount(TeamType::Club), 0);
    // Back to the home screen for the next case.
    while (Navbar::currentMenu) {
      // The number of steps back depends on the case, one from the first screen and two from the
      // teams, so the loop runs until the navbar has no menu left.
      Navbar::current->Back_Click();
      engine.Frames(2);
    }
    ASSERT_TRUE(MenuHome::current->isShowing());
  }
}

TEST_F(CareerWizardTest, ASecondCareerInTheCountryAsksFirstAndKeepsTheOldOneUntilTheNewIsSaved) {
  OpenClubWizard();
  FinishWizard(0);
  PastTheOverlay();
  ASSERT_EQ(SavedGames::GetGameCount(TeamType::Club), 1);
  Ref<GameInfo> old = SavedGames::GetGames(TeamType::Club).front();
  // Id and team are copied out, because the entry may change when the new career takes its place.
  std::string gameId = old->gameId;
  int oldTeam = old->teamId;
  std::map<std::string, std::string> before = CareerFiles(gameId);
  ASSERT_FALSE(before.empty());

  BackHome();
  MenuHome::current->Club_Click();
  engine.Frames(2);
  ASSERT_TRUE(MenuLoadGame::current->isShowing());
  EXPECT_EQ(MenuLoadGame::current->headerText(), "Games (1)");
  // Opened from the list, the wizard's BACK returns to it.
  MenuLoadGame::current->NewGame_Click();
  engine.Frames(2);
  ASSERT_TRUE(MenuNewGame::current->isShowing());
  Navbar::current->Back_Click();
  engine.Frames(2);
  EXPECT_TRUE(MenuLoadGame::current->isShowing());
  EXPECT_FALSE(MenuHome::current->isShowing());
  MenuLoadGame::current->NewGame_Click();
  engine.Frames(2);
  ASSERT_TRUE(MenuNewGame::current->isShowing());
  // Another row than in the first career, so the team id must differ once the career is replaced.
  FinishWizard(1);
  std::string question = Dialog();
  // Only the start and the end of the question are fixed here; the name of the career stands
  // between the quotes.
  EXPECT_TRUE(question.starts_with("Overwrite existing Game\n'")) << question;
  EXPECT_TRUE(question.ends_with("'\nAre you sure you want to continue?\n(This cannot be undone!)")) << question;

  // No: the saved career stays whole and the wizard stays on the squad.
  Answer(false);
  // Extra frames give a save started in spite of the answer time to show up in the files.
  engine.Frames(10);
  EXPECT_TRUE(MenuPlayerList::current->isShowing());
  EXPECT_EQ(CareerFiles(gameId), before);
  EXPECT_EQ(SavedGames::GetGames(TeamType::Club).front()->teamId, oldTeam);

  // Yes: the entry keeps its place and id and now holds the new team.
  Next(MenuPlayerList::current);
  // The wizard was still on the squad, so pressing on raised the same question again, and this
  // time it is accepted.
  Answer(true);
  PastTheOverlay();
  ASSERT_EQ(SavedGames::GetGameCount(TeamType::Club), 1);
  Ref<GameInfo> now = SavedGames::GetGames(TeamType::Club).front();
  // The new career takes over the id of the old one. The count stays at 1 while the team and the
  // bytes of the files change.
  EXPECT_EQ(now->gameId, gameId);
  EXPECT_NE(now->teamId, oldTeam);
  ASSERT_TRUE(User::team);
  EXPECT_EQ(User::team->id, now->teamId);
  EXPECT_NE(CareerFiles(gameId), before);
}

TEST_F(CareerWizardTest, ADamagedCareerIsRefusedWithItsMessageAndNothingOnDiskChanges) {
  OpenClubWizard();
  FinishWizard(0);
  PastTheOverlay();
  Ref<GameInfo> saved = SavedGames::GetGames(TeamType::Club).front();
  const std::string teamFile = SavedGames::TeamFileName(*saved);
  const std::string mainFile = SavedGames::GameFileName(saved->gameId, 1);
  // The untouched files serve twice: they undo the damage before each case and restore the career
  // at the end.
  const std::map<std::string, std::string> whole = CareerFiles(saved->gameId);
  // The list of careers is a file of its own and is read separately, to show that a failed load
  // leaves the entry alone.
  const std::string list = Bytes("games");

  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  auto write = [](const std::string& file, const std::string& bytes) {
    // Opening truncates the old content, and the temporary stream closes at the end of the
    // statement, so the bytes are written before the game reads them.
    std::ofstream(FilePath::Data() + file, std::ios::binary) << bytes;
  };
  // The cut keeps the first half, so a file of 100 bytes ends after 50. The last two cases remove
  // a file altogether, first the team's and then the main competition's.
  const Case cases[] = {
      {"a team file of garbage", [&] { write(teamFile, "not a record at all"); }},
      {"a cut team file", [&] { write(teamFile, whole.at(teamFile).substr(0, whole.at(teamFile).size() / 2)); }},
      {"no team file", [&] { fs::remove(FilePath::Data() + teamFile); }},
      {"no main competition file", [&] { fs::remove(FilePath::Data() + mainFile); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from whole files, so only its own damage is in play.
    for (const auto& [file, bytes] : whole) write(file, bytes);
    c.damage();
    // Taken after the damage: a refused load must neither repair nor delete what it found.
    const std::map<std::string, std::string> damaged = CareerFiles(saved->gameId);
    // The first round comes here from the running career, the later ones from the list. Loading
    // the home scene gives them the same start.
    BackHome();
    MenuHome::current->Club_Click();
    engine.Frames(2);
    ASSERT_TRUE(MenuLoadGame::current->isShowing());
    ASSERT_EQ(MenuLoadGame::current->grid->rows.size(), 1u);
    MenuLoadGame::current->OnRowClick(MenuLoadGame::current->grid->rows.front());
    PastTheOverlay();
    EXPECT_EQ(Dialog(), MenuLoadGame::loadErrorText);
    // A refused load must leave no part of a career behind, neither team, info nor games, or the
    // menus would work on half of one.
    EXPECT_FALSE(User::team);
    EXPECT_FALSE(User::info);
    EXPECT_TRUE(User::games.empty());
    EXPECT_TRUE(MenuLoadGame::current->isShowing());
    EXPECT_EQ(ActiveScene(), "_home");
    EXPECT_EQ(CareerFiles(saved->gameId), damaged);
    EXPECT_EQ(Bytes("games"), list);
    EXPECT_EQ(SavedGames::GetGameCount(TeamType::Club), 1);
    // Closes the error message so that the next round starts without a dialog.
    Answer(true);
  }
  // Made whole again, the same row loads the career.
  for (const auto& [file, bytes] : whole) write(file, bytes);
  BackHome();
  MenuHome::current->Club_Click();
  engine.Frames(2);
  MenuLoadGame::current->OnRowClick(MenuLoadGame::current->grid->rows.front());
  engine.Frames(10);
  // Another dialog may be open after a good load, so only the error text is ruled out.
  EXPECT_NE(Dialog(), MenuLoadGame::loadErrorText);
  ASSERT_TRUE(User::team);
  EXPECT_EQ(User::team->id, saved->teamId);
}

TEST_F(CareerWizardTest, DeletingTheLastCareerEmptiesTheListAndTheEntryOpensTheWizardAgain) {
  OpenClubWizard();
  FinishWizard(0);
  PastTheOverlay();
  Ref<GameInfo> saved = SavedGames::GetGames(TeamType::Club).front();
  BackHome();
  MenuHome::current->Club_Click();
  engine.Frames(2);
  ASSERT_TRUE(MenuLoadGame::current->isShowing());
  // This only raises the question. Nothing is removed until it is answered, as the No below shows
  // with the count still at 1.
  MenuLoadGame::current->DeleteGame(saved);
  engine.Frames(1);
  EXPECT_EQ(Dialog(), MenuLoadGame::DeleteQuestion(*saved));
  // The warning about the league level belongs to club careers; the question for a national one
  // leaves it out.
  EXPECT_NE(Dialog().find("If you delete Game, League level will be reset!\n(This cannot be undone!)"), std::string::npos);
  Answer(false);
  EXPECT_EQ(SavedGames::GetGameCount(TeamType::Club), 1);
  MenuLoadGame::current->DeleteGame(saved);
  engine.Frames(1);
  Answer(true);
  engine.Frames(2);
  EXPECT_EQ(SavedGames::GetGameCount(TeamType::Club), 0);
  EXPECT_TRUE(MenuLoadGame::current->isShowing());
  EXPECT_EQ(MenuLoadGame::current->headerText(), "Games (0)");
  EXPECT_TRUE(MenuLoadGame::current->grid->rows.empty());
  // saved still holds the entry after it has left the list, so its id can be used to look for
  // leftover files.
  EXPECT_TRUE(CareerFiles(saved->gameId).empty());
  Navbar::current->Back_Click();
  engine.Frames(2);
  ASSERT_TRUE(MenuHome::current->isShowing());
  // With no career left, the same entry that opened the list now opens the wizard.
  MenuHome::current->Club_Click();
  engine.Frames(2);
  EXPECT_TRUE(MenuNewGame::current->isShowing());
}

}  // namespace

namespace {

TEST_F(CareerWizardTest, ANationalCareerPicksARegionsTournamentAndItsRowShowsNoFlag) {
  MenuHome::current->National_Click();
  engine.Frames(2);
  MenuNewGame* wizard = MenuNewGame::current;
  ASSERT_TRUE(wizard->isShowing());
  EXPECT_EQ(wizard->orgTitle->text, "Tournaments");
  EXPECT_FALSE(wizard->pageControl->object().activeSelf());
  // The continental regions, then the world.
  ASSERT_GE(wizard->gridRegion->rows.size(), 2u);
  // The world is checked as the last row, so the order of the regions matters and not just their
  // presence.
  const RegionInfo* last = wizard->gridRegion->rows.back()->data.As<RegionInfo>();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->region, Region::World);
  for (RowControl* row : wizard->gridRegion->rows)
    EXPECT_FLOAT_EQ(row->GetComponent<platform::RectTransform>()->rect().height, MenuNewGame::kNationalRegionRowHeight);
  Ref<OrgData> org = wizard->selOrg();
  ASSERT_TRUE(org);
  EXPECT_TRUE(org->isNationalLeague() || org->isNationalTournament());
  FinishWizard(0);
  PastTheOverlay();
  // Careers are counted by type, so the national one must not appear among the clubs.
  ASSERT_EQ(SavedGames::GetGameCount(TeamType::National), 1);
  EXPECT_EQ(SavedGames::GetGameCount(TeamType::Club), 0);
  ASSERT_TRUE(User::team);
  EXPECT_TRUE(User::team->isNational());

  BackHome();
  MenuHome::current->National_Click();
  engine.Frames(2);
  ASSERT_TRUE(MenuLoadGame::current->isShowing());
  ASSERT_EQ(MenuLoadGame::current->grid->rows.size(), 1u);
  RowControl* row = MenuLoadGame::current->grid->rows.front();
  EXPECT_FALSE(UI::FindChild(row, "flag")->object().activeSelf());
  // With the flag hidden the status text moves to a fixed place of its own.
  EXPECT_FLOAT_EQ(UI::FindRect(row, "status")->anchoredPosition().x, MenuLoadGame::kNoFlagStatusX);
  Ref<GameInfo> saved = SavedGames::GetGames(TeamType::National).front();
  EXPECT_EQ(MenuLoadGame::DeleteQuestion(*saved).find("League level"), std::string::npos);
}

TEST_F(CareerWizardTest, AFinishedNationalTournamentOpensTheNationalWizardOnceInsteadOfTheHomeScreen) {
  // Set by hand in place of playing a tournament to its end. The home scene clears the flag when
  // it acts on it, so the second BackHome shows the ordinary home screen.
  MenuHome::openNewTournamentMenu = true;
  BackHome();
  EXPECT_FALSE(MenuHome::openNewTournamentMenu);
  ASSERT_TRUE(MenuNewGame::current->isShowing());
  EXPECT_EQ(MenuNewGame::current->teamType, TeamType::National);
  EXPECT_FALSE(MenuHome::current->isShowing());
  BackHome();
  EXPECT_TRUE(MenuHome::current->isShowing());
  EXPECT_FALSE(MenuNewGame::current->isShowing());
}

}  // namespace

namespace {

TEST_F(CareerWizardTest, PressingOnWhileACareerIsMadeStartsNoSecondOne) {
  OpenClubWizard();
  FinishWizard(0);
  // NEXT again, and Return, while the overlay shows.
  Navbar::current->Next_Click();
  // The second way to the same step, called directly. Neither press may start another career while
  // the first is being made.
  MenuPlayerList::current->OnNavigatedNext();
  PastTheOverlay();
  EXPECT_EQ(SavedGames::GetGameCount(TeamType::Club), 1);

  // In the saved careers a row that is chosen loads: the arrow keys do not choose one there.
  BackHome();
  MenuHome::current->Club_Click();
  engine.Frames(2);
  ASSERT_TRUE(MenuLoadGame::current->isShowing());
  // On this list choosing a row loads its career, so moving through it with the keys would load
  // one by accident.
  EXPECT_FALSE(MenuLoadGame::current->grid->keyNavigation);
}

}  // namespace

namespace {

TEST_F(CareerWizardTest, TheTeamPagesFillTheListsInTurnAndAPageChangeDropsTheChoice) {
  OpenClubWizard();
  Next(MenuNewGame::current);
  MenuTeamSelection* screen = MenuTeamSelection::current;
  ASSERT_EQ(screen->grids.size(), 2u);
  // A page fills both lists, so it holds twice the rows of one.
  const size_t perPage = static_cast<size_t>(screen->maxRowCount) * 2;
  const size_t teams = screen->teams().size();
  // The team count must lie strictly between one and two pages, so that there are exactly two
  // pages and the second is not full.
  ASSERT_GT(teams, perPage);
  ASSERT_LT(teams, 2 * perPage);
  EXPECT_TRUE(screen->pageControl->object().activeSelf());
  EXPECT_EQ(screen->pageControl->values().size(), 2u);
  EXPECT_EQ(screen->grids[0]->rows.size() + screen->grids[1]->rows.size(), perPage);
  // Chosen in the second list, so the page change has to drop a choice made there too.
  screen->grids[1]->SelectRow(0);
  ASSERT_TRUE(screen->selTeam());

  screen->pageControl->Next_Click();
  engine.Frames(1);
  // The first list fills up before the second gets a row. With 10 rows to a list and 34 teams,
  // page two holds 14: 10 in the first list and 4 in the second. With 24 teams it would be 4 and
  // 0.
  EXPECT_EQ(screen->grids[0]->rows.size(), std::min(teams - perPage, perPage / 2));
  EXPECT_EQ(screen->grids[1]->rows.size(), teams - perPage - screen->grids[0]->rows.size());
  EXPECT_EQ(screen->selTeam(), nullptr);
  // The first row of page two is the team after the last of page one, in the order of names.
  EXPECT_EQ(TeamRows::TeamOf(screen->grids[0]->rows.front()), screen->teams()[perPage]);
}

}  // namespace
