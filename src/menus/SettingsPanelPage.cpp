// The settings panel's pages and its touch-control layout editor.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "app/App.h"
#include "data/GameSettings.h"
#include "match/Game.h"
#include "match/stadium/CrowdSystem.h"
#include "menus/ScreenReport.h"
#include "menus/SettingsPanel.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/Toggle.h"
#include "platform/Button.h"
#include "ui/DialogBox.h"
#include "ui/DraggableObj.h"
#include "ui/SetControl.h"
#include "ui/TabMenu.h"
#include "ui/UI.h"

using namespace platform;

namespace {
// The ball camera's index in the cameraType stepper; OnCameraTypeChanged compares with it to
// choose the height range.
constexpr int kBallCam = 0;
constexpr float kPercent = 100;
constexpr Vector2 kSwitchesStart{0, 100};

// A plain cast, which relies on each stepper listing its items in the order of the enum's values.
// Changing one order means changing the other.
template <class E>
E AsEnum(int index) {
  return static_cast<E>(index);
}
void ReadSetting(const ContentReader& r, const char* key, SetControl*& out) { r.Ref(key, out); }
}  // namespace

std::string SettingsPanel::SliderText(float value, const std::string& symbol, float multiplier, int digits) {
  char buffer[64];
  // The precision comes from digits, raised to 0 if negative, since printf would treat a negative
  // one as not given and print six decimals. The value is rounded, not cut: 0.256 with multiplier
  // 100 and no digits gives 26.
  std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, digits), static_cast<double>(value * multiplier));
  return buffer + symbol;
}

void SettingsPanel::UpdateSliderValue(Slider* slider, const std::string& symbol, float multiplier, int digits) {
  if (slider) UI::SetValue(slider, "value", SliderText(slider->value(), symbol, multiplier, digits));
}

void SettingsPanel::OnStart() {
  // With an empty palette the two HUD steppers keep their own items and get no handler.
  if (!hudColors.empty()) {
    std::vector<int> ids;
    // The items are the palette's indices, so a stepper's index is at the same time the colour id
    // kept in the settings.
    for (std::size_t i = 0; i < hudColors.size(); ++i) ids.push_back(static_cast<int>(i));
    for (SetControl* s : {userHUD, rivalHUD})
      if (s) {
        s->DefineItems(ids);
        s->onValueChanged = [this](SetControl* c) { OnHUDValueChanged(c); };
      }
  }
  if (joyObj) joyObj->onDrag = [this](DraggableObj* c) { Joy_OnDrag(c); };
  if (BtnsObj) BtnsObj->onDrag = [this](DraggableObj* c) { Btns_OnDrag(c); };
  if (cameraType) cameraType->onValueChanged = [this](SetControl* c) { OnCameraTypeChanged(c); };
  if (curveShot) curveShot->onValueChanged = [this](SetControl* c) { OnCurveShotChanged(c); };
  if (controlButtons) controlButtons->onValueChanged = [this](SetControl* c) { OnButtonsChanged(c); };
  if (cameraHeight) cameraHeight->onValueChanged.AddListener([this](float) { CameraHeight_Changed(); });
  if (soundVolume) soundVolume->onValueChanged.AddListener([this](float) { SoundVolume_Changed(); });
  if (effectSoundVolume) effectSoundVolume->onValueChanged.AddListener([this](float) { EffectSoundVolume_Changed(); });
  for (DraggableObj* c : controlObjs) {
    if (!c) continue;
    c->onUp = [this](DraggableObj* d) { Control_OnUp(d); };
    c->onDown = [this](DraggableObj* d) { Control_OnDown(d); };
    c->onDrop = [this](DraggableObj* d) { Control_OnDrop(d); };
  }
  // The layout editor is hidden in two steps: OnShow makes its object active together with the
  // panel, but it appears only when ShowControls_Click enables the canvas.
  if (pnlControls) {
    pnlControls->SetEnabled(false);
    pnlControls->object().SetActive(false);
  }
}

void SettingsPanel::OnShow() {
  if (tabMenu) tabMenu->Show(this, 0);
  if (cameraType) cameraType->ResetSelection();
  if (pnlControls) pnlControls->object().SetActive(true);
  UpdateUIValues();
  if (ScreenReport::active()) StartRoutine(DoReport());
}

