/*
 * Sets up a friendly between two teams, each picked from its own list by region. Show gives both
 * steppers their regions, and OnShow selects the first one, which fills the lists through the page
 * handlers wired in OnStart. Row clicks store one selected row per side, and PLAY checks the pair
 * before LoadGame builds the match and loads the match scene. The screen shares its navigation bar
 * with the other menus and hides the main canvas until the user goes back.
 */
#include "menus/MenuQuickMatch.h"

#include "competitions/Competition.h"
#include "data/TeamProfile.h"
#include "data/TeamTactics.h"
#include "data/User.h"
#include "match/Game.h"
#include "menus/MenuHome.h"
#include "menus/ScreenReport.h"
#include "menus/TeamRows.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/LoadingScreen.h"
#include "ui/Navbar.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

MenuQuickMatch* MenuQuickMatch::current = nullptr;
// Static, so the friendly game stays alive when this menu goes away with its scene.
Ref<GameData> MenuQuickMatch::game;

void MenuQuickMatch::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("mainCanvas", mainCanvas);
  r.Ref("teamsGrid1", teamsGrid1);
  r.Ref("pageControl1", pageControl1);
  r.Ref("teamsGrid2", teamsGrid2);
  r.Ref("pageControl2", pageControl2);
}

void MenuQuickMatch::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuQuickMatch::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuQuickMatch::OnStart() {
  // The teams are fetched once and kept; turning a page only filters this list by region. Until
  // the handlers below are set, a page change or a row click has no effect here.
  _teams = TeamData::GetTeams();
  if (pageControl1) pageControl1->onValueChanged = [this](SetControl* s) { OnPageChanged1(s); };
  if (pageControl2) pageControl2->onValueChanged = [this](SetControl* s) { OnPageChanged2(s); };
  if (teamsGrid1) teamsGrid1->onRowClick = [this](RowControl* row) { OnTeamRow_Click1(row); };
  if (teamsGrid2) teamsGrid2->onRowClick = [this](RowControl* row) { OnTeamRow_Click2(row); };
}

// The regions must be in the steppers before the screen shows, because OnShow skips a stepper that
// has no values.
void MenuQuickMatch::Show(TeamType teamType) {
  std::vector<RegionInfo> regions = RegionInfo::GetLeagueRegions(teamType);
  for (SetControl* stepper : {pageControl1, pageControl2})
    if (stepper) stepper->DefineItems(regions);
  Show();
}

void MenuQuickMatch::OnShow() {
  if (MenuHome::current) MenuHome::current->SetMainHeader(this);
  if (mainCanvas) mainCanvas->SetEnabled(false);
  Navbar::Show(this, NavButton::PlayBack);
  // This selection is what fills the lists on opening: LoadTeams is called only from the page
  // handlers.
  for (SetControl* stepper : {pageControl1, pageControl2})
    if (stepper && !stepper->values().empty()) stepper->SetSelectedIndex(0, true);
}

void MenuQuickMatch::OnPageChanged1(SetControl* stepper) {
  // A stepper whose value is not a region leaves the list as it is.
  if (const RegionInfo* region = stepper ? stepper->value().As<RegionInfo>() : nullptr)
    LoadTeams(*region, 1, teamsGrid1);
}

void MenuQuickMatch::OnPageChanged2(SetControl* stepper) {
  if (const RegionInfo* region = stepper ? stepper->value().As<RegionInfo>() : nullptr)
    LoadTeams(*region, 2, teamsGrid2);
}

