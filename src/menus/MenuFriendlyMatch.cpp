/*
 * Lets the user page through regions, choose a rival and start a friendly against it. The
 * stepper's change calls LoadTeams, a row press stores _selRow, and next turns that row into a
 * match. Going back restores the hub's canvas and quick menu, while going next leaves them hidden
 * because a match follows.
 */
#include "menus/MenuFriendlyMatch.h"

#include "competitions/Competition.h"
#include "data/User.h"
#include "match/Game.h"
#include "menus/TeamRows.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/LoadingScreen.h"
#include "ui/Navbar.h"
#include "ui/QuickMenu.h"
#include "ui/SetControl.h"

using namespace platform;

MenuFriendlyMatch* MenuFriendlyMatch::current = nullptr;
Ref<GameData> MenuFriendlyMatch::game;
MenuFriendlyMatch::StartMatch MenuFriendlyMatch::startMatch;

void MenuFriendlyMatch::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("mainCanvas", mainCanvas);
  r.Ref("teamsGrid", teamsGrid);
  r.Ref("pageControl", pageControl);
}

void MenuFriendlyMatch::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuFriendlyMatch::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuFriendlyMatch::OnStart() {
  _teams = TeamData::GetTeams();
  if (pageControl) {
    // Without a user team the club regions are offered.
    pageControl->DefineItems(RegionInfo::GetLeagueRegions(User::team ? User::team->type : TeamType::Club));
    pageControl->onValueChanged = [this](SetControl* s) { OnPageChanged(s); };
  }
  if (teamsGrid) teamsGrid->onRowClick = [this](RowControl* row) { OnTeamRow_Click(row); };
}

void MenuFriendlyMatch::OnShow() {
  if (mainCanvas) mainCanvas->SetEnabled(false);
  if (QuickMenu::current) QuickMenu::current->Hide();
  Navbar::Show(this, NavButton::PlayBack);
  if (pageControl && !pageControl->values().empty()) pageControl->SetSelectedIndex(0, true);
}

void MenuFriendlyMatch::OnPageChanged(SetControl* stepper) {
  if (const RegionInfo* region = stepper ? stepper->value().As<RegionInfo>() : nullptr) LoadTeams(*region);
}

void MenuFriendlyMatch::LoadTeams(const RegionInfo& region) {
  if (!teamsGrid) return;
  // Dropped before the rows are replaced, so no selection points to a row of the former region.
  _selRow = nullptr;
  List<Ref<TeamData>> teams = TeamRows::OfRegion(_teams, region);
  // The user's own team cannot be its own rival.
  std::erase_if(teams, [](const Ref<TeamData>& t) { return t->IsUserTeam(); });
  TeamRows::Fill(*this, "teams/region/icon", "teams/region/name", region, *teamsGrid, teams);
}

void MenuFriendlyMatch::OnTeamRow_Click(RowControl* row) { TeamRows::Select(_selRow, row); }

NavStatus MenuFriendlyMatch::OnNavigatedNext() {
  // Read before Close, because OnClose clears the rows and _selRow.
  Ref<TeamData> rival = TeamRows::TeamOf(_selRow);
  if (!rival || !User::team) {
    DialogBox::Show("Select Rival Team!", DialogButton::Ok, {});
    return NavStatus::None;
  }
  // The static reference keeps the competition alive after this screen closes; match below refers
  // into its list.
  game = Competition::CreateFriendlyGame(User::team, rival, false);
  Close();
  const Ref<MatchData>& match = game->matches.front();
  // A set startMatch takes over completely, so neither Game::Initialize nor the scene load runs
  // here.
  if (startMatch) {
    startMatch(match);
    return NavStatus::Close;
  }
  Game::Initialize(match);
  LoadingScreen::LoadScene(kMatchDelay, "_game", true);
  LoadingScreen::ShowText(false);
  return NavStatus::Close;
}

NavStatus MenuFriendlyMatch::OnNavigatedBack() {
  Close();
  if (QuickMenu::current) QuickMenu::current->Show();
  // Undoes what OnShow hid. OnClose does not do this, since it also runs on the way to a match.
  if (mainCanvas) mainCanvas->SetEnabled(true);
  return NavStatus::Close;
}

void MenuFriendlyMatch::OnClose() {
  if (teamsGrid) teamsGrid->ClearRows();
  if (pageControl) pageControl->ResetSelection();
  _selRow = nullptr;
}