Routine SettingsPanel::DoReport() {
  co_await WaitRealSeconds{0.5};
  // The panel may have been closed during the wait, so this is checked after it and not before.
  if (!isShowing() || !GameSettings::data) co_return;
  ScreenReport::Say("settings difficulty " + ToString(GameSettings::data->difficulty));
  ScreenReport::Ready("settings", {{"difficulty_next", difficulty ? UI::FindButton(difficulty, "btn_next") : nullptr},
                                   {"ok", UI::FindButton(this, "window/btn_ok")},
                                   {"cancel", UI::FindButton(this, "window/btn_cancel")}});
}

void SettingsPanel::OnClose() {
  if (tabMenu) tabMenu->CloseAll();
  if (pnlControls) pnlControls->object().SetActive(false);
}

void SettingsPanel::SetIndex(SetControl* stepper, int index) {
  if (stepper) stepper->SetSelectedIndex(index, true);
}

// A negative index means that nothing is selected. The callers pass the record's present value as
// fallback, so a missing or unselected stepper leaves its setting unchanged.
int SettingsPanel::Index(const SetControl* stepper, int fallback) {
  return stepper && stepper->valueIndex() >= 0 ? stepper->valueIndex() : fallback;
}

// For steppers whose items are the numbers themselves: with items 5, 10 and 15, number 10 selects
// index 1. A number that is not among the items leaves the selection as it is.
void SettingsPanel::SelectNumber(SetControl* stepper, int number) {
  if (!stepper) return;
  const auto& values = stepper->values();
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i].ToString() == std::to_string(number)) {
      stepper->SetSelectedIndex(static_cast<int>(i), true);
      return;
    }
}

void SettingsPanel::UpdateUIValues() {
  GameSettings* s = GameSettings::data.get();
  if (!s) return;
  // A working copy, so that moving the height slider does not touch the record until
  // UpdateDataValues. It is filled before the camera type is set, because that stepper's handler
  // reads it.
  _cameraHeights.assign(s->cameraHeights.begin(), s->cameraHeights.end());
  if (_cameraHeights.empty()) _cameraHeights = GameSettings::GetDefaultCamParams();
  SetIndex(matchTime, s->matchTime);
  SetIndex(difficulty, static_cast<int>(s->difficulty));
  SetIndex(controlMode, static_cast<int>(s->controlMode));
  SetIndex(viewMode, static_cast<int>(s->viewMode));
  SetIndex(joystickMode, static_cast<int>(s->joystickMode));
  SetIndex(cameraType, static_cast<int>(s->cameraType));
  SetIndex(weather, static_cast<int>(s->weather));
  SetIndex(replayMode, static_cast<int>(s->replayMode));
  SetIndex(curveShot, s->curveShotMode);
  SetIndex(userHUD, s->userHUDColorId);
  SetIndex(rivalHUD, s->rivalHUDColorId);
  for (auto [toggle, on] : {std::pair{showRadar, s->showRadar}, std::pair{showPlayerName, s->showPlayerName},
                            std::pair{showPlayerCircle, s->showPlayerCircle}, std::pair{soundActive, s->soundActive}})
    if (toggle) toggle->SetIsOn(on);
  if (soundVolume) soundVolume->SetValue(s->soundVolume);
  if (effectSoundVolume) effectSoundVolume->SetValue(s->effectSoundVolume);
  SetIndex(textureQuality, s->textureQuality);
  SetIndex(antiAliasing, s->antiAliasing);
  SetIndex(grassQuality, s->grassQuality);
  SetIndex(realtimeShadow, s->realtimeShadow);
  SetIndex(objectDetail, s->objectDetail);
  if (showFps) showFps->SetIsOn(s->showFps);
  SelectNumber(shootoutCount, s->shootoutCount);
  SelectNumber(attackCount, s->attackCount);
  SelectNumber(fpsLimit, s->fpsLimit);
  // During a match the weather can no longer be changed. The match time is locked only where
  // App::isKVZ() holds, and the shootout and attack counts only where App::isQDN() does.
  bool playing = Game::isActive();
  if (weather) weather->ButtonsActive(!playing);
  if (matchTime) matchTime->ButtonsActive(!(playing && App::isKVZ()));
  for (SetControl* c : {shootoutCount, attackCount})
    if (c) c->ButtonsActive(!(playing && App::isQDN()));
  ApplyControls(s->controls);
}

