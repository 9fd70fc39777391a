/*
 * Edits the names of competitions, teams and players in one grid, with logos for the first two and
 * squad number and captain for the user's players. A Show overload calls Begin to pick a row
 * template, then adds rows; OnRowAdded wires each row's controls to handlers that write straight
 * into the record. Name changes raise isDataChanged, which Save checks before writing the name
 * database. Ok_Click saves, closes and then tells the menu that opened the editor. The logo
 * address field is shared by the rows, and _selRow remembers which row it serves.
 */
#include "menus/NameEditor.h"

#include <cctype>
#include <charconv>
#include <exception>

#include "app/App.h"
#include "data/NameDB.h"
#include "data/OrgData.h"
#include "data/TeamData.h"
#include "data/TeamProfile.h"
#include "data/players/PlayerData.h"
#include "data/players/PlayerPos.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "menus/WebLoader.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Toggle.h"
#include "ui/GridControl.h"
#include "ui/RowControl.h"
#include "ui/UI.h"

using namespace platform;

NameEditor* NameEditor::current = nullptr;
// Raised by name edits and resets alone; squad numbers, captains and logos do not touch it.
bool NameEditor::isDataChanged = false;

namespace {
std::string Lower(std::string s) {
  // The cast matters: a byte above 127 can be negative as a char, and std::tolower is undefined
  // for such values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
// Cuts at a character boundary of the UTF-8 text.
std::string CutCharacters(const std::string& s, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With a limit of 2,
    // "aéb" counts a at byte 0 and é at byte 1, skips byte 2 and cuts at byte 3, which leaves
    // "aé".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
    if (chars++ == maxChars) return s.substr(0, i);
  }
  return s;
}
// Needs a word that isn't empty, which flush checks. The other letters keep their case.
std::string UpperFirst(const std::string& word) {
  std::string w = word;
  w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
  return w;
}
void ShrinkOnPhone(InputField* field) {
  if (!field || !App::isMobile()) return;
  if (auto* rt = field->object().GetComponent<RectTransform>()) rt->SetSizeDelta(Vector2(0));
}
}  // namespace

void NameEditor::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("logoUrlField", logoUrlField);
  r.Ref("grid", grid);
  std::vector<RowControl*> list;
  r.Refs("rows", list);
  // Stops at the shorter of the two lists, so surplus content rows are ignored and unfilled slots
  // keep their value.
  for (std::size_t i = 0; i < rows.size() && i < list.size(); ++i) rows[i] = list[i];
}

void NameEditor::OnCreate() {
  current = this;
  Initialize();
  Hide();
  Engine::current->KeepAcrossLoads(object());
}

void NameEditor::OnStart() {
  ShrinkOnPhone(logoUrlField);
  if (logoUrlField) {
    logoUrlField->onEndEdit.AddListener([this](const std::string& text) { LogoUrlField_OnEndEdit(text); });
    logoUrlField->object().SetActive(false);
  }
  // These rows are hidden because they serve as templates for the grid's rows, not as entries.
  for (RowControl* row : rows)
    if (row) row->object().SetActive(false);
  // Rows get their texts and listeners through this hook, so it has to be set before a Show
  // overload adds any.
  if (grid) grid->onRowAdded = [this](RowControl* row) { OnRowAdded(row); };
}

void NameEditor::OnDestroy() {
  if (current == this) current = nullptr;
}

void NameEditor::OnShow() {
  isDataChanged = false;
  if (logoUrlField) logoUrlField->object().SetActive(true);
}

void NameEditor::OnClose() {
  if (grid) grid->ClearRows();
  if (logoUrlField) logoUrlField->object().SetActive(false);
  // The row it points to belongs to the grid just cleared. The null also tells a logo load still
  // under way to leave the display alone.
  _selRow = nullptr;
}

// The template index selects the row layout: 0 for competitions and teams, 1 for players, 2 for
// the user's own squad. It must be a valid index into rows. Old rows go before the template
// changes.
void NameEditor::Begin(UIMenu* sender, int templateIndex) {
  Show();
  _menu = sender;
  _selRow = nullptr;
  if (!grid) return;
  grid->ClearRows();
  if (RowControl* t = rows[static_cast<std::size_t>(templateIndex)]) grid->SetRowTemplate(t);
}

