/*
 * Fills one grid per group of the game that MenuDraw holds, each time the page shows. The draw
 * must have run by then, because the teams are read from the game's groups; MenuDraw::RunDraw
 * keeps that order. Rows are written by MenuDrawTeams::FillTeamRow, so both pages show a team
 * alike.
 */
#include "menus/MenuDrawGroups.h"

#include <algorithm>

#include "competitions/Group.h"
#include "menus/MenuDraw.h"
#include "menus/MenuDrawTeams.h"
#include "platform/ContentReader.h"
#include "platform/RectTransform.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

using namespace platform;

MenuDrawGroups* MenuDrawGroups::current = nullptr;

namespace {
// Four groups stand in one line.
constexpr int kOneLineGroups = 4;
}  // namespace

void MenuDrawGroups::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Refs("grids", grids);
}

void MenuDrawGroups::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuDrawGroups::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuDrawGroups::OnShow() { LoadGroups(); }

void MenuDrawGroups::LoadGroups() {
  MenuDraw* draw = MenuDraw::current;
  if (!draw || !draw->drawGame() || !draw->drawGame()->org) return;
  const GameData& game = *draw->drawGame();
  int count = game.org->groupCount();
  for (std::size_t i = 0; i < grids.size(); ++i) {
    GridControl* grid = grids[i];
    if (!grid) continue;
    // With 4 groups and 8 grids, grids 0 to 3 are on and 4 to 7 are off.
    grid->object().SetActive(static_cast<int>(i) < count);
    grid->SetHeaderText(Group::ToName(static_cast<int>(i) + 1));
    if (count == kOneLineGroups) UI::SetPosY(grid->GetComponent<RectTransform>(), 0);
  }
  // Groups count from 1 and grids from 0, so group 3 fills grids[2]; the second bound keeps the
  // index inside the grids.
  for (int g = 1; g <= count && g <= static_cast<int>(grids.size()); ++g) {
    GridControl* grid = grids[static_cast<std::size_t>(g - 1)];
    if (!grid) continue;
    List<Ref<TeamData>> teams = game.GetGroupTeams(g);
    std::stable_sort(teams.begin(), teams.end(), [](const Ref<TeamData>& a, const Ref<TeamData>& b) { return a->CompareTo(*b) < 0; });
    grid->ClearRows();
    for (const Ref<TeamData>& team : teams) {
      RowValues none;
      MenuDrawTeams::FillTeamRow(grid->AddRow(none, UIItem(team)), *team);
    }
  }
}
