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
#include "menus/MenuDraw.h"
#include "menus/MenuDrawGroups.h"
#include "menus/MenuDrawTeams.h"
#include "menus/BoardSlot.h"
#include "menus/TacticalPlayer.h"
#include "menus/TacticsEditor.h"
#include "menus/TacticsPanel.h"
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
    gameContent = platform::Content::root();
    SmallWorld::SetUp();
    CareerDriver::Start(OrgData::GetOrg(kL3), TeamIds(kL3).back());
    TeamTactics::Load(*User::team);
    platform::Content::SetRoot(gameContent);
    platform::Screen::Set(1280, 720, 96);
  }
  void OpenHub() {
    engine = std::make_unique<TestEngine>(0.1, true);
    RegisterComponentTypes((*engine)->registry());
    for (const char* t : {"UI", "LoadingScreen", "Navbar", "DialogBox", "UI_Tactics"}) (*engine)->Instantiate(t);
    (*engine)->scenes().LoadScene("_main");
    engine->Frames(3);
  }
  void TearDown() override {
    engine.reset();
    Game::match = nullptr;
  }

  std::string gameContent;
  std::unique_ptr<TestEngine> engine;
};

TEST_F(CareerScreensTest, TheDrawRunsOnceHoweverOftenNextIsPressedAndShowsPotsThenGroups) {
  // A continental group stage of 16 waits for its draw.
  List<Ref<TeamData>> teams;
  for (const Ref<TeamData>& t : TeamData::GetTeams())
    if (t->type == TeamType::Club && teams.size() < 16) teams.push_back(t);
  ASSERT_EQ(teams.size(), 16u);
  Ref<GameData> draw = Competition::CreateGameData(3, OrgData::GetOrg(kStars), teams);
  draw->createGroups = true;
  User::games.push_back(draw);
  OpenHub();
  ASSERT_TRUE(MenuDraw::current && MenuDraw::current->drawActive());
  EXPECT_EQ(MenuDraw::current->drawGame(), draw);
  ASSERT_TRUE(MenuDrawTeams::current && MenuDrawTeams::current->isShowing());
  for (GridControl* pot : MenuDrawTeams::current->grids) EXPECT_EQ(pot->rows.size(), 4u) << "16 teams in 4 pots";

  MenuDraw::current->Next_Click();
  MenuDraw::current->Next_Click();  // pressed again while the overlay waits
  engine->Frames(static_cast<int>(MenuDraw::kDrawDelay / 0.1) + 5);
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
  for (int g = 0; g < 4; ++g) listed += MenuDrawGroups::current->grids[static_cast<std::size_t>(g)]->rows.size();
  for (int g = 1; g <= 4; ++g) drawn += draw->GetGroupTeams(g).size();
  EXPECT_GT(drawn, 0u);
  EXPECT_GT(listed, 0u) << "the drawn groups are listed";
  for (std::size_t g = 4; g < MenuDrawGroups::current->grids.size(); ++g)
    EXPECT_FALSE(MenuDrawGroups::current->grids[g]->object().activeSelf()) << "only four groups";
}

TEST_F(CareerScreensTest, AShortSquadLeavesTheSlotsNobodyCanFillEmpty) {
  struct Case {
    int outfield, keepers;
  };
  for (Case c : {Case{4, 1}, Case{0, 2}, Case{9, 2}}) {
    List<Ref<PlayerData>> squad;
    int outfield = 0, keepers = 0;
    for (const Ref<PlayerData>& p : User::team->players) {
      if (p->isGoalkeeper() && keepers < c.keepers) squad.push_back(p), ++keepers;
      else if (!p->isGoalkeeper() && outfield < c.outfield) squad.push_back(p), ++outfield;
    }
    ASSERT_EQ(outfield, c.outfield);
    ASSERT_EQ(keepers, c.keepers);
    List<Ref<PlayerData>> full = User::team->players;
    User::team->players = squad;
    TeamTactics::data->tacticalPoints.clear();
    OpenHub();
    ASSERT_TRUE(TacticsPanel::current);
    TacticsPanel::current->Load();
    auto pitch = TacticalPlayer::GetPlayers(PointType::Tactical);
    // Every slot someone can fill is filled; the rest stay empty.
    std::size_t expected = std::min<std::size_t>(11, static_cast<std::size_t>(c.outfield + c.keepers));
    EXPECT_EQ(pitch.size(), expected) << c.outfield << " outfield, " << c.keepers << " keepers";
    for (TacticalPlayer* piece : pitch) EXPECT_TRUE(piece->data);
    EXPECT_EQ(TeamTactics::data->tacticalPoints.size(), expected);
    for (const TacticalPointData& e : TeamTactics::data->tacticalPoints) EXPECT_NE(e.playerId, 0) << "no empty entry";
    engine.reset();
    User::team->players = full;
  }
}

TEST(TacticsEditorTest, TheFormationNameCountsTheLines) {
  struct Case {
    int d, dm, cm, am, m, f;
    const char* name;
  };
  for (const Case& c : {Case{4, 1, 2, 0, 4, 1, "4 - 1 - 4 - 1"}, Case{4, 0, 2, 0, 4, 2, "4 - 4 - 2"},
                        Case{4, 0, 2, 1, 4, 1, "4 - 4 - 1 - 1"}, Case{4, 0, 0, 1, 2, 2, "4 - 3 - 2"}})
    EXPECT_EQ(TacticsEditor::FormationName(c.d, c.dm, c.cm, c.am, c.m, c.f), c.name);
}