void NameEditor::Show(UIMenu* sender, const List<Ref<OrgData>>& orgs) {
  _userMode = false;
  Begin(sender, 0);
  if (!grid) return;
  // Records are wrapped as Ref<DataObj> because RowData asks the row for exactly that type.
  for (const Ref<OrgData>& org : orgs)
    if (org) grid->AddRow2(UIItem(Ref<DataObj>(org)), {});
  for (RowControl* row : grid->rows) UI::SetValue(row, "logo", RowData(row)->logo());
  UI::SetValue(this, "infoText", true);
  SetHeaderText("Edit Competitions (" + std::to_string(orgs.size()) + ")");
  grid->SetHeaderText("COMPETITIONS");
}

void NameEditor::Show(UIMenu* sender, const List<Ref<TeamData>>& teams) {
  _userMode = false;
  Begin(sender, 0);
  if (!grid) return;
  for (const Ref<TeamData>& team : teams)
    if (team) grid->AddRow2(UIItem(Ref<DataObj>(team)), {});
  for (RowControl* row : grid->rows) UI::SetValue(row, "logo", RowData(row)->logo());
  UI::SetValue(this, "infoText", true);
  SetHeaderText("Edit Teams (" + std::to_string(teams.size()) + ")");
  grid->SetHeaderText("TEAMS");
}

void NameEditor::Show(UIMenu* sender, const Ref<TeamData>& team, const List<Ref<PlayerData>>& players, bool userMode) {
  // Set before the rows are added, since OnRowAdded reads it to decide whether to wire the number
  // and captain controls.
  _userMode = userMode;
  _team = team;
  Begin(sender, userMode ? 2 : 1);
  if (!grid) return;
  Ref<TeamProfile> profile = TeamProfile::data;
  for (const Ref<PlayerData>& p : players) {
    if (!p) continue;
    RowControl* row = grid->AddRow2(UIItem(Ref<DataObj>(p)), {});
    if (!row) continue;
    UI::SetValue(row, "pos/text", PlayerPos::ToShortName(p->mainPos));
    UI::SetValue(row, "pos", PlayerPos::GetColor(p->mainPos));
    if (!userMode) UI::SetValue(row, "pos/num", static_cast<int>(p->squadNum));
    // Goalkeepers start with green and others with the team colour, or white without a team. In
    // user mode the matching home kit of the profile, if there is one, replaces either.
    Color body = p->isGoalkeeper() ? Color(0, 1, 0, 1) : (team ? team->color1() : Color::White());
    if (userMode && profile)
      if (Ref<Jersey> kit = profile->GetHomeJersey(p->isGoalkeeper())) body = kit->firstColor();
    p->ApplyPhoto(*row, body);
  }
  UI::SetValue(this, "infoText", false);
  SetHeaderText("Edit Players (" + std::to_string(players.size()) + ")");
  grid->SetHeaderText(userMode ? "POS    NO.                 NAME                                                                                                            CAPTAIN" : "PLAYERS");
}

Ref<DataObj> NameEditor::RowData(const RowControl* row) {
  const Ref<DataObj>* data = row ? row->data.As<Ref<DataObj>>() : nullptr;
  return data ? *data : nullptr;
}

// The listeners capture the Ref, so the record outlives the list it came from while the row is in
// use. The input may be null; the handlers they call check for that.
void NameEditor::OnRowAdded(RowControl* row) {
  Ref<DataObj> data = RowData(row);
  if (!data) return;
  InputField* input = UI::FindInput(row, "nameField");
  ShrinkOnPhone(input);
  UI::SetValue(row, "name/text", data->name());
  if (input) {
    input->SetTextWithoutNotify(data->name());
    input->onValueChanged.AddListener([this, row](const std::string& text) { Name_OnValueChanged(row, text); });
    input->onEndEdit.AddListener([this, input, data](const std::string&) { Name_OnEndEdit(input, *data); });
  }
  if (Button* b = UI::FindButton(row, "btn_resetName"))
    b->onClick.AddListener([this, input, data] { NameReset_Click(input, *data); });
  for (const char* path : {"btn_editName", "name"})
    if (Button* b = UI::FindButton(row, path)) b->onClick.AddListener([this, input] { Input_Click(input); });
  if (data->dataType() == DataType::Player) {
    if (_userMode) OnRowAdded2(row);
  } else {
    OnRowAdded1(row);
  }
}

