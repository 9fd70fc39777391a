/*
 * Lists the team's kits in a grid and turns clicks on rows, colour buttons, switches and steppers
 * into changes to the kit and to the player model wearing it. LoadContent fills the player
 * steppers and the grid, then OnRowClick makes one kit current. The edit handlers fetch that kit
 * through selectedJersey, so they do nothing while no row is selected. A change reaches the kit
 * object first, then the row image and the model. The selected colour slot is kept beside the row,
 * and _lastColor holds what cancelling brings back.
 */
#include "menus/PageJerseys.h"

#include <algorithm>

#include "data/TeamProfile.h"
#include "data/User.h"
#include "foundation/color/ColorX.h"
#include "footballers/ModelPlayer.h"
#include "footballers/PlayerLoader.h"
#include "foundation/FileManager.h"
#include "foundation/FilePath.h"
#include "menus/KitLoader.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "platform/RawImage.h"
#include "platform/SceneObject.h"
#include "platform/Toggle.h"
#include "ui/ColorPicker.h"
#include "ui/DialogBox.h"
#include "ui/GridControl.h"
#include "ui/ModelViewer.h"
#include "ui/RowControl.h"
#include "ui/SetControl.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using namespace platform;

PageJerseys* PageJerseys::current = nullptr;

namespace {
Ref<Jersey> RowJersey(const RowControl* row) {
  const Ref<Jersey>* kit = row ? row->data.As<Ref<Jersey>>() : nullptr;
  return kit ? *kit : nullptr;
}
Ref<PlayerData> StepperPlayer(const SetControl* control) {
  if (!control) return nullptr;
  const Ref<PlayerData>* p = control->value().As<Ref<PlayerData>>();
  return p ? *p : nullptr;
}
void SetShown(Component* c, bool visible) {
  if (c) c->object().SetActive(visible);
}
SetControl* MaskStepper(const RowControl* row) { return row ? UI::Find<SetControl>(row, "mask") : nullptr; }
}  // namespace

void PageJerseys::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("grid", grid);
  r.Ref("setPlayer", setPlayer);
  r.Ref("setGkPlayer", setGkPlayer);
  r.Ref("showLogos", showLogos);
  r.Ref("showFrontNum", showFrontNum);
  r.Ref("modelViewer", modelViewer);
  r.Ref("colorPicker", colorPicker);
  r.Ref("btnCancelColor", btnCancelColor);
  r.Ref("btnLoadJersey", btnLoadJersey);
  r.Ref("btnRemoveJersey", btnRemoveJersey);
  r.Ref("btnNumColor", btnNumColor);
  r.Refs("colorButtons", colorButtons);
}

void PageJerseys::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void PageJerseys::OnDestroy() {
  // Only the page that is still registered clears the pointer, so destroying an old page cannot
  // unregister a newer one that has set current in OnCreate.
  if (current == this) current = nullptr;
}

void PageJerseys::OnStart() {
  if (grid) grid->onRowClick = [this](RowControl* row) { OnRowClick(row); };
  if (colorPicker) colorPicker->onColorChanged = [this](Color c) { OnColorChanged(c); };
  SetShown(btnCancelColor, false);
  SetShown(btnLoadJersey, false);
  SetShown(btnRemoveJersey, false);
  if (showLogos) showLogos->onValueChanged.AddListener([this](bool) { ShowLogos_Changed(); });
  if (showFrontNum) showFrontNum->onValueChanged.AddListener([this](bool) { ShowFrontNum_Changed(); });
  // A button's position in colorButtons doubles as its slot in the kit's maskColors, so the order
  // of the buttons in the content matters. A null entry is skipped but still uses up its index.
  for (std::size_t i = 0; i < colorButtons.size(); ++i) {
    Button* b = colorButtons[i];
    if (!b) continue;
    b->onClick.AddListener([this, i] { OnColorButtonClick(static_cast<int>(i)); });
    SetButtonStatus(b, false);
  }
  OnColorButtonClick(0);
}

