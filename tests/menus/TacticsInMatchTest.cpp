/*
 * Follows one substitution from the tactics board to the pitch in a running match. The fixture
 * sets up a quick game between two clubs with large squads and makes the first the user's team.
 * The test waits for the players, pauses, opens the tactics screen from the pause menu and drops a
 * bench piece on a starter. The drop only queues the change; leaving the screen updates the team
 * sheet, and the team's tactics step then carries the change out.
 */
#include <gtest/gtest.h>

#include "competitions/Competition.h"
#include "data/GameData.h"
#include "data/TeamData.h"
#include "data/players/PlayerData.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"
#include "match/team/TeamManagement.h"
#include "menus/BoardSlot.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsEditor.h"
#include "menus/TacticsPanel.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "ui/MenuPause.h"
#include "ui/QuickMenu.h"
#include "ui/TabMenu.h"

// The match scene with its pause screen and the tactics screen that the pause menu opens.
class TacticsInMatchTest : public MatchFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs, so that the flag is already in place while the scene is
    // being built.
    keepScreens = true;
    MatchFixture::SetUp();
  }
  void TearDown() override {
    // The scene goes first, while the user's team is still set. The static User fields are then
    // reset, so the quick game does not reach the next test.
    MatchFixture::TearDown();
    User::team = nullptr;
    User::isQuickGame = false;
    game = nullptr;
  }
  // A quick match of the first two shipped clubs with full squads, the home side the user's.
  Ref<MatchData> MakeMatch() override {
    if (PlayerData::GetPlayers().empty()) PlayerData::Initialize();
    List<Ref<TeamData>> sides;
    for (const Ref<TeamData>& team : TeamData::GetTeams())
      if (team->type == TeamType::Club && PlayerData::GetPlayers(*team).size() >= kSquad && sides.size() < 2)
        sides.push_back(team);
    // With fewer than two suitable clubs there is no game to make, and sides[1] below would be out
    // of range.
    if (sides.size() < 2) return Match();
    game = Competition::CreateFriendlyGame(sides[0], sides[1], true);
    User::LoadQuickGame(sides[0]);
    if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
    return game && !game->matches.empty() ? game->matches[0] : Match();
  }

  // Eleven take the pitch, so a squad of this size leaves at least seven others to pick a
  // substitute from.
  static constexpr std::size_t kSquad = 18;
  Ref<GameData> game;
};

TEST_F(TacticsInMatchTest, ASwapWithTheBenchDuringPlayIsOneSubstitutionCarriedOutWhenPlayAllows) {
  GameSettings::data->matchTime = 0;
  Game::Start(GameMode::Match);
  system().StartTime();
  Team* user = Team::userTeam;
  ASSERT_TRUE(user && user->data && MenuPause::current);
  // The board edits User::team while the pitch works from the team's data. Both must be the same
  // object for a swap to reach the match.
  ASSERT_EQ(User::team, user->data);
  // A starter is chosen from those actually playing, so the full eleven must be out before the
  // board is opened.
  ASSERT_TRUE(RunUntil([&] { return user->players.size() == 11; }, 20))
      << "the sides take the pitch: " << user->data->players.size() << " in the squad, "
      << (user->info ? user->info->squad.size() : 0) << " on the sheet, " << Team::computerTeam->players.size();
  TeamTactics::Load(*User::team);
  (*engine)->Instantiate("UI_Tactics");
  Frames(2);
  platform::SceneObject* o = (*engine)->Find("UI_Tactics");
  ASSERT_TRUE(o && TacticsPanel::current && TacticsEditor::current);
  TabMenu* tactics = o->GetComponent<TabMenu>();
  MenuPause::current->Pause_Click();
  tactics->Show(MenuPause::current, 0);
  Frames(3);
  TacticalPlayer* starter = nullptr;
  // There is no break, so the last fitting piece is used. It must belong to a man now on the
  // pitch, as otherwise the swap would not take anyone off.
  for (TacticalPlayer* p : TacticalPlayer::GetPlayers(PointType::Tactical))
    if (!p->isGoalkeeper() && user->IsPlayedPlayer(p->data.get())) starter = p;
  TacticalPlayer* sub = nullptr;
  for (TacticalPlayer* p : TacticalPlayer::GetPlayers(PointType::Subs))
    if (!p->isGoalkeeper() && p->isMatchFit()) sub = p;
  ASSERT_TRUE(starter && sub) << User::team->players.size() << " players, "
                              << TacticalPlayer::GetPlayers(PointType::Tactical).size() << " on the pitch, "
                              << TacticalPlayer::GetPlayers(PointType::Subs).size() << " on the bench, "
                              << user->players.size() << " playing";
  // Taken before the drop, so the later checks do not depend on what the pieces hold after the
  // swap.
  Ref<PlayerData> out = starter->data, in = sub->data;
  BoardSlot* slot = starter->point;
  // Stands in for a real drag: note the start, move the piece onto the starter's slot, then report
  // the drop.
  sub->dragStartPosition = sub->position();
  sub->SetPosition(slot->position());
  TacticsEditor::current->OnPlayerDrop(sub);
  ASSERT_TRUE(RunUntil([&] { return slot->player == sub; }, 5)) << "the pieces swapped";
  // Fatal, because the lines below index the first entry.
  ASSERT_EQ(user->substitutions.size(), 1u);
  EXPECT_EQ(user->substitutions[0].oldPlayer, out);
  EXPECT_EQ(user->substitutions[0].newPlayer, in);
  EXPECT_FALSE(user->substitutions[0].isApplied) << "nothing changes on the pitch while paused";
  // Back to the pause screen: the sheet now names the newcomer, and the team's tactics step, which
  // the pause menu runs once play allows, brings him on for the one taken off.
  tactics->OnNavigatedBack();
  bool onSheet = false;
  for (const PlayerSquadInfo& e : user->info->squad) onSheet = onSheet || e.player == in;
  EXPECT_TRUE(onSheet);
  MenuPause::current->Next_Click();
  // Called directly, so the test need not wait for a moment when play allows the change.
  TeamManagement::ApplyTactics(*user);
  EXPECT_TRUE(user->substitutions[0].isApplied);
  EXPECT_TRUE(user->FindPlayer(in.get())) << "he is on the pitch";
  // Carrying the change out marks the queued entry as applied; it neither removes it nor adds a
  // second.
  EXPECT_EQ(user->substitutions.size(), 1u);
}