// The way back from UpdateUIValues: a setting shown on the page has to appear in both. A control
// that is missing keeps the record's value.
void SettingsPanel::UpdateDataValues() {
  GameSettings* s = GameSettings::data.get();
  if (!s) return;
  s->cameraHeights.assign(_cameraHeights.begin(), _cameraHeights.end());
  s->matchTime = Index(matchTime, s->matchTime);
  s->difficulty = AsEnum<Difficulty>(Index(difficulty, static_cast<int>(s->difficulty)));
  s->controlMode = AsEnum<ControlMode>(Index(controlMode, static_cast<int>(s->controlMode)));
  s->viewMode = AsEnum<ViewMode>(Index(viewMode, static_cast<int>(s->viewMode)));
  s->joystickMode = AsEnum<JoystickMode>(Index(joystickMode, static_cast<int>(s->joystickMode)));
  s->cameraType = AsEnum<CameraType>(Index(cameraType, static_cast<int>(s->cameraType)));
  s->weather = AsEnum<Weather>(Index(weather, static_cast<int>(s->weather)));
  s->replayMode = AsEnum<ReplayMode>(Index(replayMode, static_cast<int>(s->replayMode)));
  s->curveShotMode = Index(curveShot, s->curveShotMode);
  s->userHUDColorId = Index(userHUD, s->userHUDColorId);
  s->rivalHUDColorId = Index(rivalHUD, s->rivalHUDColorId);
  s->textureQuality = Index(textureQuality, s->textureQuality);
  s->antiAliasing = Index(antiAliasing, s->antiAliasing);
  s->realtimeShadow = Index(realtimeShadow, s->realtimeShadow);
  s->objectDetail = Index(objectDetail, s->objectDetail);
  s->grassQuality = Index(grassQuality, s->grassQuality);
  if (showRadar) s->showRadar = showRadar->isOn();
  if (showPlayerName) s->showPlayerName = showPlayerName->isOn();
  if (showPlayerCircle) s->showPlayerCircle = showPlayerCircle->isOn();
  if (showFps) s->showFps = showFps->isOn();
  if (soundActive) s->soundActive = soundActive->isOn();
  if (soundVolume) s->soundVolume = soundVolume->value();
  if (effectSoundVolume) s->effectSoundVolume = effectSoundVolume->value();
  // These three store the chosen item's number, not its index, so they are read with valueInt, and
  // only when something is selected.
  if (fpsLimit && fpsLimit->valueIndex() >= 0) s->fpsLimit = fpsLimit->valueInt();
  if (shootoutCount && shootoutCount->valueIndex() >= 0) s->shootoutCount = shootoutCount->valueInt();
  if (attackCount && attackCount->valueIndex() >= 0) s->attackCount = attackCount->valueInt();
  // The whole list is replaced by the controls' present places in the layout editor.
  s->controls = GetControls();
}

// "joystick" and "buttons" place the two blocks; any other name is matched with the id of a single
// control. A name that fits none is ignored, and a control that is not in the list stays where it
// is.
void SettingsPanel::ApplyControls(const List<ControlObj>& controls) {
  for (const ControlObj& c : controls) {
    if (c.name == "joystick") {
      if (joyObj) joyObj->SetPosition(c.position());
    } else if (c.name == "buttons") {
      if (BtnsObj) BtnsObj->SetPosition(c.position());
    } else {
      for (DraggableObj* obj : controlObjs)
        if (obj && obj->id == c.name) {
          obj->SetPosition(c.position());
          // The start position has to move along, since Control_OnDrop sends a control back there
          // when it hits no other.
          obj->dragStartPosition = c.position();
          break;
        }
    }
  }
}

List<ControlObj> SettingsPanel::GetControls() const {
  List<ControlObj> list;
  // The ids of the two blocks have to be "joystick" and "buttons", the names ApplyControls looks
  // for, or their saved places would not be found again.
  if (joyObj) list.emplace_back(joyObj->id, joyObj->position());
  if (BtnsObj) list.emplace_back(BtnsObj->id, BtnsObj->position());
  for (const DraggableObj* c : controlObjs)
    if (c) list.emplace_back(c->id, c->position());
  return list;
}

