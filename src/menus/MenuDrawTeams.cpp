/*
 * Takes the continuing teams of the game MenuDraw holds, sorts them and deals them out to the
 * grids in order, one grid after the other. FillTeamRow needs no page instance, which lets the
 * group page use it for its own rows.
 */
#include "menus/MenuDrawTeams.h"

#include <algorithm>

#include "data/RegionExt.h"
#include "foundation/color/ColorX.h"
#include "menus/MenuDraw.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/RectTransform.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

using namespace platform;

MenuDrawTeams* MenuDrawTeams::current = nullptr;

void MenuDrawTeams::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Refs("grids", grids);
}

void MenuDrawTeams::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void MenuDrawTeams::OnDestroy() {
  if (current == this) current = nullptr;
}

void MenuDrawTeams::OnShow() { LoadTeams(); }

void MenuDrawTeams::FillTeamRow(RowControl* row, TeamData& team) {
  // A null row is ignored, so callers can hand over AddRow's result unchecked.
  if (!row) return;
  UI::SetValue(row, "logo", team.logo());
  UI::SetValue(row, "name", team.GetName(false, false, kNameLength, false));
  std::string region = team.type == TeamType::National ? RegionExt::Code(team.region) : team.country;
  UI::SetValue(row, "region", "(" + region + ")");
  if (team.IsUserTeam() && row->graphic) row->graphic->color = ColorX::ToColor(kUserRowColor);
}

void MenuDrawTeams::LoadTeams() {
  MenuDraw* draw = MenuDraw::current;
  if (!draw || !draw->drawGame() || grids.empty()) return;
  List<Ref<TeamData>> teams = draw->drawGame()->GetContinuingTeams();
  std::stable_sort(teams.begin(), teams.end(), [](const Ref<TeamData>& a, const Ref<TeamData>& b) { return a->CompareTo(*b) < 0; });
  // 32 teams in 4 grids make a share of 8. next runs on across the grids, so the second one starts
  // at team 8.
  std::size_t share = teams.size() / grids.size(), next = 0;
  for (GridControl* grid : grids) {
    if (!grid) continue;
    grid->ClearRows();
    for (std::size_t i = 0; i < share && next < teams.size(); ++i, ++next) {
      RowValues none;
      FillTeamRow(grid->AddRow(none, UIItem(teams[next])), *teams[next]);
    }
    // The list grows to its rows; its header and margins come on top.
    RectTransform* rect = grid->GetComponent<RectTransform>();
    // Measured before the height changes: a grid of 300 with a viewport of 260 has a frame of 40,
    // and rows of 240 then make it 280 high.
    float frame = rect && grid->viewport ? rect->rect().height - grid->viewport->rect().height : 0;
    UI::SetHeight(rect, grid->contentHeight() + frame);
  }
}
