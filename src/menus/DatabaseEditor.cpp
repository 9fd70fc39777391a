/*
 * Fills two grids, competitions and the teams of the selected one, and opens the names editor from
 * their buttons. OnShow loads the club competitions through LoadOrg; a selected competition row
 * goes to OrgClick, which rebuilds the team grid. _selRow points into the competition grid and is
 * dropped whenever those rows are cleared. A names file goes from DataUrlField_OnEndEdit through
 * the download to ApplyNamesFile and then to RestartGame, while edited names reach the visible
 * rows through OnDataChanged.
 */
#include "menus/DatabaseEditor.h"

#include <algorithm>

#include "data/DataObj.h"
#include "data/NamesImport.h"
#include "data/OrgData.h"
#include "data/RegionInfo.h"
#include "data/TeamData.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "foundation/FilePath.h"
#include "menus/MenuHome.h"
#include "menus/MenuMain.h"
#include "menus/NameEditor.h"
#include "menus/WebLoader.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/LoadingScreen.h"
#include "ui/RowControl.h"
#include "ui/UI.h"

using namespace platform;

DatabaseEditor* DatabaseEditor::current = nullptr;

namespace {
// Gives null for a missing row and for a row holding another record type, which lets OnDataChanged
// try a competition first and then a team.
template <class T>
Ref<T> RowRecord(const RowControl* row) {
  const Ref<T>* data = row ? row->data.As<Ref<T>>() : nullptr;
  return data ? *data : nullptr;
}
void SetPlaceholder(InputField* field, const std::string& text) {
  if (!field) return;
  if (Text* t = UI::FindText(field, "placeholder")) t->text = text;
}
// The edit button sits here once the players button is gone.
constexpr float kEditAloneX = -10;
}  // namespace

void DatabaseEditor::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("dataUrlField", dataUrlField);
  r.Ref("dataPathField", dataPathField);
  r.Ref("gridOrgs", gridOrgs);
  r.Ref("gridTeams", gridTeams);
}

void DatabaseEditor::OnCreate() {
  current = this;
  Initialize();
  Hide();
  // The object outlives scene loads, so current stays set when the scene changes.
  Engine::current->KeepAcrossLoads(object());
}

void DatabaseEditor::OnStart() {
  if (gridOrgs) gridOrgs->onRowSelected = [this](RowControl* row) { OrgClick(row); };
  if (dataUrlField) {
    dataUrlField->onEndEdit.AddListener([this](const std::string& text) { DataUrlField_OnEndEdit(text); });
    // Hidden until OnShow turns both fields on; OnClose hides them again.
    dataUrlField->object().SetActive(false);
  }
  if (dataPathField) dataPathField->object().SetActive(false);
}

void DatabaseEditor::OnDestroy() {
  // A newer instance may already have taken current, and must keep it.
  if (current == this) current = nullptr;
}

void DatabaseEditor::OnShow() {
  LoadOrg(TeamType::Club);
  for (InputField* field : {dataUrlField, dataPathField}) {
    if (!field) continue;
    field->object().SetActive(true);
    field->SetTextWithoutNotify("");
  }
  SetPlaceholder(dataUrlField, kExampleAddress);
  SetPlaceholder(dataPathField, FilePath::Root() + kPathSuffix);
  // OnClose turns this canvas back on, so the two must stay paired.
  if (MenuMain::current && MenuMain::current->mainCanvas) MenuMain::current->mainCanvas->SetEnabled(false);
}

void DatabaseEditor::OnClose() {
  if (gridOrgs) gridOrgs->ClearRows();
  if (gridTeams) gridTeams->ClearRows();
  _selRow = nullptr;
  for (InputField* field : {dataUrlField, dataPathField})
    if (field) field->object().SetActive(false);
  if (MenuMain::current && MenuMain::current->mainCanvas) MenuMain::current->mainCanvas->SetEnabled(true);
}

void DatabaseEditor::LoadOrg(TeamType teamType) {
  List<Ref<OrgData>> all = OrgData::GetOrgs(), list;
  // For clubs the kFirstOrgCode competition goes in ahead of the regions; the find below keeps it
  // from being added a second time.
  if (teamType == TeamType::Club)
    for (const Ref<OrgData>& org : all)
      if (org && org->code == kFirstOrgCode) list.push_back(org);
  // The order follows the regions table, not GetOrgs: if B's region comes before A's, the grid
  // shows B, A even when GetOrgs returns A, B.
  for (const RegionInfo& region : RegionInfo::regions) {
    if (region.teamType != teamType) continue;
    for (const Ref<OrgData>& org : all)
      if (org && org->country == region.country && org->type == region.orgType && org->teamType == teamType &&
          std::find(list.begin(), list.end(), org) == list.end())
        list.push_back(org);
  }
  // Dropped before ClearRows, or OrgClick would later clear the mark on a row that is gone.
  _selRow = nullptr;
  if (!gridOrgs) return;
  gridOrgs->ClearRows();
  gridOrgs->SetHeaderText("COMPETITIONS");
  if (gridTeams) gridTeams->SetHeaderText("TEAMS");
  for (const Ref<OrgData>& org : list) {
    RowControl* row = gridOrgs->AddRow2(UIItem(org), {false, org->logo(), org->name()});
    if (!row) continue;
    // The editor gets a copy of the whole list, not just this row's competition.
    if (Button* b = UI::FindButton(row, "btn_edit"))
      b->onClick.AddListener([this, list] {
        if (NameEditor::current) NameEditor::current->Show(this, list);
      });
    if (Button* b = UI::FindButton(row, "btn_editTeams"))
      b->onClick.AddListener([this, org] {
        if (NameEditor::current) NameEditor::current->Show(this, TeamData::GetTeams(*org));
      });
  }
  if (!gridOrgs->rows.empty()) gridOrgs->SelectRow(0);
}