void NameEditor::OnRowAdded1(RowControl* row) {
  if (Button* b = UI::FindButton(row, "btn_loadLogo"))
    b->onClick.AddListener([this, row] {
      // The address arrives later through the shared field, so the row must be remembered now.
      _selRow = row;
      if (logoUrlField) logoUrlField->SetTextWithoutNotify("");
      Input_Click(logoUrlField);
    });
  if (Button* b = UI::FindButton(row, "btn_resetLogo"))
    b->onClick.AddListener([this, row] {
      _selRow = row;
      if (Ref<DataObj> data = RowData(row)) {
        RemoveLogo(*data);
        UI::SetValue(row, "logo", data->logo());
      }
    });
}

void NameEditor::OnRowAdded2(RowControl* row) {
  auto player = std::dynamic_pointer_cast<PlayerData>(RowData(row));
  if (!player) return;
  InputField* num = UI::FindInput(row, "pos/numField");
  if (num) {
    num->SetTextWithoutNotify(std::to_string(player->squadNum));
    num->onEndEdit.AddListener([this, num, player](const std::string&) { Number_OnEndEdit(num, *player); });
  }
  if (Button* b = UI::FindButton(row, "btn_editNum")) b->onClick.AddListener([this, num] { Input_Click(num); });
  if (Toggle* t = UI::FindToggle(row, "captain")) {
    // Set without notifying, so that filling the row doesn't count as the user choosing a captain.
    t->SetIsOnWithoutNotify(player->captain);
    t->onValueChanged.AddListener([this, row, t, player](bool) { Captain_OnValueChanged(row, t, *player); });
  }
}

// Splits on white space and joins the words with single spaces, each with a capital first: "  red
// star " becomes "Red Star". Text of white space alone gives an empty name, which IsValidName
// rejects.
std::string NameEditor::TextToName(const std::string& text, DataType type) {
  (void)type;  // every kind of record is written the same way
  std::string result, word;
  auto flush = [&] {
    if (word.empty()) return;
    if (!result.empty()) result += ' ';
    result += UpperFirst(word);
    word.clear();
  };
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) flush();
    else word += c;
  }
  flush();
  // The cut can fall just after a word and leave a space at the end, which the loop below removes.
  result = CutCharacters(result, kMaxNameLength);
  while (!result.empty() && result.back() == ' ') result.pop_back();
  return result;
}

// Needs two bytes that are not spaces: "A" fails and "A1" passes.
bool NameEditor::IsValidName(const std::string& name) {
  int count = 0;
  for (char c : name)
    if (c != ' ') ++count;
  return count >= 2;
}

// The whole trimmed text must be a number, so "12a" or an empty field keeps the current number.
// Numbers outside the limits are clamped to the nearer one.
int NameEditor::ParseSquadNum(const std::string& text, int current) {
  std::string t = text;
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.pop_back();
  std::size_t start = 0;
  while (start < t.size() && std::isspace(static_cast<unsigned char>(t[start]))) ++start;
  // std::from_chars does not accept a leading plus, so it is skipped by hand.
  if (start < t.size() && t[start] == '+') ++start;
  long long value = 0;
  const char* b = t.data() + start;
  const char* e = t.data() + t.size();
  auto [end, ec] = std::from_chars(b, e, value);
  if (b == e || end != e) return current;
  // Digits too many for a long long are still a number; they clamp by sign like any other value
  // out of range.
  if (ec == std::errc::result_out_of_range) return b[0] == '-' ? kMinSquadNum : kMaxSquadNum;
  if (ec != std::errc()) return current;
  if (value >= kMaxSquadNum) return kMaxSquadNum;
  if (value <= kMinSquadNum) return kMinSquadNum;
  return static_cast<int>(value);
}

// Previews the typing in the label; the record changes when editing ends.
void NameEditor::Name_OnValueChanged(RowControl* row, const std::string& text) { UI::SetValue(row, "name/text", text); }

void NameEditor::Name_OnEndEdit(InputField* input, DataObj& data) {
  std::string name = TextToName(input ? input->text() : std::string(), data.dataType());
  // A name that is invalid or unchanged leaves the record and the flag alone. The field and label
  // are then rewritten from the record, so rejected text gives way to the old name.
  if (IsValidName(name) && name != data.name()) {
    data.SetName(name);
    isDataChanged = true;
  }
  if (input) input->SetTextWithoutNotify(data.name());
  if (input)
    if (Transform* row = input->transform().parent()) UI::SetValue(row, "name/text", data.name());
}