// The side's selection is dropped first, since it points to a row of the page being replaced.
// Turning a page therefore loses the choice, and PLAY asks for that team again.
void MenuQuickMatch::LoadTeams(const RegionInfo& region, int side, GridControl* grid) {
  if (!grid) return;
  (side == 1 ? _selRow1 : _selRow2) = nullptr;
  // Side 2 gives the paths teams2/region/icon and teams2/region/name, so the panels in the scene
  // must keep these names.
  std::string panel = "teams" + std::to_string(side);
  TeamRows::Fill(*this, panel + "/region/icon", panel + "/region/name", region, *grid, TeamRows::OfRegion(_teams, region));
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine MenuQuickMatch::DoReport() {
  co_await NextFrame();
  co_await NextFrame();
  ScreenReport::Targets targets;
  for (auto [side, grid] : {std::pair{1, teamsGrid1}, {2, teamsGrid2}}) {
    if (!grid) continue;
    for (RowControl* row : grid->rows) {
      // At most the first eight rows of each side are reported, team1_0 to team1_7 for the first.
      // Stopping here relies on the rows standing in index order.
      if (row->index >= 8) break;
      targets.push_back({"team" + std::to_string(side) + "_" + std::to_string(row->index), row});
    }
  }
  for (auto [side, stepper] : {std::pair{1, pageControl1}, {2, pageControl2}})
    if (stepper) targets.push_back({"region" + std::to_string(side) + "_next", UI::FindButton(stepper, "btn_next")});
  if (Navbar::current) {
    targets.push_back({"play", Navbar::current->nextButton()});
    targets.push_back({"back", Navbar::current->backButton()});
  }
  ScreenReport::Ready("quick match", targets);
}

void MenuQuickMatch::OnTeamRow_Click1(RowControl* row) {
  TeamRows::Select(_selRow1, row);
  // The team is read from the stored selection after Select has run, not from the clicked row, so
  // a click that leaves nothing selected reports nothing.
  if (Ref<TeamData> team = TeamRows::TeamOf(_selRow1)) ScreenReport::Say("team1 " + team->name());
}

void MenuQuickMatch::OnTeamRow_Click2(RowControl* row) {
  TeamRows::Select(_selRow2, row);
  if (Ref<TeamData> team = TeamRows::TeamOf(_selRow2)) ScreenReport::Say("team2 " + team->name());
}

NavStatus MenuQuickMatch::OnNavigatedNext() {
  // The match is on its way: a second PLAY (or Return) starts nothing more.
  if (_isGameLoading) return NavStatus::None;
  Ref<TeamData> userTeam = TeamRows::TeamOf(_selRow1);
  Ref<TeamData> rivalTeam = TeamRows::TeamOf(_selRow2);
  // The checks run in order and only the first problem is shown. Both lists can page to the same
  // region, so the same team can be picked twice; it is recognised by its id.
  if (!userTeam) DialogBox::Show("Select Your Team!", DialogButton::Ok, {});
  else if (!rivalTeam) DialogBox::Show("Select Rival Team!", DialogButton::Ok, {});
  else if (userTeam->id == rivalTeam->id) DialogBox::Show("Select a different Rival Team!", DialogButton::Ok, {});
  else LoadGame(userTeam, rivalTeam);
  return NavStatus::None;
}

// Everything the match scene needs is prepared before the scene is loaded: the game, the user's
// team with its profile and tactics, and the match itself. Keep the load last.
void MenuQuickMatch::LoadGame(const Ref<TeamData>& userTeam, const Ref<TeamData>& rivalTeam) {
  game = Competition::CreateFriendlyGame(userTeam, rivalTeam, true);
  User::LoadQuickGame(userTeam);
  TeamProfile::LoadUserProfile();
  TeamTactics::Load(*userTeam);
  // From here on OnNavigatedNext ignores further presses while the scene is on its way.
  _isGameLoading = true;
  // The match has no use for the menus' PLAY and BACK: they would stay over the pitch.
  Navbar::Close();
  ScreenReport::Say("quick match " + userTeam->name() + " - " + rivalTeam->name());
  // The match scene makes both sides' sheets and dresses them: the user's side in its profile's
  // first kit, the rival in the kit farthest from it.
  Game::Initialize(game->matches.front());
  LoadingScreen::LoadScene(kMatchDelay, "_game", true);
  LoadingScreen::ShowText(false);
}

NavStatus MenuQuickMatch::OnNavigatedBack() {
  // Closing comes first, so this screen's rows and selections are gone before the home screen
  // shows again.
  Close();
  if (MenuHome::current) MenuHome::current->Show();
  if (mainCanvas) mainCanvas->SetEnabled(true);
  return NavStatus::Close;
}

void MenuQuickMatch::OnClose() {
  for (GridControl* grid : {teamsGrid1, teamsGrid2})
    if (grid) grid->ClearRows();
  // With the steppers reset as well, the next opening starts from the first region and not from
  // the page last seen.
  for (SetControl* stepper : {pageControl1, pageControl2})
    if (stepper) stepper->ResetSelection();
  // The rows were cleared above, so the pointers to them must not be kept.
  _selRow1 = _selRow2 = nullptr;
}