void DatabaseEditor::OrgClick(RowControl* row) {
  Ref<OrgData> org = RowRecord<OrgData>(row);
  // A row without a competition leaves the team grid and the selection as they were.
  if (!org || !gridTeams) return;
  List<Ref<TeamData>> teams = TeamData::GetTeams(*org);
  if (_selRow && _selRow != row) UI::SetValue(_selRow, "sel", false);
  UI::SetValue(row, "sel", true);
  _selRow = row;
  gridTeams->ClearRows();
  for (const Ref<TeamData>& team : teams) {
    RowControl* r = gridTeams->AddRow2(UIItem(team), {team->logo(), team->name()});
    if (!r) continue;
    if (Button* b = UI::FindButton(r, "btn_edit"))
      b->onClick.AddListener([this, teams] {
        if (NameEditor::current) NameEditor::current->Show(this, teams);
      });
    Button* players = UI::FindButton(r, "btn_editPlayers");
    if (team->isRefTeam()) {
      if (players) players->object().SetActive(false);
      if (RectTransform* edit = UI::FindRect(r, "btn_edit")) UI::SetPosX(edit, kEditAloneX);
    } else if (players) {
      players->onClick.AddListener([this, team] {
        // The squad is fetched and sorted at the click; players that compare equal keep the order
        // GetPlayers gave.
        List<Ref<PlayerData>> squad = PlayerData::GetPlayers(*team);
        std::stable_sort(squad.begin(), squad.end(),
                         [](const Ref<PlayerData>& a, const Ref<PlayerData>& b) { return a->CompareToPosAndPrice(*b) < 0; });
        if (NameEditor::current) NameEditor::current->Show(this, team, squad, false);
      });
    }
  }
  gridTeams->FadeEffect();
}

void DatabaseEditor::OnDataChanged(UIMenu*) {
  for (GridControl* grid : {gridOrgs, gridTeams}) {
    if (!grid) continue;
    for (RowControl* row : grid->rows) {
      Ref<DataObj> data = RowRecord<OrgData>(row);
      if (!data) data = RowRecord<TeamData>(row);
      if (!data) continue;
      // The record drops its image and reloads its name before the cells are filled, or they would
      // be set from the old values.
      data->ResetImage();
      data->ReloadName();
      UI::SetValue(row, "logo", data->logo());
      UI::SetValue(row, "name", data->name());
    }
  }
}

void DatabaseEditor::LoadData_Click() {
  if (!dataUrlField) return;
  // Typing starts from an empty field; leaving it empty starts no download, since
  // DataUrlField_OnEndEdit drops an empty address.
  dataUrlField->SetTextWithoutNotify("");
  dataUrlField->ActivateInputField();
}

std::string DatabaseEditor::ApplyNamesFile(const std::vector<std::uint8_t>& bytes) {
  return NamesImport::Import(bytes);
}

void DatabaseEditor::DataUrlField_OnEndEdit(const std::string& text) {
  std::string address = WebLoader::TrimAddress(text);
  if (address.empty()) return;
  WebLoader::Start(*this, address, WebLoader::NamesLimits(), [](HttpResult& result) {
    // A failed request leaves the names as they were and asks for no restart.
    if (!result.ok) return;
    if (std::string error = ApplyNamesFile(result.body); !error.empty()) {
      WebLoader::ShowError(error);
      return;
    }
    // There is just an Ok button, so the answer is ignored and the restart follows.
    DialogBox::Show(kLoadedText, DialogButton::Ok, [](bool) { RestartGame(); });
  });
}

void DatabaseEditor::Apply_Click() {
  DialogBox::Show(kRestartQuestion, DialogButton::OkCancel, [](bool ok) {
    if (ok) RestartGame();
  });
}

void DatabaseEditor::Exit_Click() { Close(); }

void DatabaseEditor::RestartGame() {
  LoadingScreen::Show(kRestartDelay, [] {
    // The career is loaded before LoadMain is called; with no User::info, only LoadMain runs.
    if (User::info) User::LoadGame(User::info);
    MenuHome::LoadMain();
  }, false);
}