void NameEditor::NameReset_Click(InputField* input, DataObj& data) {
  data.ResetName();
  // A reset marks the data as changed even if the name was already the default.
  isDataChanged = true;
  if (input) {
    input->SetTextWithoutNotify(data.name());
    if (Transform* row = input->transform().parent()) UI::SetValue(row, "name/text", data.name());
  }
}

void NameEditor::Number_OnEndEdit(InputField* input, PlayerData& player) {
  if (input) player.squadNum = ParseSquadNum(input->text(), player.squadNum);
  // Writes back the number actually stored, so clamped or rejected input is corrected in the
  // field.
  if (input) input->SetTextWithoutNotify(std::to_string(player.squadNum));
}

void NameEditor::Captain_OnValueChanged(RowControl* row, Toggle* toggle, PlayerData& player) {
  // Switching off the other toggles can call this handler again for their rows. Without the guard,
  // that nested call would clear the captain just chosen.
  if (_captainChanging) return;
  _captainChanging = true;
  player.captain = toggle && toggle->isOn();
  // At most one listed player stays captain. Switching the captain off leaves the list with none.
  if (grid)
    for (RowControl* other : grid->rows) {
      if (other == row) continue;
      if (auto p = std::dynamic_pointer_cast<PlayerData>(RowData(other))) p->captain = false;
      if (Toggle* t = UI::FindToggle(other, "captain")) t->SetIsOn(false);
    }
  _captainChanging = false;
}

void NameEditor::Input_Click(InputField* field) {
  if (field) field->ActivateInputField();
}

void NameEditor::LogoUrlField_OnEndEdit(const std::string& text) {
  std::string address = WebLoader::TrimAddress(text);
  if (address.empty() || !_selRow) return;
  RowControl* row = _selRow;
  Ref<DataObj> data = RowData(row);
  if (!data) return;
  LoadLogo(data, address, [this, row, data] {
    // The load may finish after the editor has closed or another row was picked. The row is
    // touched only while it is still the selected one; the captured Ref keeps the record valid
    // either way.
    if (_selRow == row) UI::SetValue(row, "logo", data->logo());
  });
}

// Built from type and id, not from the name, so renaming a record keeps its logo. RemoveLogo
// relies on the same name to find the file.
std::string NameEditor::LogoFileName(const DataObj& data) {
  return Lower(ToString(data.dataType())) + "_" + std::to_string(data.id) + ".png";
}

void NameEditor::LoadLogo(const Ref<DataObj>& data, const std::string& address, std::function<void()> done) {
  if (!data) return;
  WebLoader::Start(*this, address, WebLoader::ImageLimits(), [data, done](HttpResult& result) {
    if (result.ok) {
      std::string error = WebLoader::StoreImage(result.body, FilePath::Logos(), LogoFileName(*data));
      if (error.empty()) data->ResetImage();
      else WebLoader::ShowError(error);
    }
    // Runs after a failed load too, so callers can't take it as a sign of success.
    if (done) done();
  });
}

void NameEditor::RemoveLogo(DataObj& data) {
  std::string file = LogoFileName(data);
  if (Files::Exists(FilePath::Logos() + file)) FileManager::Delete(FilePath::Logos(), file);
  // Reset even if there was no file, so the record stops using an image it already holds.
  data.ResetImage();
}

void NameEditor::Ok_Click() {
  Save();
  Close();
  if (grid) grid->ClearRows();
  // Comes last, so the opening menu redraws with the names already edited. It is told even when
  // the save failed, as the edits remain in memory.
  if (_menu) _menu->OnDataChanged(this);
}

// Usable without an open editor, as MenuTeam::SaveEdits does. Nothing is written unless a name
// changed.
void NameEditor::Save() {
  if (isDataChanged) {
    try {
      NameDB::Save();
      Log::Info(kSaveLog);
    } catch (const std::exception& e) {
      // The names stay in memory and the flag set, so the next save tries again.
      WebLoader::ShowError(std::string("The names could not be saved: ") + e.what());
      return;
    }
  }
  isDataChanged = false;
}
