/*
 * Collects the teams that fit the chosen competition, ranks and sorts them, and lists them page by
 * page over several grids. Show(org) builds _teams and the page control, NextPage_Click turns the
 * selected page into a start index, and ShowTeams fills the grids from there. The selection is a
 * pointer to a grid row, so it is dropped on each refill. Next passes the selected team to the
 * player list; Back returns to the new game menu.
 */
#include "menus/MenuTeamSelection.h"

#include <algorithm>

#include "menus/MenuHome.h"
#include "menus/MenuNewGame.h"
#include "menus/MenuPlayerList.h"
#include "menus/ScreenReport.h"
#include "menus/TeamRows.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/Navbar.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

MenuTeamSelection* MenuTeamSelection::current = nullptr;

void MenuTeamSelection::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Get("maxRowCount", maxRowCount);
  r.Refs("grids", grids);
  r.Ref("pageControl", pageControl);
  r.Ref("btnBackPage", btnBackPage);
  r.Ref("btnNextPage", btnNextPage);
  info = r.Object("info");
}

void MenuTeamSelection::OnCreate() {
  current = this;
  Initialize();
  Close();
}

void MenuTeamSelection::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuTeamSelection::OnStart() {
  // The page control and the direct call at the end of Show share this handler, which reads the
  // page from the control's index.
  if (pageControl) pageControl->onClick = [this] { NextPage_Click(); };
  for (GridControl* grid : grids) grid->onRowClick = [this](RowControl* row) { OnRowClick(row); };
}

// The team is read from the selected row's data, so it is null until a row is picked and again
// after each page change.
Ref<TeamData> MenuTeamSelection::selTeam() const {
  const Ref<TeamData>* team = _selRow ? _selRow->data.As<Ref<TeamData>>() : nullptr;
  return team ? *team : nullptr;
}

void MenuTeamSelection::Show(const Ref<OrgData>& org) {
  if (!org) return;
  Show();
  _majorLimit = 0;
  _teams.clear();
  // The id is the country code plus "L1", so "EN" looks up "ENL1". If there is no such league, a
  // club career gets an empty list.
  Ref<OrgData> topLeague = org->isClub() ? OrgData::GetOrg(org->country + "L1") : nullptr;
  for (const Ref<TeamData>& team : TeamData::GetTeams()) {
    if (team->isRefTeam()) continue;
    // Clubs must play in the country's top league. National teams must share the org's region,
    // except that World accepts each of them.
    bool take = org->isClub() ? topLeague && team->org1_id == topLeague->id
                              : team->isNational() && (org->region == Region::World || team->region == org->region);
    if (take) _teams.push_back(team);
  }
  SetHeaderIcon(org->logo());
  SetHeaderText(org->name() + " / Teams (" + std::to_string(_teams.size()) + ")");
  if (info) info->SetActive(org->isClub());
  // Both factors are kept from making the divisor 0. With 10 rows and 2 grids a page holds 20
  // teams, and 45 teams need (45 + 19) / 20 = 3 pages; an empty list still counts as one page.
  int perPage = std::max(1, maxRowCount * static_cast<int>(std::max<size_t>(1, grids.size())));
  int pages = std::max(1, (static_cast<int>(_teams.size()) + perPage - 1) / perPage);
  if (pageControl) {
    std::vector<std::string> items;
    for (int i = 1; i <= pages; ++i) items.push_back("Page " + std::to_string(i) + " / " + std::to_string(pages));
    pageControl->DefineItems(items);
    pageControl->object().SetActive(pages > 1);
    pageControl->SetSelectedIndex(0, false);
  }
  for (Graphic* arrow : {btnBackPage, btnNextPage})
    if (arrow) arrow->object().SetActive(pages > 1);
  if (org->isClub()) {
    // This first sort exists to number the clubs by strength, from 1 for the strongest. The
    // numbers are stored in the teams, so they survive the second sort, which sets the listed
    // order.
    std::stable_sort(_teams.begin(), _teams.end(),
                     [](const Ref<TeamData>& a, const Ref<TeamData>& b) { return a->strength > b->strength; });
    for (size_t i = 0; i < _teams.size(); ++i) _teams[i]->majorNum = static_cast<int>(i) + 1;
    const std::string& c = org->country;
    _majorLimit = c == "EN" || c == "ES" || c == "IT" ? kBigLeagueMajorLimit : kMajorLimit;
  }
  // Must follow the numbering above, or majorNum would reflect the list order instead of strength.
  std::stable_sort(_teams.begin(), _teams.end(), [](const Ref<TeamData>& a, const Ref<TeamData>& b) {
    return a->CompareTo(*b) < 0;
  });
  _lastRowIndex = 0;
  NextPage_Click();
}