void SettingsPanel::OnCameraTypeChanged(SetControl* stepper) {
  if (!isShowing() || !stepper || !cameraHeight) return;
  // New limits can push the slider's value and so call CameraHeight_Changed. Without the lock,
  // going from the ball camera at 20 to one whose range starts at 24 would store 24 over that
  // camera's own height, say 35.
  _camHeightLocked = true;
  bool ball = stepper->valueIndex() == kBallCam;
  cameraHeight->SetMinValue(ball ? kBallCamMin : kOtherCamMin);
  cameraHeight->SetMaxValue(ball ? kBallCamMax : kOtherCamMax);
  _camHeightLocked = false;
  // No selection, a negative index, counts as the first camera; an index beyond the list leaves
  // the slider's value alone.
  std::size_t i = static_cast<std::size_t>(std::max(0, stepper->valueIndex()));
  if (i < _cameraHeights.size()) cameraHeight->SetValue(_cameraHeights[i]);
}

void SettingsPanel::CameraHeight_Changed() {
  if (!isShowing() || !cameraHeight) return;
  UpdateSliderValue(cameraHeight, " m", 1, 0);
  // While the limits are being changed only the label is renewed; the height is not stored.
  if (_camHeightLocked || !cameraType) return;
  std::size_t i = static_cast<std::size_t>(std::max(0, cameraType->valueIndex()));
  if (i < _cameraHeights.size()) _cameraHeights[i] = cameraHeight->value();
}

void SettingsPanel::SoundVolume_Changed() { UpdateSliderValue(soundVolume, " %", kPercent, 0); }
void SettingsPanel::EffectSoundVolume_Changed() { UpdateSliderValue(effectSoundVolume, " %", kPercent, 0); }

void SettingsPanel::OnHUDValueChanged(SetControl* stepper) {
  if (!stepper) return;
  int i = stepper->valueIndex();
  // An index outside the palette leaves the icon as it was.
  if (i < 0 || i >= static_cast<int>(hudColors.size())) return;
  const HUDColorInfo& info = hudColors[static_cast<std::size_t>(i)];
  UI::SetValue(stepper, "icon", info.iconColor);
  if (Image* icon = UI::FindImage(stepper, "icon")) UI::SetOutline(icon, 1, info.iconOutlineColor);
}

void SettingsPanel::Ok_Click() {
  // The record has to be filled first, because Apply, Save and ApplyToGame all work from it.
  UpdateDataValues();
  GameSettings::Apply();
  try {
    GameSettings::Save();
  } catch (const std::exception& e) {
    // The choices stay in use for this run; the file keeps the settings it had.
    Log::Error(std::string("settings not saved: ") + e.what());
    DialogBox::Show(std::string("The settings could not be saved!\n") + e.what(), DialogButton::Ok, nullptr);
  }
  // The panel closes whether or not the save succeeded.
  Close();
  if (GameSettings::data) ScreenReport::Say("settings saved difficulty " + ToString(GameSettings::data->difficulty));
  // During a match all its components get the new settings; outside one only the crowd does, if
  // there is one.
  if (Game::isActive()) ApplyToGame();
  else if (CrowdSystem* crowd = Game::crowd.get(); crowd && GameSettings::data) crowd->ApplyGameSettings(*GameSettings::data);
}

// Nothing has to be undone: the edits live in the controls and in _cameraHeights, and the next
// OnShow fills both from the record again.
void SettingsPanel::Cancel_Click() { Close(); }

void SettingsPanel::ShowControls_Click() {
  // A lock left over from a drag would keep CloseControls_Click from working.
  DraggableObj::isLocked = false;
  if (!pnlControls) return;
  pnlControls->SetEnabled(true);
  if (Transform* switches = UI::FindChild(pnlControls, "switches"))
    if (auto* rt = switches->object().GetComponent<RectTransform>()) UI::Motion(rt, kSwitchesStart, Vector2(0), kSwitchesSpeed);
}

void SettingsPanel::CloseControls_Click() {
  // Ignored while the lock is set, which is while a control is held or a swapped one is still
  // sliding.
  if (!DraggableObj::isLocked && pnlControls) pnlControls->SetEnabled(false);
}

void SettingsPanel::ResetControls_Click() {
  DraggableObj::isLocked = false;
  // Only moves the controls on screen; the record takes the default places over when OK is
  // clicked.
  ApplyControls(GameSettings::GetDefaultControls());
}