Ref<PlayerData> PageJerseys::modelPlayer() const { return StepperPlayer(setPlayer); }
Ref<PlayerData> PageJerseys::modelGkPlayer() const { return StepperPlayer(setGkPlayer); }
Ref<Jersey> PageJerseys::selectedJersey() const { return RowJersey(_selRow); }

// The transparent shirt and band keep the drawn kit from showing around an uploaded image. The
// other branch sets both colours again, so a row can change looks without being rebuilt.
void PageJerseys::DrawJersey(const Component* parent, const std::string& path, Jersey* jersey) {
  if (!jersey) return;
  bool user = jersey->isUserData;
  UI::SetValue(parent, path + "/texture", user);
  if (user) {
    UI::SetValue(parent, path + "/texture", jersey->mainTexture());
    UI::SetValue(parent, path, Color::Clear());
    UI::SetValue(parent, path + "/band", Color::Clear());
  } else {
    UI::SetValue(parent, path, jersey->firstColor());
    UI::SetValue(parent, path + "/band", jersey->secondColor());
  }
}

std::string PageJerseys::Caption(const Jersey& jersey) {
  std::string text = jersey.GetName();
  const Ref<TeamProfile>& p = TeamProfile::data;
  if (!p) return text;
  // Keeper kits are compared with the keeper ids only. Home is tested first, so a kit set as both
  // home and away gets just the home mark.
  std::int32_t home = jersey.isGk() ? p->homeGkJerseyId : p->homeJerseyId;
  std::int32_t away = jersey.isGk() ? p->awayGkJerseyId : p->awayJerseyId;
  if (jersey.id == home) text += kHomeMark;
  else if (jersey.id == away) text += kAwayMark;
  return text;
}

void PageJerseys::OnShow() {
  if (modelViewer) modelViewer->SetVisibility(true);
  LoadContent();
  if (colorPicker) colorPicker->isAvtive = true;
}

void PageJerseys::OnClose() {
  if (colorPicker) colorPicker->isAvtive = false;
  if (modelViewer) modelViewer->SetVisibility(false);
}

void PageJerseys::OnLoad() {
  if (modelViewer) {
    modelViewer->CreateModel("Idle", false, true);
    modelViewer->SetVisibility(isShowing());
  }
  // Forgetting the shown player makes the next OnRowClick go through ShowModel. With the old value
  // it could take the SetJersey branch, and the fresh model would not be given its player.
  _shownPlayer = nullptr;
}

void PageJerseys::OnExit() {
  if (modelViewer) modelViewer->DestroyModel();
  if (colorPicker) colorPicker->isAvtive = false;
  _shownPlayer = nullptr;
}

void PageJerseys::LoadContent() {
  const Ref<TeamProfile>& profile = TeamProfile::data;
  if (!profile) return;
  List<Ref<PlayerData>> outfield, keepers;
  if (User::team)
    for (const Ref<PlayerData>& p : User::team->players)
      if (p) (p->isGoalkeeper() ? keepers : outfield).push_back(p);
  // The steppers must have their players before the grid selects a row, because OnRowClick takes
  // the player for the model from them.
  LoadModelPlayers(setPlayer, outfield);
  LoadModelPlayers(setGkPlayer, keepers);
  SelectModelPlayers();
  // The rows are about to be removed, so the pointer must go. OnRowClick also ignores the row it
  // already holds, which would get in the way of the reselection below.
  _selRow = nullptr;
  if (!grid) return;
  grid->ClearRows();
  grid->SetHeaderText("KITS");
  AddJerseys(profile->GetJerseys());
  AddJerseys(profile->GetGkJerseys());
  // The remembered index survives the rebuild and is clamped to the new rows: index 5 with four
  // rows selects row 3. Without rows the upper bound would be -1, below the lower one, which
  // std::clamp does not allow.
  if (!grid->rows.empty()) grid->SelectRow(std::clamp(_selRowIndex, 0, static_cast<int>(grid->rows.size()) - 1));
}

