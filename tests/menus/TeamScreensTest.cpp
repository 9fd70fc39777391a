// The team screen of the hub and its pages, on a new career of the small world: edits saved
// where the screen saves them and read back from the files.
#include <gtest/gtest.h>

#include <memory>

#include "ComponentTypes.h"
#include "competitions/CareerDriver.h"
#include "competitions/SmallWorld.h"
#include "data/NameDB.h"
#include "data/SavedGames.h"
#include "data/TeamProfile.h"
#include "data/User.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "match/Game.h"
#include "menus/MenuMain.h"
#include "menus/MenuTeam.h"
#include "menus/NameEditor.h"
#include "menus/PageJerseys.h"
#include "menus/PagePlayerAccessories.h"
#include "menus/PagePlayerAttributes.h"
#include "menus/PagePlayerStats.h"
#include "menus/PageTeamProfile.h"
#include "data/players/Injury.h"
#include "data/players/PlayerStats.h"
#include "platform/Button.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Toggle.h"
#include "support/TestEngine.h"
#include "ui/GridControl.h"
#include "ui/RowControl.h"
#include "ui/SetControl.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using platform::Color;

namespace {

// Each test starts on the open team screen of a new career. It works through the pages and their
// handlers, backs out of the tabs to save, and compares with the records that StoredTeam and
// StoredProfile load from the files.
class TeamScreensTest : public SmallWorld {
 protected:
  void SetUp() override {
    // Kept because the small world sets up its career from content of its own. The root is put
    // back before the engine starts, since the screens come from the game's content.
    const std::string gameContent = platform::Content::root();
    SmallWorld::SetUp();
    CareerDriver::Start(OrgData::GetOrg(kL3), TeamIds(kL3).back());
    // Comes after the career's start, which is what gives the user the team whose profile is
    // loaded.
    TeamProfile::LoadUserProfile();
    platform::Content::SetRoot(gameContent);
    platform::Screen::Set(1280, 720, 96);
    engine = std::make_unique<TestEngine>(0.1, true);
    // Must precede the first Instantiate: the engine has to know the component types before it can
    // build objects from them.
    RegisterComponentTypes((*engine)->registry());
    for (const char* t : {"UI", "LoadingScreen", "Navbar", "DialogBox", "NameEditor", "PlayerLoader"})
      (*engine)->Instantiate(t);
    (*engine)->scenes().LoadScene("_main");
    engine->Frames(3);
    ASSERT_TRUE(MenuTeam::current);
    MenuMain::current->Menu_Click(MenuTeam::current);
    engine->Frames(2);
  }
  void TearDown() override {
    // The engine and its screens go before the match reference is cleared, so no screen is left
    // running without it.
    engine.reset();
    Game::match = nullptr;
  }
  MenuTeam& team() { return *MenuTeam::current; }
  void OpenProfileTab(int tab) {
    team().Profile_Click();
    team().menuProfile->ShowMenu(tab);
    engine->Frames(2);
  }
  void OpenPlayersTab(int tab) {
    team().Players_Click();
    team().menuPlayers->ShowMenu(tab);
    engine->Frames(2);
  }
  // The user backs out of the tabs, which is where the team screen saves.
  void BackOut(TabMenu* tabs) {
    tabs->OnNavigatedBack();
    engine->Frames(1);
  }
  // The team is stored under the name of the saved game, the profile under the team's id in
  // another folder. They are separate files, and a screen can save one without the other.
  static Ref<TeamData> StoredTeam() {
    return FileManager::LoadData<TeamData>(FilePath::Data(), SavedGames::TeamFileName(*User::info));
  }
  static Ref<TeamProfile> StoredProfile() {
    return FileManager::LoadData<TeamProfile>(FilePath::Profiles(), TeamProfile::FileName(User::team->id));
  }
  template <class T>
  static T* Page(TabMenu* tabs, int i) {
    // Null when the tab holds another kind of page, which the callers assert on; at() throws for
    // an index past the last tab.
    return dynamic_cast<T*>(tabs->menus.at(static_cast<std::size_t>(i)));
  }

