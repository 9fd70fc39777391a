/*
 * Starts a club career in a small set of leagues, opens the hub scene on it and checks what the
 * screens show. The fixture prepares the career first and the engine second; the tests then reach
 * each screen through its static current pointer. The career is shared through User's static
 * members and the match in hand through Game::match, which TearDown clears. Control runs from the
 * hub to the matchday screen, through the simulation panel, and back to the matchday screen with
 * results. Another test damages a saved file and loads the career again, and the last one checks
 * that the quick menu keeps its state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "ComponentTypes.h"
#include "competitions/CareerDriver.h"
#include "competitions/SmallWorld.h"
#include "data/GameData.h"
#include "data/SavedGames.h"
#include "foundation/FilePath.h"
#include "platform/Files.h"
#include "ui/DialogBox.h"
#include "data/User.h"
#include "match/Game.h"
#include "menus/MenuMain.h"
#include "menus/MenuMatch.h"
#include "menus/MenuNextMatch.h"
#include "ui/QuickMenu.h"
#include "menus/MenuOrgs.h"
#include "menus/SimulationPanel.h"
#include "menus/UserCalendar.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Screen.h"
#include "platform/SceneManager.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

TEST(MenuMainTest, TheExperienceReadsWithItsThousandsGrouped) {
  struct Case {
    int xp;
    const char* text;
  };
  // Negative experience reads as 0. The pair 999 and 1164 lies on both sides of the first comma,
  // and 1000000 needs two, with its zeros kept in each group.
  for (const Case& c : {Case{0, "XP 0"}, Case{-40, "XP 0"}, Case{7, "XP 7"}, Case{999, "XP 999"}, Case{1164, "XP 1,164"},
                        Case{12345, "XP 12,345"}, Case{1000000, "XP 1,000,000"}}) {
    EXPECT_EQ(MenuMain::XPText(c.xp), c.text) << c.xp;
  }
}

// The hub scene on a new club career in the small world's lowest league.
class HubTest : public SmallWorld {
 protected:
  void SetUp() override {
    // Has to be read before SmallWorld::SetUp, which changes the content root; read later, it
    // would name the small world's content and the screens would not be found there.
    const std::string gameContent = platform::Content::root();
    SmallWorld::SetUp();
    // The career starts while the small world's content is still the root, so this line stays
    // above SetRoot.
    CareerDriver::Start(OrgData::GetOrg(kL3), TeamIds(kL3).back());
    // The small world is loaded; the screens come from the game's own content.
    platform::Content::SetRoot(gameContent);
    platform::Screen::Set(1280, 720, 96);
    engine = std::make_unique<TestEngine>(0.1, true);
    RegisterComponentTypes((*engine)->registry());
    (*engine)->Instantiate("UI");
    (*engine)->Instantiate("LoadingScreen");
    (*engine)->Instantiate("Navbar");
    (*engine)->Instantiate("DialogBox");
    (*engine)->scenes().LoadScene("_main");
    engine->Frames(3);
  }
  void TearDown() override {
    // The engine goes first, so no component is left running when the match is cleared.
    engine.reset();
    Game::match = nullptr;
  }
  // A missing text comes back as "no " and its path, such as "no team/name", so a failed
  // comparison says which object wasn't found.
  static std::string TextOf(const platform::Component* parent, const std::string& path) {
    platform::Text* t = UI::FindText(parent, path);
    return t ? t->text : "no " + path;
  }

  // Held by pointer so that a test can drop the engine and build another. One arrow reaches
  // TestEngine, as in engine->Frames; (*engine)-> goes on through TestEngine's own arrow operator,
  // as in Instantiate and scenes.
  std::unique_ptr<TestEngine> engine;
};

TEST_F(HubTest, TheHubShowsTheCareersTeamCompetitionsAndNextMatch) {
  ASSERT_TRUE(MenuMain::current && MenuOrgs::current && MenuMatch::current);
  EXPECT_EQ(TextOf(MenuMain::current, "team/name"), User::team->GetName(false, true, MenuMain::kNameLength, false));
  ASSERT_EQ(MenuOrgs::current->buttons().size(), 1u) << "the league; the cup has no phase yet";
  EXPECT_EQ(MenuOrgs::current->activeGame(), User::game1());
  EXPECT_EQ(TextOf(MenuOrgs::current->btnNext, "text"), "NEXT MATCH");
  EXPECT_EQ(MenuMain::current->activeMenu(), MenuMatch::current) << "selecting the competition opens the match tab";
  Ref<MatchData> next = UserCalendar::nextMatch();
  ASSERT_TRUE(next);
  EXPECT_EQ(TextOf(MenuMatch::current, "nextMatch/footer/text"), next->name());
  EXPECT_TRUE(UI::FindText(MenuMatch::current, "nextMatch/match/play/text")->object().activeInHierarchy());
}

TEST_F(HubTest, TheMatchdayListsEveryMatchOfTheWeekAndASimulatedRoundComesBackAsResults) {
  MenuOrgs::current->NextMatch_Click();
  MenuNextMatch* matchday = MenuNextMatch::current;
  ASSERT_TRUE(matchday && matchday->isShowing());
  Ref<MatchData> next = matchday->match();
  ASSERT_TRUE(next && !next->played);
  // The grid has a row for each match of the week in the competition, not just the user's own.
  int weekMatches = static_cast<int>(User::game1()->GetWeekMatches(next->week).size());
  EXPECT_EQ(static_cast<int>(matchday->grid->rows.size()), weekMatches);
  EXPECT_EQ(TextOf(matchday, "top/text"), "MATCHES");
  EXPECT_TRUE(matchday->btnSimulate->object().activeSelf());

  matchday->Simulation_Click();
  SimulationPanel* panel = SimulationPanel::current;
  ASSERT_TRUE(panel && panel->isShowing());
  // No frame runs between the three presses, so the later two arrive while the first simulation is
  // still pending and must be ignored.
  panel->Simulate1_Click();
  panel->Simulate1_Click();  // a second press while the first runs
  panel->Simulate2_Click();
  // Turns the two delays into frames of 0.1 s. Delays adding up to 1 s, for example, would give 10
  // + 6 = 16 frames; the six extra make up for the cast rounding down and let the hub come back.
  engine->Frames(static_cast<int>((SimulationPanel::kAdDelay + SimulationPanel::kSimulationDelay) / 0.1) + 6);
  EXPECT_TRUE(next->played);
  int played = 0;
  // Counts over the whole competition, so a second round played in another week would push the sum
  // above weekMatches.
  for (const Ref<MatchData>& m : User::game1()->matches) played += m->played;
  EXPECT_EQ(played, weekMatches) << "one round, not one per press";

  // The hub again, on the results of that matchday.
  ASSERT_TRUE(MenuNextMatch::current && MenuNextMatch::current->isShowing());
  EXPECT_EQ(TextOf(MenuNextMatch::current, "top/text"), "RESULTS");
  EXPECT_FALSE(MenuNextMatch::current->btnSimulate->object().activeSelf());
  EXPECT_EQ(Game::match, nullptr) << "the results are shown once";
}

TEST_F(HubTest, ACareerWhoseFilesAreDamagedIsReportedAndItsFilesStayAsTheyWere) {
  // Kept here because LoadGame needs it again after ClearCareer.
  Ref<GameInfo> info = User::info;
  ASSERT_TRUE(info);
  // The running hub is taken down before the file is replaced, so none of its screens can touch
  // the career meanwhile.
  engine.reset();
  const std::string file = FilePath::Data() + SavedGames::GameFileName(info->gameId, 1);
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "not a competition";
  }
  // Read after the damage, so this holds the damaged bytes; finding them again at the end shows
  // that neither the load nor the hub wrote to the file.
  auto before = platform::Files::ReadAll(file);
  ClearCareer();
  User::LoadGame(info);
  // Loading only leaves the competition null; the message to the user comes once the hub scene has
  // started.
  ASSERT_FALSE(User::game1());
  engine = std::make_unique<TestEngine>(0.1, true);
  RegisterComponentTypes((*engine)->registry());
  (*engine)->Instantiate("UI");
  (*engine)->Instantiate("LoadingScreen");
  (*engine)->Instantiate("DialogBox");
  (*engine)->scenes().LoadScene("_main");
  engine->Frames(3);
  ASSERT_TRUE(DialogBox::isShowing());
  EXPECT_EQ(DialogBox::current->textField()->text, MenuMain::kLoadErrorText);
  EXPECT_EQ(platform::Files::ReadAll(file), before) << "nothing is written over the damaged file";
  EXPECT_TRUE(platform::Files::ReadAll(FilePath::Data() + SavedGames::TeamFileName(*info))) << "nor is the team's file lost";
}

namespace {
// Leaving the matchday screen brings the quick menu back only when it was up before: the results
// after a match, shown over a hub without it, must not open it.
TEST_F(HubTest, LeavingTheMatchdayRestoresTheQuickMenuAsItWas) {
  (*engine)->Instantiate("QuickMenu");
  engine->Frames(2);
  ASSERT_TRUE(QuickMenu::current);
  // The second false follows a true, which catches a remembered "was showing" that isn't renewed
  // on the next visit.
  for (bool before : {false, true, false}) {
    if (before) QuickMenu::current->Show();
    else QuickMenu::current->Hide();
    MenuOrgs::current->NextMatch_Click();
    ASSERT_TRUE(MenuNextMatch::current && MenuNextMatch::current->isShowing());
    EXPECT_FALSE(QuickMenu::current->isShowing()) << before;
    MenuNextMatch::current->OnNavigatedBack();
    EXPECT_EQ(QuickMenu::current->isShowing(), before) << before;
  }
}
}  // namespace
