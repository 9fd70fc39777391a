// The quick match screen over the home screen: two team lists paged by region, then PLAY.
#include <gtest/gtest.h>

#include "data/SavedGames.h"
#include "data/User.h"
#include "match/Game.h"
#include "support/HomeFixture.h"
#include "menus/MenuHome.h"
#include "menus/MenuQuickMatch.h"
#include "menus/TeamRows.h"
#include "platform/Canvas.h"
#include "ui/GridControl.h"
#include "ui/Navbar.h"
#include "ui/SetControl.h"

namespace {

class QuickMatchScreenTest : public HomeFixture {
 protected:
  // A failed ASSERT in this helper or the next two leaves only the helper; the test itself goes on
  // with the failure recorded.
  void OpenQuickMatch() {
    MenuHome::current->ClubQuickMatch_Click();
    engine.Frames(2);
    screen = MenuQuickMatch::current;
    ASSERT_TRUE(screen->isShowing());
  }
  // Picks the team in that place of one side's list; -1 picks none.
  void Pick(int side, int row) {
    // Has to come before the cast below, which would turn -1 into a huge unsigned number.
    if (row < 0) return;
    GridControl* grid = side == 1 ? screen->teamsGrid1 : screen->teamsGrid2;
    ASSERT_GT(grid->rows.size(), static_cast<size_t>(row));
    grid->SelectRow(grid->rows[row]);
  }
  void Play() {
    // Next_Click acts on the menu the navbar holds at that moment, so a press meant for this
    // screen is only valid while that is this one.
    ASSERT_EQ(Navbar::currentMenu.get(), screen);
    Navbar::current->Next_Click();
    engine.Frames(1);
  }

  // Null until OpenQuickMatch has run; the fixture doesn't own the screen.
  MenuQuickMatch* screen = nullptr;
};

TEST_F(QuickMatchScreenTest, PlayRefusesAMissingPickOrTheSameTeamTwiceAndStartsNothing) {
  struct Case {
    int user, rival;
    const char* dialog;
  };
  // Both lists open on the same region, so the same place is the same team.
  const Case cases[] = {{-1, -1, "Select Your Team!"},
                        {-1, 0, "Select Your Team!"},
                        {0, -1, "Select Rival Team!"},
                        {2, 2, "Select a different Rival Team!"}};
  OpenQuickMatch();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.user) + " against " + std::to_string(c.rival));
    // Closing and showing again clears the picks, so {-1, 0} doesn't inherit a row from an earlier
    // case.
    screen->OnClose();
    screen->Show(TeamType::Club);
    engine.Frames(1);
    Pick(1, c.user);
    Pick(2, c.rival);
    Play();
    EXPECT_EQ(Dialog(), c.dialog);
    Answer(true);
    EXPECT_FALSE(screen->isGameLoading());
    EXPECT_FALSE(LoadingScreen::isLoading());
    EXPECT_TRUE(screen->isShowing());
    EXPECT_FALSE(Game::match);
  }
}

TEST_F(QuickMatchScreenTest, ChangingASidesRegionDropsThatSidesPickOnly) {
  OpenQuickMatch();
  // Two different places, so neither side can be refused for having the same team as the other.
  Pick(1, 0);
  Pick(2, 1);
  ASSERT_TRUE(screen->selRow(1));
  screen->pageControl1->Next_Click();
  engine.Frames(1);
  // The row must be gone from the side whose region changed, and PLAY then refuses as if that side
  // had never been picked.
  EXPECT_EQ(screen->selRow(1), nullptr);
  EXPECT_NE(screen->selRow(2), nullptr);
  Play();
  EXPECT_EQ(Dialog(), "Select Your Team!");
}

TEST_F(QuickMatchScreenTest, TwoPicksStartTheMatchSceneWithTheChosenTeamsAndSaveNothing) {
  OpenQuickMatch();
  ASSERT_FALSE(screen->teamsGrid1->rows.empty());
  // No reference team is offered, and every team is of the side's region.
  const RegionInfo* region = screen->pageControl1->value().As<RegionInfo>();
  ASSERT_TRUE(region);
  for (RowControl* row : screen->teamsGrid1->rows) {
    Ref<TeamData> team = TeamRows::TeamOf(row);
    ASSERT_TRUE(team);
    EXPECT_FALSE(team->isRefTeam());
    EXPECT_EQ(team->country, region->country);
  }
  Pick(1, 0);
  // Both lists open on the same region, so places 0 and 3 are two different teams.
  Pick(2, 3);
  Ref<TeamData> user = TeamRows::TeamOf(screen->selRow(1)), rival = TeamRows::TeamOf(screen->selRow(2));
  Play();
  EXPECT_EQ(Dialog(), "");
  EXPECT_TRUE(screen->isGameLoading());
  EXPECT_FALSE(Navbar::isShowing());
  ASSERT_TRUE(Game::match);
  EXPECT_EQ(Game::match->team1Id, user->id);
  EXPECT_EQ(Game::match->team2Id, rival->id);
  EXPECT_TRUE(User::isQuickGame);
  EXPECT_EQ(User::team, user);
  // A second PLAY (Return) while the match loads starts nothing more.
  Ref<MatchData> first = Game::match;
  // Called on the screen itself because the navbar is hidden by now and offers no button to press.
  EXPECT_EQ(screen->OnNavigatedNext(), NavStatus::None);
  EXPECT_EQ(Game::match, first);
  // The scene change takes frames to finish, so the test waits for it and then checks the scene on
  // its own.
  RunUntil([this] { return ActiveScene() == "_game"; }, 5);
  EXPECT_EQ(ActiveScene(), "_game");
  // A quick game isn't a career, so no saved game may appear even after the match scene has
  // opened.
  EXPECT_EQ(SavedGames::GetGameCount(TeamType::Club), 0);
}

TEST_F(QuickMatchScreenTest, BackReturnsToTheHomeCards) {
  OpenQuickMatch();
  // The home cards are hidden through their canvas while the quick match is open; going back has
  // to show them again.
  EXPECT_FALSE(MenuHome::current->canvas->enabled());
  Navbar::current->Back_Click();
  engine.Frames(1);
  EXPECT_FALSE(screen->isShowing());
  EXPECT_TRUE(MenuHome::current->isShowing());
  // Closing also empties the list, so no rows or picks are left for the next opening.
  EXPECT_TRUE(screen->teamsGrid1->rows.empty());
}

}  // namespace
