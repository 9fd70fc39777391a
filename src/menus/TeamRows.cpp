/*
 * Picks the teams of a region, shows them as grid rows and keeps one row highlighted. The data
 * runs from OfRegion's sorted list into Fill, which attaches the team to its row, and TeamOf reads
 * it back from there. The selected row's pointer belongs to the caller: Select updates it, while
 * Fill clears the rows without touching it.
 */
#include "menus/TeamRows.h"

#include <algorithm>
#include <cctype>

#include "platform/Graphic.h"
#include "ui/GridControl.h"
#include "ui/UI.h"

List<Ref<TeamData>> TeamRows::OfRegion(const List<Ref<TeamData>>& teams, const RegionInfo& region) {
  List<Ref<TeamData>> out;
  for (const Ref<TeamData>& team : teams) {
    if (team->isRefTeam()) continue;
    bool take = region.teamType == TeamType::National ? team->isNational() && team->region == region.region
                                                      : team->isClub() && team->country == region.country;
    if (take) out.push_back(team);
  }
  // Teams that compare equal keep their incoming order.
  std::stable_sort(out.begin(), out.end(), [](const Ref<TeamData>& a, const Ref<TeamData>& b) {
    return a->CompareTo(*b) < 0;
  });
  return out;
}

void TeamRows::Fill(UIComponent& screen, const std::string& iconPath, const std::string& namePath,
                    const RegionInfo& region, GridControl& grid, const List<Ref<TeamData>>& teams) {
  std::string name = region.name;
  // toupper is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the unsigned char.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  UI::SetValue(&screen, iconPath, UIValue(region.icon));
  UI::SetValue(&screen, namePath, name);
  grid.ClearRows();
  for (const Ref<TeamData>& team : teams) {
    RowValues values{{"logo", team->logo()}, {"name", team->byName()}, {"sel", false}};
    // The bar's fill is a fraction of 1000, so strength 750 fills 0.75 of it.
    if (RowControl* row = grid.AddRow(values, team))
      UI::SetFillAmount(row, "strength/fill", static_cast<float>(team->strength) / 1000);
  }
  grid.FadeEffect();
}

void TeamRows::Select(RowControl*& selected, RowControl* row) {
  if (!row || row == selected) return;
  if (selected) {
    UI::SetValue(selected, "sel", false);
    if (selected->graphic && selected->grid) selected->graphic->color = selected->grid->rowColor();
  }
  UI::SetValue(row, "sel", true);
  // A near-zero selRowColor counts as not set, and the row then keeps its colour.
  if (row->graphic && row->grid && !GridControl::IsNearZero(row->grid->selRowColor))
    row->graphic->color = row->grid->selRowColor;
  selected = row;
}

Ref<TeamData> TeamRows::TeamOf(const RowControl* row) {
  const Ref<TeamData>* team = row ? row->data.As<Ref<TeamData>>() : nullptr;
  return team ? *team : nullptr;
}