void PageJerseys::LoadModelPlayers(SetControl* control, const List<Ref<PlayerData>>& players) {
  if (!control) return;
  control->DefineItems(players);
  control->onValueChanged = [this](SetControl* c) { OnModelPlayerChanged(c); };
}

// Selects in each stepper the player whose id the profile remembers. If that player is not in the
// list, a random one is taken and its id is written back through the reference, so later loads
// find the same player. An empty list leaves the id alone.
void PageJerseys::SelectModelPlayers() {
  const Ref<TeamProfile>& profile = TeamProfile::data;
  if (!profile) return;
  for (bool gk : {false, true}) {
    SetControl* control = gk ? setGkPlayer : setPlayer;
    if (!control) continue;
    std::int32_t& id = gk ? profile->gkModelId : profile->modelId;
    const auto& values = control->values();
    int index = -1;
    for (std::size_t i = 0; i < values.size(); ++i)
      if (auto* p = values[i].As<Ref<PlayerData>>(); p && *p && (*p)->id == id) index = static_cast<int>(i);
    if (index < 0 && !values.empty()) {
      index = Random::Range(0, static_cast<int>(values.size()));
      // The result of As is used unchecked, which relies on LoadContent putting only non-null
      // players into the lists.
      id = (*values[static_cast<std::size_t>(index)].As<Ref<PlayerData>>())->id;
    }
    if (index >= 0) control->SetSelectedIndex(index, false);
    UpdateSetControl(control);
  }
}

void PageJerseys::UpdateSetControl(SetControl* control) {
  if (Ref<PlayerData> p = StepperPlayer(control)) {
    UI::SetValue(control, "value", p->shortName());  // the stepper cannot name a record itself
  }
}

void PageJerseys::AddJerseys(const List<Ref<Jersey>>& jerseys) {
  for (const Ref<Jersey>& kit : jerseys) {
    if (!kit || !grid) continue;
    RowControl* row = grid->AddRow2(UIItem(kit), {});
    if (!row) continue;
    UI::SetValue(row, "text", Caption(*kit));
    SetControl* mask = MaskStepper(row);
    if (mask && !kit->isUserData && PlayerLoader::current) {
      const auto& masks = kit->isGk() ? PlayerLoader::current->gkJerseys : PlayerLoader::current->jerseys;
      std::vector<std::string> names;
      // A position in names, not in masks, since null masks are left out of the stepper. With
      // masks A, null, B and a kit using B, names holds just A when B is reached, so at becomes 1.
      // It stays -1 when no mask matches, and nothing is preselected.
      int at = -1;
      for (const auto& m : masks) {
        if (m && m->name == kit->maskName) at = static_cast<int>(names.size());
        if (m) names.push_back(m->name);
      }
      mask->DefineItems(names);
      if (at >= 0) mask->SetSelectedIndex(at, false);
      // Attached after the preselection, so filling the stepper does not run it. The lambda holds
      // its own Ref to the kit. The model wears the selected row's kit, so a change in another row
      // redraws just that row's image.
      mask->onValueChanged = [this, row, kit](SetControl* c) {
        if (PlayerLoader::current) kit->SetMask(PlayerLoader::current->GetJerseyMask(c->valueText()));
        DrawJersey(row, "jersey", kit.get());
        if (row == _selRow && modelViewer && modelViewer->model()) modelViewer->model()->ApplyJerseyColors();
      };
    }
    DrawJersey(row, "jersey", kit.get());
    SetShown(mask, false);
  }
}

