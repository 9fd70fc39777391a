/*
 * Edits what a squad player wears, item by item, for the kit chosen in the stepper of the player's
 * role. The item buttons are the working copy: OnItemValuesChanged reads icon colour, toggle and
 * style back from them, stores them with SetItem and refreshes the selected row and the model.
 * ViewProfile goes the other way and loads a player's items into the buttons. The selected player,
 * row index and scroll position are statics of PagePlayerStats, so they outlast this page's rows.
 * OnLoad chooses the kits before it fills the rows, because the item lookups need them.
 */
#include "menus/PagePlayerAccessories.h"

#include <cctype>

#include "data/TeamProfile.h"
#include "data/User.h"
#include "data/players/PlayerPos.h"
#include "footballers/ModelPlayer.h"
#include "foundation/color/ColorX.h"
#include "menus/PageJerseys.h"
#include "menus/PagePlayerStats.h"
#include "menus/PlayerPages.h"
#include "platform/Button.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Scrollbar.h"
#include "platform/Sprite.h"
#include "platform/Toggle.h"
#include "ui/ColorPicker.h"
#include "ui/GridControl.h"
#include "ui/ModelRotatorHandler.h"
#include "ui/ModelViewer.h"
#include "ui/RowControl.h"
#include "ui/SetControl.h"
#include "ui/UI.h"

using namespace platform;

PagePlayerAccessories* PagePlayerAccessories::current = nullptr;

namespace {
constexpr AccessoryType kRowItems[] = {AccessoryType::Boots, AccessoryType::Sleeves, AccessoryType::GkGloves,
                                       AccessoryType::Gloves, AccessoryType::Wristband};
std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which a
  // plain char can have outside ASCII.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
bool HasStyles(AccessoryType t) {
  return t == AccessoryType::Sleeves || t == AccessoryType::Gloves || t == AccessoryType::Wristband;
}
void SetShown(Component* c, bool shown) {
  if (c) c->object().SetActive(shown);
}
Ref<Jersey> StepperJersey(const SetControl* control) {
  if (!control || control->valueIndex() < 0) return nullptr;
  const Ref<Jersey>* kit = control->value().As<Ref<Jersey>>();
  return kit ? *kit : nullptr;
}
}  // namespace

void PagePlayerAccessories::Read(const ContentReader& r) {
  UIMenu::Read(r);
  r.Ref("modelViewer", modelViewer);
  r.Ref("colorPicker", colorPicker);
  r.Ref("gridPlayers", gridPlayers);
  r.Ref("kitSet1", kitSet1);
  r.Ref("kitSet2", kitSet2);
  r.Ref("btnCancelColor", btnCancelColor);
  r.Ref("btnGkGloves", btnGkGloves);
  r.Ref("btnGloves", btnGloves);
  r.Refs("itemButtons", itemButtons);
  for (auto [key, list] : {std::pair{"iconSleeves", &iconSleeves}, std::pair{"iconGloves", &iconGloves},
                           std::pair{"iconWristband", &iconWristband}}) {
    std::vector<std::string> paths;
    r.Get(key, paths);
    // Each path adds one entry, since GetItemIcon uses an accessory's kind as the index into its
    // list. The order of the paths in the content therefore decides which icon a kind gets.
    for (const std::string& path : paths) list->push_back(Sprite::LoadContent(path));
  }
}

void PagePlayerAccessories::OnCreate() {
  current = this;
  Initialize();
  Hide();
}

void PagePlayerAccessories::OnDestroy() {
  if (current == this) current = nullptr;
}

SetControl* PagePlayerAccessories::StyleStepper(Button* btn) { return btn ? UI::Find<SetControl>(btn, "style") : nullptr; }

void PagePlayerAccessories::OnStart() {
  if (gridPlayers) gridPlayers->onRowClick = [this](RowControl* row) { OnRowClick(row); };
  if (gridPlayers && gridPlayers->scrollbar)
    gridPlayers->scrollbar->onValueChanged.AddListener([this](float) { OnScroll(); });
  if (colorPicker) colorPicker->onColorChanged = [this](Color c) { OnColorChanged(c); };
  SetShown(btnCancelColor, false);
  for (Button* btn : itemButtons) {
    if (!btn) continue;
    Toggle* active = UI::FindToggle(btn, "active");
    std::string name = btn->object().name();
    // Boots and keeper gloves cannot be switched off here: their toggle is set on and then hidden,
    // so GetButtonActive keeps answering true and an edit stores them as active.
    if (active && (name == "boots" || name == "gkgloves")) {
      active->SetIsOnWithoutNotify(true);
      active->object().SetActive(false);
    } else if (active) {
      active->onValueChanged.AddListener([this, active](bool) { OnItemToggleValueChanged(active); });
    }
    btn->onClick.AddListener([this, btn] { OnItemButtonClick(btn); });
    if (SetControl* style = StyleStepper(btn)) {
      style->onValueChanged = [this, btn](SetControl* s) {
        if (auto icon = s->valueIcon()) UI::SetValue(btn, "icon", icon);
        OnItemValuesChanged(btn);
      };
      style->object().SetActive(false);
    }
  }
}