void SettingsPanel::OnButtonsChanged(SetControl* stepper) {
  if (!pnlControls || !stepper) return;
  // Index 0 shows the offensive buttons and 1 the defensive ones; any other index hides both.
  int i = stepper->valueIndex();
  if (Canvas* c = UI::Find<Canvas>(pnlControls, "buttons/offensive")) c->SetEnabled(i == 0);
  if (Canvas* c = UI::Find<Canvas>(pnlControls, "buttons/defensive")) c->SetEnabled(i == 1);
}

void SettingsPanel::OnCurveShotChanged(SetControl* stepper) {
  // Goes back to the first button set, then sets the "right" part of the "shoot" control, which is
  // true for index 1 only.
  if (controlButtons) controlButtons->SetSelectedIndex(0, true);
  for (DraggableObj* c : controlObjs)
    if (c && c->object().name() == "shoot") UI::SetValue(c, "right", stepper && stepper->valueIndex() == 1);
}

void SettingsPanel::Joy_OnDrag(DraggableObj* control) {
  if (!control) return;
  Vector2 p = control->position();
  // Each drag step puts the position back into the square of kJoyLimit around zero: (200, -40)
  // becomes (150, -40).
  control->SetPosition(Vector2(std::clamp(p.x, -kJoyLimit, kJoyLimit), std::clamp(p.y, -kJoyLimit, kJoyLimit)));
}

void SettingsPanel::Btns_OnDrag(DraggableObj* control) {
  if (!control) return;
  Vector2 p = control->position();
  // The button block has a range of its own, left of and above zero: (30, 170) becomes (0, 150).
  control->SetPosition(Vector2(std::clamp(p.x, kBtnsMinX, kBtnsMaxX), std::clamp(p.y, kBtnsMinY, kBtnsMaxY)));
}

// The lock is one static flag shared by all draggable controls, so holding one affects the others
// too.
void SettingsPanel::Control_OnDown(DraggableObj*) { DraggableObj::isLocked = true; }

void SettingsPanel::Control_OnUp(DraggableObj* control) {
  // Only a control that was itself held down lifts the lock.
  if (control && control->isDown) DraggableObj::isLocked = false;
}

DraggableObj* SettingsPanel::SwapTarget(const DraggableObj* dropped) const {
  if (!dropped) return nullptr;
  for (DraggableObj* c : controlObjs) {
    // A control whose canvas is not active and enabled is passed over, so one that is not on
    // screen cannot be hit.
    if (!c || c == dropped || !c->canvas || !c->canvas->isActiveAndEnabled()) continue;
    float halfWidth = c->rectTransform ? c->rectTransform->rect().width * 0.5f : 0;
    Vector2 d = c->position() - dropped->position();
    // The distance between the two positions has to be less than half the target's width. For a
    // width of 80, an offset of (24, 30) is about 38.4 and swaps, while (24, 32) is exactly 40 and
    // does not. Without a rectTransform the half width is 0, so that control is never hit. The
    // first match in list order wins.
    if (std::sqrt(d.x * d.x + d.y * d.y) < halfWidth) return c;
  }
  return nullptr;
}

void SettingsPanel::Control_OnDrop(DraggableObj* control) {
  if (!control) return;
  DraggableObj* target = SwapTarget(control);
  if (!target) {
    // Dropped on no other control, it returns to where its drag began.
    control->SetPosition(control->dragStartPosition);
    return;
  }
  target->Foreground();
  // Kept before the start position is overwritten, because the target goes there. If A starts at
  // (0, 0) and is dropped on B at (60, 0), A takes (60, 0) as place and start, and B gets (0, 0).
  Vector2 from = control->dragStartPosition;
  control->SetPosition(target->position());
  control->dragStartPosition = target->position();
  target->dragStartPosition = from;
  // Locked until the target has arrived, so the editor cannot be closed halfway through a swap;
  // the motion's callback unlocks it.
  DraggableObj::isLocked = true;
  if (target->rectTransform) UI::Motion(target->rectTransform, from, kSwapSpeed, [] { DraggableObj::isLocked = false; });
  else {
    // Without a rectTransform there is nothing to animate, so the target jumps and the lock is
    // lifted at once.
    target->SetPosition(from);
    DraggableObj::isLocked = false;
  }
}