  std::unique_ptr<TestEngine> engine;
};

TEST_F(TeamScreensTest, AKitColourEditIsSavedWhenTheProfileTabsAreLeftAndCancelRestoresIt) {
  OpenProfileTab(1);
  PageJerseys* kits = PageJerseys::current;
  ASSERT_TRUE(kits && kits->isShowing());
  Ref<Jersey> home = TeamProfile::data->homeJersey();
  ASSERT_TRUE(home && kits->selectedJersey() == home) << "the first row is the home kit";
  EXPECT_EQ(PageJerseys::Caption(*home), "Jersey " + std::to_string(home->id) + "  (Home)");
  // The colour is copied out, because the edits below change the jersey itself.
  Color before = home->maskColors.at(0).color();

  kits->OnColorButtonClick(0);
  kits->OnColorChanged(Color(0.9f, 0.1f, 0.2f, 1));
  // The edit is applied to the loaded jersey at once. Cancelling therefore has to put back a
  // remembered colour, and the file stays behind until the tabs are left.
  EXPECT_EQ(home->maskColors[0].color(), Color(0.9f, 0.1f, 0.2f, 1));
  EXPECT_TRUE(kits->btnCancelColor->object().activeSelf());
  kits->CancelColor_Click();
  EXPECT_EQ(home->maskColors[0].color(), before);
  EXPECT_FALSE(kits->btnCancelColor->object().activeSelf());

  kits->OnColorButtonClick(4);  // the number colour
  kits->OnColorChanged(Color(0, 0, 1, 1));
  // Turning to another colour while the number colour has just been edited must keep that edit:
  // both the blue number and the green second mask colour are expected in the file.
  kits->OnColorButtonClick(1);
  kits->OnColorChanged(Color(0.2f, 0.8f, 0.3f, 1));
  ASSERT_TRUE(StoredProfile());
  EXPECT_NE(StoredProfile()->homeJersey()->maskColors.at(1).color(), Color(0.2f, 0.8f, 0.3f, 1)) << "nothing written yet";
  BackOut(team().menuProfile);
  Ref<TeamProfile> stored = StoredProfile();
  ASSERT_TRUE(stored && stored->homeJersey());
  EXPECT_EQ(stored->homeJersey()->maskColors.at(1).color(), Color(0.2f, 0.8f, 0.3f, 1));
  EXPECT_EQ(stored->homeJersey()->numColor.color(), Color(0, 0, 1, 1));
}

TEST_F(TeamScreensTest, TheHomeKitChoiceAndTheTeamsNameAreKeptAfterTheProfileTabs) {
  OpenProfileTab(0);
  auto* profile = Page<PageTeamProfile>(team().menuProfile, 0);
  ASSERT_TRUE(profile && profile->isShowing());
  // Fetched before the choice, since making this jersey the home kit may change what awayJersey()
  // gives.
  Ref<Jersey> away = TeamProfile::data->awayJersey();
  profile->setHome->SelectItem(UIItem(away), true);
  EXPECT_EQ(TeamProfile::data->homeJerseyId, away->id);
  // The text is set without notification and the end-of-edit handler called by hand, so it runs
  // exactly once. It trims the ends, reduces runs of spaces to one and capitalises each word.
  profile->nameField->SetTextWithoutNotify("  harbour   city  rovers ");
  profile->NameField_OnEndEdit(profile->nameField->text());
  EXPECT_EQ(profile->nameField->text(), "Harbour City Rovers");
  // Only one letter is left after trimming, so the handler refuses it and writes the last accepted
  // name back into the field.
  profile->nameField->SetTextWithoutNotify(" x ");
  profile->NameField_OnEndEdit(profile->nameField->text());
  EXPECT_EQ(profile->nameField->text(), "Harbour City Rovers") << "one letter is no name";
  BackOut(team().menuProfile);

  EXPECT_EQ(StoredProfile()->homeJerseyId, away->id);
  Ref<NameDB> names = FileManager::LoadData<NameDB>(FilePath::Data(), NameDB::kFileName);
  ASSERT_TRUE(names);
  // The names in memory are replaced by those just loaded, so that ReloadName on the copied team
  // can only find the new name if it reached the file.
  NameDB::_data = names;
  TeamData again = *User::team;
  again.ReloadName();
  EXPECT_EQ(again.name(), "Harbour City Rovers") << "a new career reads the new name";
}

TEST_F(TeamScreensTest, SquadNumbersAndTheCaptainAreSetInTheNamesEditorAndSavedWithTheTeam) {
  OpenPlayersTab(1);
  auto* attributes = Page<PagePlayerAttributes>(team().menuPlayers, 1);
  ASSERT_TRUE(attributes && attributes->isShowing());
  attributes->NameEditor_Click();
  engine->Frames(2);
  NameEditor* editor = NameEditor::current;
  ASSERT_TRUE(editor && editor->isShowing());
  // Rows 0 and 2 are used below. The rows follow the order of the squad, so they stand for
  // players[0] and players[2].
  ASSERT_GE(editor->grid->rows.size(), 3u);
  RowControl* first = editor->grid->rows[0];
  RowControl* third = editor->grid->rows[2];
  platform::InputField* num = UI::FindInput(first, "pos/numField");
  ASSERT_TRUE(num);
  // The field itself cuts the text, as no handler has run yet when it reads 15.
  num->SetTextWithoutNotify("150");
  EXPECT_EQ(num->text(), "15") << "two digits at most";
  // The handler raises 0 to 1, the lowest squad number.
  num->SetTextWithoutNotify("0");
  editor->Number_OnEndEdit(num, *User::team->players[0]);
  EXPECT_EQ(User::team->players[0]->squadNum, 1);
  // An empty field changes nothing in the player; the handler fills in his present number, the 1
  // from the step before.
  num->SetTextWithoutNotify("");
  editor->Number_OnEndEdit(num, *User::team->players[0]);
  EXPECT_EQ(num->text(), "1") << "no number leaves it as it was";
  num->SetTextWithoutNotify("88");
  editor->Number_OnEndEdit(num, *User::team->players[0]);
  EXPECT_EQ(User::team->players[0]->squadNum, 88);

  platform::Toggle* c1 = UI::FindToggle(first, "captain");
  platform::Toggle* c3 = UI::FindToggle(third, "captain");
  ASSERT_TRUE(c1 && c3);
  c1->SetIsOn(true);
  // Switching the second toggle on must switch the first one off, in the row and in the player's
  // data, so that the team never has two captains.
  c3->SetIsOn(true);
  EXPECT_FALSE(c1->isOn());
  int captains = 0;
  for (const Ref<PlayerData>& p : User::team->players) captains += p->captain;
  EXPECT_EQ(captains, 1);
  EXPECT_TRUE(User::team->players[2]->captain);

  platform::InputField* name = UI::FindInput(third, "nameField");
  name->SetTextWithoutNotify("tom  quill");
  editor->Name_OnEndEdit(name, *User::team->players[2]);
  // Accepting the editor is not yet the save being tested; the team file is read only after the
  // players tabs have been left.
  editor->Ok_Click();
  engine->Frames(1);
  BackOut(team().menuPlayers);
  Ref<TeamData> stored = StoredTeam();
  ASSERT_TRUE(stored && stored->players.size() == User::team->players.size());
  EXPECT_EQ(stored->players[0]->squadNum, 88);
  EXPECT_TRUE(stored->players[2]->captain);
  EXPECT_FALSE(stored->players[0]->captain);
  // The name is looked up through NameDB for the stored player, with the double space reduced and
  // both words capitalised.
  EXPECT_EQ(NameDB::GetName(*stored->players[2]), "Tom Quill");
}

TEST_F(TeamScreensTest, AccessoriesBelongToTheKitTheyAreEditedForAndAreSavedWithTheTeam) {
  OpenPlayersTab(2);
  PagePlayerAccessories* page = PagePlayerAccessories::current;
  ASSERT_TRUE(page && page->isShowing());
  int outfield = -1;
  // Stops at the first player who is not a goalkeeper; the index stays at -1 if there is none,
  // which the assert below catches.
  for (std::size_t i = 0; i < User::team->players.size() && outfield < 0; ++i)
    if (!User::team->players[i]->isGoalkeeper()) outfield = static_cast<int>(i);
  ASSERT_GE(outfield, 0);
  page->gridPlayers->SelectRow(outfield);
  // The selection is held in a static of the stats page, and the accessories page uses the same
  // one.
  Ref<PlayerData> p = PagePlayerStats::selPlayer;
  ASSERT_TRUE(p && !p->isGoalkeeper());
  Ref<Jersey> home = TeamProfile::data->homeJersey(), away = TeamProfile::data->awayJersey();
  page->kitSet1->SelectItem(UIItem(home), true);
  platform::Button* sleeves = page->GetButton(AccessoryType::Sleeves);
  ASSERT_TRUE(sleeves);
  // Makes the sleeves the current item, so that the colour chosen below goes to them.
  page->OnItemButtonClick(sleeves);
  UI::FindToggle(sleeves, "active")->SetIsOn(true);
  page->OnColorChanged(Color(1, 0, 0, 1));
  // Items are kept by jersey id, so switching the sleeves on for the home kit must not show under
  // the away kit.
  EXPECT_TRUE(p->IsItemActive(AccessoryType::Sleeves, home->id));
  EXPECT_FALSE(p->IsItemActive(AccessoryType::Sleeves, away->id));

  // Changing the kit has to refresh the buttons from the player's data: off for the away kit, on
  // again for the home kit.
  page->kitSet1->SelectItem(UIItem(away), true);
  EXPECT_FALSE(PagePlayerAccessories::GetButtonActive(sleeves)) << "the away kit has no sleeves";
  page->kitSet1->SelectItem(UIItem(home), true);
  EXPECT_TRUE(PagePlayerAccessories::GetButtonActive(sleeves));
  // Id 0 takes the place of a jersey id for an item that does not vary by kit.
  EXPECT_EQ(PagePlayerAccessories::GetKitId(AccessoryType::Boots, *p), 0) << "boots are shared by every kit";

  BackOut(team().menuPlayers);
  Ref<TeamData> stored = StoredTeam();
  ASSERT_TRUE(stored);
  // The same index finds the same player, because the stored squad keeps its order.
  const Ref<PlayerData>& sp = stored->players.at(static_cast<std::size_t>(outfield));
  EXPECT_TRUE(sp->IsItemActive(AccessoryType::Sleeves, home->id));
  EXPECT_FALSE(sp->IsItemActive(AccessoryType::Sleeves, away->id));
  EXPECT_EQ(sp->GetItemColor(AccessoryType::Sleeves, home->id), Color(1, 0, 0, 1));
}

TEST_F(TeamScreensTest, ThePlayerPagesShareOneSelectionAndTheProfileIsNotSavedByThePlayersTabs) {
  OpenPlayersTab(0);
  auto* stats = Page<PagePlayerStats>(team().menuPlayers, 0);
  stats->gridPlayers->SelectRow(3);
  team().menuPlayers->ShowMenu(1);
  engine->Frames(1);
  auto* attributes = Page<PagePlayerAttributes>(team().menuPlayers, 1);
  // The attributes page picks up the row chosen on the stats page when it is shown; nothing is
  // selected on it here.
  EXPECT_EQ(attributes->gridPlayers->selRow, attributes->gridPlayers->rows.at(3));
  EXPECT_EQ(PagePlayerStats::selPlayer, User::team->players.at(3));
  // A marker that is set in memory only. Were the players tabs to save the profile too, it would
  // turn up in the file.
  TeamProfile::data->modelId = -5;
  BackOut(team().menuPlayers);
  EXPECT_NE(StoredProfile()->modelId, -5);
}

TEST(PlayerStatsText, SuspensionsInjuriesAndCompetitionNamesReadAsTheyShould) {
  // Two cases are easy to get wrong: a suspension without a card still reads as fit, even with
  // time left, and a second yellow is worded as a red card.
  struct Case {
    bool suspended;
    CardType card;
    int time;
    std::string text;
  } cases[] = {
      {false, CardType::None, 0, "Match Fit"},
      {true, CardType::None, 2, "Match Fit"},
      {true, CardType::Yellow, 1, "Yellow card suspension\nReturn in 1 matchday(s)"},
      {true, CardType::SYellow, 1, "Red card suspension\nReturn in 1 matchday(s)"},
      {true, CardType::Red, 3, "Red card suspension\nReturn in 3 matchday(s)"},
  };
  for (const Case& c : cases) {
    PlayerStats s;
    s.suspended = c.suspended;
    s.cardSuspension = c.card;
    s.suspensionTime = c.time;
    EXPECT_EQ(PagePlayerStats::GetSuspensionInfo(&s).text, c.text);
  }
  // A player without a stats record is allowed and counts as fit.
  EXPECT_EQ(PagePlayerStats::GetSuspensionInfo(nullptr).text, "Match Fit");
  PlayerData p;
  EXPECT_EQ(PagePlayerStats::GetInjuryInfo(p).text, "Match Fit");
  p.injured = true;
  p.injuryType = 1;
  p.recoveryTime = 3;
  EXPECT_EQ(PagePlayerStats::GetInjuryInfo(p).text, Injury::GetName(1) + "\nFit in 3 week(s)");

  OrgData cup;
  cup.type = OrgType::Tournament;
  // Each word goes on a line of its own in capitals, and the double space gives one break, not an
  // empty line. A league shows a fixed word instead of its name.
  cup.name2 = "Grand  Shield cup";
  EXPECT_EQ(PagePlayerStats::GetCompName(cup), "GRAND\nSHIELD\nCUP");
  OrgData league;
  league.type = OrgType::League;
  league.name2 = "Premier Division";
  EXPECT_EQ(PagePlayerStats::GetCompName(league), "LEAGUE");
}

TEST(PlayerStatsText, ThePositionBarSharesItsWidthByPositionWithTwoUnitGaps) {
  // 280 units over 28 matches make 10 a match, so the widths are 30, 90, 90 and 70. Each segment
  // starts 2 after the end of the one before: 0, 32, 124, 216. The gaps come on top of the width,
  // so the last segment ends at 286.
  auto s = PagePlayerStats::PosBarSegments({3, 9, 9, 7}, 28, 280);
  EXPECT_FLOAT_EQ(s[0].x, 0);
  EXPECT_FLOAT_EQ(s[0].width, 30);
  EXPECT_FLOAT_EQ(s[1].x, 32);
  EXPECT_FLOAT_EQ(s[1].width, 90);
  EXPECT_FLOAT_EQ(s[2].x, 124);
  EXPECT_FLOAT_EQ(s[3].x, 216);
  EXPECT_FLOAT_EQ(s[3].width, 70);
  // With no matches there is a total of 0 to share by; the widths must come out as 0 and not as
  // the result of a division by zero.
  auto none = PagePlayerStats::PosBarSegments({0, 0, 0, 0}, 0, 280);
  EXPECT_FLOAT_EQ(none[3].width, 0);
}

}  // namespace