Ref<Jersey> PagePlayerAccessories::GetJersey(bool isGk) {
  if (PagePlayerAccessories* page = current)
    if (Ref<Jersey> kit = StepperJersey(isGk ? page->kitSet2 : page->kitSet1)) return kit;
  return TeamProfile::data ? TeamProfile::data->GetHomeJersey(isGk) : nullptr;
}

// Boots use kit id 0 whatever the player wears, the other items are kept per kit. With kit 3 in
// the stepper, an outfield player's sleeves are looked up under 3 and the boots under 0. Without a
// kit the others fall back to 0 too.
std::int32_t PagePlayerAccessories::GetKitId(AccessoryType type, const PlayerData& player) {
  if (type == AccessoryType::None || type == AccessoryType::Boots) return 0;
  Ref<Jersey> kit = GetJersey(player.isGoalkeeper());
  return kit ? kit->id : 0;
}

// Finds the item for the current kit or adds an inactive white one, so a call can change the
// player's list. Code that just displays asks PlayerData::GetItem instead, as UpdateButton and
// UpdateRowItem do. SetItem writes its values through the returned Ref.
Ref<PlayerAccessory> PagePlayerAccessories::GetItem(PlayerData& p, AccessoryType type) {
  std::int32_t kitId = GetKitId(type, p);
  if (Ref<PlayerAccessory> item = p.GetItem(type, kitId)) return item;
  auto item = std::make_shared<PlayerAccessory>(type, false, Color::White(), kitId, 0, 0);
  List<Ref<PlayerAccessory>> items = p.accessories;
  items.push_back(item);
  p.SetAccessories(std::move(items));
  return item;
}

void PagePlayerAccessories::SetItem(PlayerData& p, AccessoryType type, bool active, Color color, int kind,
                                    bool hasKinds) {
  Ref<PlayerAccessory> item = GetItem(p, type);
  item->active = active;
  item->SetColor(color.WithAlpha(1));
  // Without styles the stored kind is kept, not reset to the 0 that OnItemValuesChanged passes.
  // MakeValid comes after all the new values are in place.
  if (hasKinds) item->kind = kind;
  item->MakeValid();
  if (type == AccessoryType::Boots) p.SetAccessories(p.accessories);  // the cached boots go
}

void PagePlayerAccessories::LoadKits(SetControl* control, const List<Ref<Jersey>>& jerseys) {
  if (!control) return;
  control->DefineItems(jerseys);
  control->onValueChanged = [this](SetControl* c) { OnKitChanged(c); };
}

void PagePlayerAccessories::OnKitChanged(SetControl* control) {
  Ref<Jersey> kit = StepperJersey(control);
  if (!kit) return;
  PageJerseys::DrawJersey(control, "jersey", kit.get());
  Ref<PlayerData> p = PagePlayerStats::selPlayer;
  // Drawing the stepper's shirt is enough while the rows are not filled yet, or when the kit is
  // not for the selected player's role. Otherwise the rows are redrawn too, as their items depend
  // on the kit.
  if (!p || !gridPlayers || gridPlayers->rows.empty() || kit->isGk() != p->isGoalkeeper()) return;
  UpdateRows();
  ViewProfile(p);
}

void PagePlayerAccessories::OnLoad() {
  const Ref<TeamProfile>& profile = TeamProfile::data;
  if (profile) {
    LoadKits(kitSet1, profile->GetJerseys());
    LoadKits(kitSet2, profile->GetGkJerseys());
    if (kitSet1) kitSet1->SelectItem(UIItem(profile->homeJersey()), true);
    if (kitSet2) kitSet2->SelectItem(UIItem(profile->homeGkJersey()), true);
  }
  _selRow = nullptr;
  LoadPlayers();
  if (gridPlayers) gridPlayers->SelectRow(0);
}

void PagePlayerAccessories::LoadPlayers() {
  PlayerPages::FillSquad(gridPlayers, false, false);
  UpdateRows();
}

void PagePlayerAccessories::UpdateRows() {
  if (gridPlayers)
    for (RowControl* row : gridPlayers->rows) UpdateRow(row);
}

void PagePlayerAccessories::UpdateRow(RowControl* row) {
  Ref<PlayerData> p = PlayerPages::RowPlayer(row);
  if (!p) return;
  for (AccessoryType t : kRowItems) UpdateRowItem(row, *p, t);
}