void PageJerseys::OnRowClick(RowControl* row) {
  if (!row || row == _selRow) return;
  Ref<Jersey> kit = RowJersey(row);
  if (!kit) return;
  SetShown(MaskStepper(_selRow), false);
  _selRow = row;
  _selRowIndex = row->index;
  UpdateColorButtons(*kit);
  // Set without notifying, since the listeners would otherwise write the value back to the kit and
  // redraw the model.
  if (showLogos) showLogos->SetIsOnWithoutNotify(kit->showLogos);
  if (showFrontNum) showFrontNum->SetIsOnWithoutNotify(kit->showFrontNum);
  SetShown(btnNumColor, true);
  SetShown(btnLoadJersey, true);
  SetShown(btnCancelColor, false);
  SetShown(btnRemoveJersey, kit->isUserData);
  SetShown(setPlayer, !kit->isGk());
  SetShown(setGkPlayer, kit->isGk());
  SetShown(MaskStepper(row), !kit->isUserData);
  for (Button* b : colorButtons)
    if (b && b != btnNumColor) SetShown(b, !kit->isUserData);
  _lastColor = SlotColor(*kit);
  Ref<PlayerData> model = kit->isGk() ? modelGkPlayer() : modelPlayer();
  // A different player needs the full SetData, while for the same one changing the shirt is
  // enough. Going from one outfield kit to another keeps the player; a keeper kit brings in the
  // one from setGkPlayer.
  if (model && model != _shownPlayer) {
    UpdateSetControl(kit->isGk() ? setGkPlayer : setPlayer);
    ShowModel(model, kit);
  } else if (modelViewer && modelViewer->model()) {
    modelViewer->model()->SetJersey(kit);
  }
}

void PageJerseys::ShowModel(const Ref<PlayerData>& player, const Ref<Jersey>& jersey) {
  _shownPlayer = player;
  if (!modelViewer || !modelViewer->model()) return;
  modelViewer->FadeEffect();
  modelViewer->model()->SetData(User::team, player, jersey);
}

void PageJerseys::OnModelPlayerChanged(SetControl* control) {
  Ref<PlayerData> p = StepperPlayer(control);
  const Ref<TeamProfile>& profile = TeamProfile::data;
  if (!p || !profile) return;
  (p->isGoalkeeper() ? profile->gkModelId : profile->modelId) = p->id;
  UpdateSetControl(control);
  ShowModel(p, selectedJersey());
}

bool PageJerseys::NumColorSelected() const { return _selBtn && _selBtn == btnNumColor; }

// An index beyond the mask's colours reads as white, and SetSlotColor drops a write to it: with
// two mask colours, slot 2 is white and stays unstored. The cast relies on OnColorButtonClick
// rejecting negative indexes.
Color PageJerseys::SlotColor(Jersey& jersey) const {
  if (NumColorSelected()) return jersey.numColor.color();
  std::size_t i = static_cast<std::size_t>(_btnIndex);
  return i < jersey.maskColors.size() ? jersey.maskColors[i].color() : Color::White();
}

void PageJerseys::SetSlotColor(Jersey& jersey, Color color) {
  if (NumColorSelected()) {
    jersey.numColor = ColorX(color);
    return;
  }
  std::size_t i = static_cast<std::size_t>(_btnIndex);
  if (i < jersey.maskColors.size()) jersey.maskColors[i] = ColorX(color);
}

void PageJerseys::UpdateColorButtons(Jersey& jersey) {
  for (std::size_t i = 0; i < colorButtons.size(); ++i) {
    Button* b = colorButtons[i];
    if (!b) continue;
    Color c = b == btnNumColor ? jersey.numColor.color()
              : i < jersey.maskColors.size() ? jersey.maskColors[i].color()
                                             : Color::White();
    SetButtonColor(b, c, false);
  }
  if (_selBtn)
    if (Image* icon = UI::FindImage(_selBtn, "icon")) UI::SetAlpha(icon, kIconSelectedAlpha);
}

void PageJerseys::OnColorButtonClick(int index) {
  if (index < 0 || index >= static_cast<int>(colorButtons.size())) return;
  SetButtonStatus(_selBtn, false);
  _selBtn = colorButtons[static_cast<std::size_t>(index)];
  _btnIndex = index;
  SetButtonStatus(_selBtn, true);
  SetShown(btnCancelColor, false);
  // The colour is taken when a slot or row is selected, not on each change, so cancelling after
  // trying red and then blue returns to the colour from before red.
  if (Ref<Jersey> kit = selectedJersey()) _lastColor = SlotColor(*kit);
}

