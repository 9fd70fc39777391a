// The friendly match's rival list, from its template, over a career team.
#include <gtest/gtest.h>

#include "data/MatchData.h"
#include "data/RegionInfo.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "support/HomeFixture.h"
#include "menus/MenuFriendlyMatch.h"
#include "menus/TeamRows.h"
#include "platform/Engine.h"
#include "ui/GridControl.h"
#include "ui/Navbar.h"
#include "ui/SetControl.h"

namespace {

class FriendlyMatchScreenTest : public HomeFixture {};

TEST_F(FriendlyMatchScreenTest, TheFriendlyListLeavesOutTheUsersTeamAndHandsTheMatchToThePreMatchScreen) {
  RegionInfo first = RegionInfo::GetLeagueRegions(TeamType::Club).front();
  List<Ref<TeamData>> country = TeamRows::OfRegion(TeamData::GetTeams(), first);
  // With more than two teams, the user's team at place 1 has one before it and at least one after
  // it, so the list has to drop a team from its middle.
  ASSERT_GT(country.size(), 2u);
  Ref<TeamData> user = country[1];
  User::LoadQuickGame(user);
  // Taken before the match is made, to be compared with the career team's players at the end.
  List<Ref<PlayerData>> squad = user->players;

  ASSERT_TRUE(engine->Instantiate("MenuFriendlyMatch", &engine->Find("Canvas")->transform()));
  engine.Frames(2);
  MenuFriendlyMatch* screen = MenuFriendlyMatch::current;
  ASSERT_TRUE(screen);
  // Instantiating the screen leaves it hidden; the rows are only checked after Show and a frame.
  EXPECT_FALSE(screen->isShowing());
  screen->Show();
  engine.Frames(1);
  ASSERT_EQ(screen->teamsGrid->rows.size(), country.size() - 1);
  for (RowControl* row : screen->teamsGrid->rows) EXPECT_NE(TeamRows::TeamOf(row)->id, user->id);

  // No row is selected yet, so Next has to ask for a rival and stay on this screen.
  Navbar::current->Next_Click();
  engine.Frames(1);
  EXPECT_EQ(Dialog(), "Select Rival Team!");
  Answer(true);

  Ref<MatchData> handed;
  // This handler only keeps the match it is given, so the test ends at the hand-over and can look
  // at both teams.
  MenuFriendlyMatch::startMatch = [&](const Ref<MatchData>& match) { handed = match; };
  screen->teamsGrid->SelectRow(2);
  // Read before Next_Click, because that press closes the screen the row belongs to.
  Ref<TeamData> rival = TeamRows::TeamOf(screen->teamsGrid->rows[2]);
  Navbar::current->Next_Click();
  engine.Frames(1);
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->team1Id, user->id);
  EXPECT_EQ(handed->team2Id, rival->id);
  ASSERT_TRUE(handed->team2());
  // The rival's squad from the database, with at most two goalkeepers.
  ASSERT_FALSE(handed->team2()->players.empty());
  int keepers = 0;
  for (const Ref<PlayerData>& p : handed->team2()->players) keepers += p->isGoalkeeper() ? 1 : 0;
  EXPECT_LE(keepers, 2);
  // The career's own squad plays, untouched.
  EXPECT_EQ(User::team->players, squad);
  EXPECT_FALSE(screen->isShowing());
}

}  // namespace