void PagePlayerAccessories::UpdateRowItem(RowControl* row, const PlayerData& player, AccessoryType itemType) {
  std::int32_t kitId = GetKitId(itemType, player);
  // The child image carries the type's name in lower case. An inactive item is drawn transparent,
  // and the icon is replaced only when the kind has one; otherwise the earlier icon stays.
  std::string child = Lower(ToString(itemType));
  Ref<PlayerAccessory> item;
  bool active = player.GetItem(itemType, kitId, true, item);
  UI::SetValue(row, child, active);
  UI::SetValue(row, child, active && item ? item->GetColor() : Color::Clear());
  if (active && item && HasStyles(itemType))
    if (auto icon = GetItemIcon(itemType, item->kind)) UI::SetValue(row, child, icon);
}

std::shared_ptr<Sprite> PagePlayerAccessories::GetItemIcon(AccessoryType type, int kind) const {
  const std::vector<std::shared_ptr<Sprite>>* list = type == AccessoryType::Sleeves ? &iconSleeves
                                                     : type == AccessoryType::Gloves ? &iconGloves
                                                     : type == AccessoryType::Wristband ? &iconWristband
                                                                                        : nullptr;
  // Types without a list and kinds outside it give null: with three icons, kinds 0 to 2 are found
  // and 3 is not.
  if (!list || kind < 0 || kind >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<std::size_t>(kind)];
}

// A button's object name must equal the type's name in lower case. OnItemValuesChanged turns the
// same name back into a type, so renaming a button in the content cuts it off both ways.
Button* PagePlayerAccessories::GetButton(AccessoryType type) const {
  std::string name = Lower(ToString(type));
  for (Button* b : itemButtons)
    if (b && b->object().name() == name) return b;
  return nullptr;
}

void PagePlayerAccessories::SetButtonStatus(Button* btn, bool selected) {
  PageJerseys::SetButtonStatus(btn, selected);
  // The style stepper shows on the selected button only, and not at all when it has no values to
  // choose from.
  if (SetControl* style = StyleStepper(btn)) style->object().SetActive(selected && !style->values().empty());
}

void PagePlayerAccessories::SetButtonColor(Button* btn, Color color, bool selected) {
  PageJerseys::SetButtonColor(btn, color, selected);
}

// The icon is where the item's colour is kept between edits. Its alpha marks the selection, so it
// is replaced by 1: a red icon dimmed to 0.55 still gives full red.
Color PagePlayerAccessories::GetButtonColor(Button* btn) {
  Image* icon = btn ? UI::FindImage(btn, "icon") : nullptr;
  return icon ? icon->color.WithAlpha(1) : Color::White();
}

bool PagePlayerAccessories::GetButtonActive(Button* btn) {
  Toggle* t = btn ? UI::FindToggle(btn, "active") : nullptr;
  return t && t->isOn();
}

void PagePlayerAccessories::UpdateButton(AccessoryType type, const PlayerData& player) {
  Button* btn = GetButton(type);
  if (!btn) return;
  Ref<PlayerAccessory> item = player.GetItem(type, GetKitId(type, player));
  bool active = item && item->active;
  int kind = item ? item->kind : 0;
  Color color = item ? item->GetColor() : PlayerAccessory::GetDefaultColor(type);
  bool selected = btn == _selBtn;
  SetButtonStatus(btn, selected);
  SetButtonColor(btn, color, selected);
  Toggle* toggle = UI::FindToggle(btn, "active");
  // The hidden toggles of boots and keeper gloves must stay on. If a keeper without a gloves item
  // turned theirs off here, the next colour change would store the gloves as inactive, with no
  // visible toggle to bring them back.
  if (toggle && toggle->object().activeSelf()) toggle->SetIsOnWithoutNotify(active);
  if (SetControl* style = StyleStepper(btn); style && !style->values().empty()) {
    style->SelectItem(UIItem(std::to_string(kind)), false);
    if (auto icon = style->valueIcon()) UI::SetValue(btn, "icon", icon);
  }
}

void PagePlayerAccessories::OnRowClick(RowControl* row) {
  if (!row || row == _selRow) return;
  _selRow = row;
  PagePlayerStats::selRowIndex = row->index;
  PagePlayerStats::selPlayer = PlayerPages::RowPlayer(row);
  SetShown(btnCancelColor, false);
  ViewProfile(PagePlayerStats::selPlayer);
}