void PageJerseys::RedrawSelected() {
  Ref<Jersey> kit = selectedJersey();
  if (!kit) return;
  DrawJersey(_selRow, "jersey", kit.get());
  if (modelViewer && modelViewer->model()) modelViewer->model()->ApplyJerseyColors();
}

void PageJerseys::OnColorChanged(Color color) {
  Ref<Jersey> kit = selectedJersey();
  // OnRowClick hides the mask colour buttons for an uploaded kit but leaves _selBtn as it was.
  // Colours picked while that button is hidden must not end up in the kit.
  if (!kit || !_selBtn || !_selBtn->object().activeSelf()) return;
  SetSlotColor(*kit, color);
  SetButtonColor(_selBtn, color, true);
  SetShown(btnCancelColor, true);
  RedrawSelected();
}

void PageJerseys::CancelColor_Click() {
  Ref<Jersey> kit = selectedJersey();
  if (!kit) return;
  SetButtonColor(_selBtn, _lastColor, true);
  SetSlotColor(*kit, _lastColor);
  RedrawSelected();
  SetShown(btnCancelColor, false);
}

void PageJerseys::ShowLogos_Changed() {
  Ref<Jersey> kit = selectedJersey();
  if (!kit || !showLogos) return;
  kit->showLogos = showLogos->isOn();
  if (modelViewer && modelViewer->model()) modelViewer->model()->ApplyJerseyLogos();
}

void PageJerseys::ShowFrontNum_Changed() {
  Ref<Jersey> kit = selectedJersey();
  if (!kit || !showFrontNum) return;
  kit->showFrontNum = showFrontNum->isOn();
  if (modelViewer && modelViewer->model()) modelViewer->model()->ApplyJerseyNumbers();
}

void PageJerseys::LoadJersey_Click() {
  if (KitLoader::current)
    if (Ref<Jersey> kit = selectedJersey()) KitLoader::current->Show(kit);
}

void PageJerseys::RemoveUserImage(Jersey& jersey) {
  FileManager::Delete(FilePath::Kits(), jersey.GetFileName());
  jersey.ResetTextures();
  jersey.Initialize();
}

void PageJerseys::RemoveJersey_Click() {
  Ref<Jersey> kit = selectedJersey();
  if (!kit) return;
  // The lambda holds the kit itself, so the answer applies to the kit the question was about,
  // whatever row is selected by then.
  DialogBox::Show(kDeleteQuestion, DialogButton::YesNo, [this, kit](bool yes) {
    if (!yes) return;
    RemoveUserImage(*kit);
    LoadContent();
  });
}

void PageJerseys::FocusJersey(const Ref<Jersey>& jersey) {
  // The tab comes first because opening this page runs OnShow, which builds the rows; before that
  // the grid may not hold the kit.
  if (auto* tabs = dynamic_cast<TabMenu*>(parentMenu)) tabs->ShowMenu(1);
  if (grid && jersey) grid->SelectRow(UIItem(jersey));
}

void PageJerseys::SetButtonStatus(Button* btn, bool selected) {
  if (!btn) return;
  UI::SetValue(btn, "circle", selected);
  if (Image* img = btn->object().GetComponent<Image>()) UI::SetAlpha(img, selected ? kSelectedAlpha : kUnselectedAlpha);
  if (Image* icon = UI::FindImage(btn, "icon")) UI::SetAlpha(icon, selected ? kIconSelectedAlpha : kIconUnselectedAlpha);
  UI::SetValue(btn, "text", ColorX::ToColor(selected ? kTextColor : kDimTextColor));
}

void PageJerseys::SetButtonColor(Button* btn, Color color, bool selected) {
  if (!btn) return;
  // The icon's alpha shows the selection, so the alpha of the passed colour is ignored:
  // half-transparent red is drawn with alpha 1 on a selected button and 0.55 on another.
  UI::SetValue(btn, "icon", Color(color.r, color.g, color.b, selected ? kIconSelectedAlpha : kIconUnselectedAlpha));
}