void MenuTeamSelection::NextPage_Click() {
  int page = pageControl ? std::max(0, pageControl->valueIndex()) : 0;
  // Page index 1 with 10 rows and 2 grids starts at team 20. A control without a selection counts
  // as page 0.
  _lastRowIndex = maxRowCount * page * static_cast<int>(grids.size());
  ShowTeams();
}

void MenuTeamSelection::ShowTeams() {
  // Drop the pointer before ClearRows removes the row it may refer to.
  _selRow = nullptr;
  Color major, other;
  ContentReader::ParseColor(majorColor, major);
  ContentReader::ParseColor(otherColor, other);
  for (GridControl* grid : grids) {
    grid->ClearRows();
    // _lastRowIndex runs on from one grid to the next, so the second grid continues where the
    // first is full. Grids left over after the last team stay empty.
    while (static_cast<int>(grid->rows.size()) < maxRowCount && _lastRowIndex < static_cast<int>(_teams.size())) {
      const Ref<TeamData>& team = _teams[static_cast<size_t>(_lastRowIndex)];
      RowValues values{{"logo", team->logo()}, {"name", team->byName()}, {"sel", false}};
      if (RowControl* row = grid->AddRow(values, team)) {
        UI::SetFillAmount(row, "strength/fill", static_cast<float>(team->strength) / 1000);
        // With a limit of 5, majorNum 5 is still major and 6 is not. National teams fail the
        // isClub test.
        bool isMajor = team->isClub() && team->majorNum <= _majorLimit;
        UI::SetValue(row, "strength/fill", isMajor ? major : other);
      }
      ++_lastRowIndex;
    }
    grid->FadeEffect();
  }
  if (isShowing() && ScreenReport::active()) StartRoutine(DoReport());
}

void MenuTeamSelection::OnRowClick(RowControl* row) {
  // A click on the selected row changes nothing; it does not deselect.
  if (!row || row == _selRow) return;
  TeamRows::Select(_selRow, row);
  if (Ref<TeamData> team = selTeam()) ScreenReport::Say("team " + team->name());
}

Routine MenuTeamSelection::DoReport() {
  co_await NextFrame();
  co_await NextFrame();
  ScreenReport::Targets targets;
  for (size_t g = 0; g < grids.size(); ++g)
    for (RowControl* row : grids[g]->rows)
      targets.push_back({"team_" + std::to_string(g) + "_" + std::to_string(row->index), row});
  if (pageControl) targets.push_back({"page_next", UI::FindButton(pageControl, "btn_next")});
  if (Navbar::current) {
    targets.push_back({"next", Navbar::current->nextButton()});
    targets.push_back({"back", Navbar::current->backButton()});
  }
  ScreenReport::Ready("team selection", targets);
}

void MenuTeamSelection::OnShow() { Navbar::Show(this, NavButton::NextBack); }

NavStatus MenuTeamSelection::OnNavigatedNext() {
  Ref<TeamData> team = selTeam();
  if (!team) {
    DialogBox::Show(noTeamText, DialogButton::Ok, {});
    return NavStatus::None;
  }
  // The local Ref keeps the team alive whatever closing does to the rows. Without a selection the
  // screen stays open, as the branch above returns first.
  Close();
  if (MenuPlayerList::current) MenuPlayerList::current->Show(team);
  return NavStatus::None;
}

NavStatus MenuTeamSelection::OnNavigatedBack() {
  Close();
  if (MenuNewGame::current) MenuNewGame::current->Show();
  return NavStatus::None;
}

// Redraws the current page from the existing _teams, which clears the selection but does not
// filter or sort again.
void MenuTeamSelection::OnDataChanged(UIMenu*) { NextPage_Click(); }