void PagePlayerAccessories::ViewProfile(const Ref<PlayerData>& p) {
  if (!p) return;
  bool gk = p->isGoalkeeper();
  if (kitSet1) kitSet1->SetEnabled(!gk);
  if (kitSet2) kitSet2->SetEnabled(gk);
  SetShown(btnGkGloves, gk);
  SetShown(btnGloves, !gk);
  // The glove button of the other role has just been hidden, so a selection on it moves to its
  // counterpart. This comes before the loop because UpdateButton compares each button with
  // _selBtn.
  if (gk && _selBtn == btnGloves) OnItemButtonClick(btnGkGloves);
  else if (!gk && _selBtn == btnGkGloves) OnItemButtonClick(btnGloves);
  for (AccessoryType t : kRowItems) UpdateButton(t, *p);
  if (modelViewer && modelViewer->model()) {
    modelViewer->FadeEffect();
    modelViewer->model()->SetData(User::team, p, GetJersey(gk));
  }
}

void PagePlayerAccessories::OnItemButtonClick(Button* btn) {
  if (!btn) return;
  if (_selBtn && _selBtn != btn) SetButtonStatus(_selBtn, false);
  _selBtn = btn;
  // The colour to go back to is taken at each click, so clicking the selected button again accepts
  // the edits so far, and cancelling no longer undoes them.
  _lastItemColor = GetButtonColor(btn);
  SetShown(btnCancelColor, false);
  SetButtonStatus(btn, true);
}

void PagePlayerAccessories::OnItemToggleValueChanged(Toggle* toggle) {
  if (!toggle) return;
  // The toggle must sit directly under its button; with another object in between, no button is
  // found and the change is not stored.
  Transform* parent = toggle->transform().parent();
  Button* btn = parent ? parent->object().GetComponent<Button>() : nullptr;
  if (!btn) return;
  OnItemValuesChanged(btn);
  if (btn != _selBtn) OnItemButtonClick(btn);
}

void PagePlayerAccessories::OnColorChanged(Color color) {
  if (!_selBtn) return;
  // The colour goes onto the icon first because OnItemValuesChanged reads it back from there; in
  // the other order the old colour would be stored.
  SetButtonColor(_selBtn, color, true);
  OnItemValuesChanged(_selBtn);
  SetShown(btnCancelColor, true);
}

void PagePlayerAccessories::CancelColor_Click() {
  if (!_selBtn) return;
  SetButtonColor(_selBtn, _lastItemColor, true);
  OnItemValuesChanged(_selBtn);
  SetShown(btnCancelColor, false);
}

void PagePlayerAccessories::OnItemValuesChanged(Button* btn) {
  Ref<PlayerData> p = PagePlayerStats::selPlayer;
  if (!btn || !p) return;
  AccessoryType type = PlayerAccessory::NameToType(btn->object().name());
  if (type == AccessoryType::None) return;
  SetControl* style = StyleStepper(btn);
  bool hasKinds = style && !style->values().empty();
  SetItem(*p, type, GetButtonActive(btn), GetButtonColor(btn), hasKinds ? style->valueInt() : 0, hasKinds);
  if (_selRow) UpdateRowItem(_selRow, *p, type);
  if (modelViewer && modelViewer->model()) modelViewer->model()->ApplyAccessories();
}

void PagePlayerAccessories::OnShow() {
  if (colorPicker) colorPicker->isAvtive = true;
  if (header) header->object().SetActive(false);
  if (modelViewer) {
    modelViewer->SetVisibility(true);
    if (modelViewer->rectTransform) UI::SetPosX(modelViewer->rectTransform, kViewerX);
  }
  if (!gridPlayers) return;
  gridPlayers->SetScrollPos(PagePlayerStats::scrollPos);
  int index = PagePlayerStats::selRowIndex;
  RowControl* at = index >= 0 && index < static_cast<int>(gridPlayers->rows.size())
                       ? gridPlayers->rows[static_cast<std::size_t>(index)]
                       : nullptr;
  // OnRowClick ignores the row it already holds, so coming back to the same row needs a direct
  // ViewProfile to show what changed meanwhile. A different index goes through SelectRow, and one
  // outside the rows selects nothing.
  if (_selRow && _selRow == at && PagePlayerStats::selPlayer) ViewProfile(PagePlayerStats::selPlayer);
  else if (at) gridPlayers->SelectRow(at);
}

void PagePlayerAccessories::OnScroll() {
  if (gridPlayers) PagePlayerStats::scrollPos = gridPlayers->GetScrollPos();
}

void PagePlayerAccessories::OnDataChanged(UIMenu*) {
  PlayerPages::ReloadNames(gridPlayers);
  if (PagePlayerStats::selPlayer) ViewProfile(PagePlayerStats::selPlayer);
}

void PagePlayerAccessories::OnClose() {
  if (colorPicker) colorPicker->isAvtive = false;
}

void PagePlayerAccessories::OnExit() {
  if (colorPicker) colorPicker->isAvtive = false;
  if (gridPlayers) gridPlayers->ClearRows();
  // The row is gone after ClearRows. A stale pointer could make OnRowClick take a new row at the
  // same address for the old one and ignore it.
  _selRow = nullptr;
  if (modelViewer) modelViewer->DestroyModel();
}
