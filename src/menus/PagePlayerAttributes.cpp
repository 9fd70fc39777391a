/*
 * Shows one squad player's attributes as two grids of bars, next to his chart, positions and 3D
 * model. The selected row, the player and the scroll offset live in PagePlayerStats' statics,
 * which this page reads when shown and writes on a click or scroll, so the choice carries over
 * between pages. OnLoad only fills the list; picking a row is left to OnShow. Clicks, data changes
 * and a return to the page all end in ViewProfile, which redraws everything from the player it is
 * given.
 */
#include "menus/PagePlayerAttributes.h"

#include "data/User.h"
#include "data/players/Ability.h"
#include "data/players/PlayerAttributes.h"
#include "footballers/ModelPlayer.h"
#include "menus/NameEditor.h"
#include "menus/PagePlayerAccessories.h"
#include "menus/PagePlayerStats.h"
#include "menus/PlayerPages.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Scrollbar.h"
#include "platform/SceneObject.h"
#include "ui/AbilityChart.h"
#include "ui/GridControl.h"
#include "ui/ModelViewer.h"
#include "ui/PositionViewer.h"
#include "ui/RowControl.h"
#include "ui/UI.h"

using namespace platform;

namespace {
constexpr float kPercent = 100;
void SetShown(Component* c, bool shown) {
  if (c) c->object().SetActive(shown);
}
}  // namespace

void PagePlayerAttributes::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("modelViewer", modelViewer);
  r.Ref("abilityChart", abilityChart);
  r.Ref("positionViewer", positionViewer);
  r.Ref("gridPlayers", gridPlayers);
  r.Ref("grid1", grid1);
  r.Ref("grid2", grid2);
}

void PagePlayerAttributes::OnCreate() {
  Initialize();
  Hide();
}

void PagePlayerAttributes::OnStart() {
  if (gridPlayers) gridPlayers->onRowClick = [this](RowControl* row) { OnRowClick(row); };
  if (gridPlayers && gridPlayers->scrollbar)
    gridPlayers->scrollbar->onValueChanged.AddListener([this](float) { OnScroll(); });
}

void PagePlayerAttributes::LoadPlayers() { PlayerPages::FillSquad(gridPlayers, false, true); }

void PagePlayerAttributes::OnLoad() {
  // The list is about to be rebuilt, so a row pointer kept from the previous fill must not be
  // compared with the new rows.
  _selRow = nullptr;
  LoadPlayers();
}

void PagePlayerAttributes::OnExit() {
  if (gridPlayers) gridPlayers->ClearRows();
  _selRow = nullptr;
  SetShown(abilityChart, false);
}

void PagePlayerAttributes::OnShow() {
  SetShown(abilityChart, true);
  SetShown(positionViewer, true);
  if (header) header->object().SetActive(true);
  if (modelViewer) modelViewer->SetVisibility(true);
  if (modelViewer && modelViewer->rectTransform) UI::SetPosX(modelViewer->rectTransform, kViewerX);
  if (!gridPlayers) return;
  gridPlayers->SetScrollPos(PagePlayerStats::scrollPos);
  int index = PagePlayerStats::selRowIndex;
  // The shared index may not fit this list, for example with an empty squad; then no row is picked
  // and the details stay as they are.
  RowControl* at = index >= 0 && index < static_cast<int>(gridPlayers->rows.size())
                       ? gridPlayers->rows[static_cast<std::size_t>(index)]
                       : nullptr;
  // If row 3 was last clicked here and row 7 was then chosen on another page, the rows differ and
  // the grid is asked to select row 7. If they are the same, OnRowClick would ignore the row as
  // already selected, so the profile is redrawn directly.
  if (_selRow && _selRow == at && PagePlayerStats::selPlayer) ViewProfile(PagePlayerStats::selPlayer);
  else if (at) gridPlayers->SelectRow(at);
}

void PagePlayerAttributes::OnClose() {
  SetShown(abilityChart, false);
  SetShown(positionViewer, false);
}

void PagePlayerAttributes::OnRowClick(RowControl* row) {
  // A repeated click on the selected row is dropped, which spares the rebuild of both grids and
  // the model's fade.
  if (!row || row == _selRow) return;
  _selRow = row;
  PagePlayerStats::selRowIndex = row->index;
  PagePlayerStats::selPlayer = PlayerPages::RowPlayer(row);
  ViewProfile(PagePlayerStats::selPlayer);
}

void PagePlayerAttributes::OnScroll() {
  if (gridPlayers) PagePlayerStats::scrollPos = gridPlayers->GetScrollPos();
}

void PagePlayerAttributes::OnDataChanged(UIMenu*) {
  // Only the name texts are rewritten; the rows stay, so _selRow and the scroll position remain
  // valid.
  PlayerPages::ReloadNames(gridPlayers);
  if (isShowing()) SetShown(abilityChart, true);
  if (PagePlayerStats::selPlayer) ViewProfile(PagePlayerStats::selPlayer);
}

void PagePlayerAttributes::ShowAbility(GridControl* grid, const std::string& field, int value) {
  if (!grid) return;
  RowValues values{{"field", field}, {"value", value}, {"bar/fill", Ability::GetColor(value)}};
  RowControl* row = grid->AddRow(values);
  // The fill is a fraction of the bar: a value of 75 gives 75 / 100 = 0.75.
  if (row) UI::SetFillAmount(row, "bar/fill", static_cast<float>(value) / kPercent);
}

void PagePlayerAttributes::ViewProfile(const Ref<PlayerData>& p) {
  if (!p) return;
  if (abilityChart) abilityChart->Show(*p);
  if (positionViewer) positionViewer->Show(*p);
  PlayerPages::FillDetails(this, *p);
  // Stands in for a player without attributes, who then shows the default values. It is declared
  // out here because the reference below may bind to it for the rest of the method.
  PlayerAttributes none;
  const PlayerAttributes& a = p->attributes ? *p->attributes : none;
  if (grid1) {
    // AddRow appends, so without clearing first each newly viewed player would add six more bars
    // below the old ones.
    grid1->ClearRows();
    ShowAbility(grid1, "Goalkeeping", a.goalkeeping);
    ShowAbility(grid1, "Positioning", a.positioning);
    ShowAbility(grid1, "Tackling", a.tackling);
    ShowAbility(grid1, "Dribbling", a.dribbling);
    ShowAbility(grid1, "Passing", a.passing);
    ShowAbility(grid1, "Finishing", a.finishing);
  }
  if (grid2) {
    grid2->ClearRows();
    ShowAbility(grid2, "Ball Control", a.ballControl);
    ShowAbility(grid2, "Speed", a.speed);
    ShowAbility(grid2, "Acceleration", a.acceleration);
    ShowAbility(grid2, "Condition", a.condition);
    ShowAbility(grid2, "Morale", a.morale);
    ShowAbility(grid2, "Aggression", a.aggression);
  }
  if (modelViewer && modelViewer->model()) {
    modelViewer->FadeEffect();
    modelViewer->model()->SetData(User::team, p, PagePlayerAccessories::GetJersey(p->isGoalkeeper()));
  }
}

void PagePlayerAttributes::NameEditor_Click() {
  // The chart is hidden before the names editor opens; OnDataChanged, while the page is showing,
  // and OnShow turn it on again.
  SetShown(abilityChart, false);
  if (NameEditor::current && User::team)
    NameEditor::current->Show(parentMenu, User::team, User::team->players, true);
}
