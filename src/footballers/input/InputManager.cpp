/*
 * Holds the table of virtual keys that the match polls, and lays out the on-screen buttons tied to
 * them. On a desktop OnAfterAnimation copies the platform input into the table each frame; readers
 * then go through GetKey, which builds the table if it is empty. The keys are static and outlive a
 * single manager, while the panel functions need the current one and do nothing without its panel.
 */
#include "footballers/input/InputManager.h"

#include <algorithm>
#include <cctype>

#include "app/App.h"
#include "data/GameSettings.h"
#include "footballers/input/KeyBindings.h"
#include "footballers/input/VirtualButton.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

using namespace platform;

std::vector<Key> InputManager::shotKeys;
Touch InputManager::_nullTouch{-1, Vector2(0), Vector2(0), TouchPhase::Began};
Weak<InputManager> InputManager::_current;
std::map<Key, std::shared_ptr<VirtualKey>> InputManager::_keys;

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

void InputManager::Initialize() {
  _keys.clear();
  for (Key k : kKeys)
    if (k != Key::None) RegisterKey(k, 1);
  shotKeys = {Key::Pass, Key::Through, Key::Shoot};
  _nullTouch = Touch{};
  // Finger -1 marks the touch that GetTouch hands back when it finds none.
  _nullTouch.fingerId = -1;
}

void InputManager::Reset() {
  _keys.clear();
  shotKeys.clear();
  _current = nullptr;
}

// Whoever still holds the replaced key keeps an object that UpdateKeys no longer refreshes.
void InputManager::RegisterKey(Key key, float sensitivity) { _keys[key] = std::make_shared<VirtualKey>(key, sensitivity); }

std::shared_ptr<VirtualKey> InputManager::GetKey(Key key) {
  if (_keys.empty()) Initialize();
  auto it = _keys.find(key);
  return it == _keys.end() ? nullptr : it->second;
}

KeyStatus InputManager::Status(Key key) {
  auto k = GetKey(key);
  return k ? k->status() : KeyStatus::None;
}

VirtualButton* InputManager::GetKeyButton(Key key) {
  auto k = GetKey(key);
  return k ? k->button.get() : nullptr;
}

VirtualButton* InputManager::GetKeyButton(const std::string& name) {
  if (_keys.empty()) Initialize();
  for (auto& [key, k] : _keys)
    if (Lower(k->name()) == name) return k->button.get();
  return nullptr;
}

float InputManager::GetKeyAxis(Key key) {
  auto k = GetKey(key);
  return k ? k->axis() : 0.0f;
}

bool InputManager::GetKeyActive(Key key) {
  auto k = GetKey(key);
  return k && k->active();
}

Vector3 InputManager::GetDirection() {
  Vector3 d(GetKeyAxis(Key::Horizontal), 0, GetKeyAxis(Key::Vertical));
  float length = glm::length(d);
  // The length is dropped, not just capped: (1, 0, 1) becomes about (0.71, 0, 0.71), and a
  // half-pushed stick also gives length 1. The threshold avoids a division by zero at rest.
  return length > 1e-5f ? d / length : Vector3(0);
}

Vector3 InputManager::GetDirection(const Camera& cam) {
  Vector3 flat = VectorXZ::XZ(cam.transform().forward());
  // With the camera looking along +x, pushing up, which is +z, comes out as +x.
  return Rotations::LookRotation(flat) * GetDirection();
}

bool InputManager::GetTouch(int fingerId, Touch& touch) {
  for (const Touch& t : Input::touches())
    if (t.fingerId == fingerId) {
      touch = t;
      return true;
    }
  touch = _nullTouch;
  return false;
}

void InputManager::UpdateKeys() {
  if (_keys.empty()) Initialize();
  for (auto& [key, k] : _keys) {
    if (key == Key::Horizontal || key == Key::Vertical)
      UpdateAxisKey(*k);
    else
      UpdateButtonKey(*k);
  }
}

void InputManager::UpdateAxisKey(VirtualKey& key) { key.SetAxis(Input::GetAxis(key.name())); }

// The order of the tests matters, since a button that has just gone down also reads as held: Down
// must be tested before Press. Up lasts until the next update, where an idle button falls through
// to Reset.
void InputManager::UpdateButtonKey(VirtualKey& key) {
  const std::string& name = key.name();
  if (Input::GetButtonDown(name)) {
    key.ResetAxis();
    key.SetStatus(KeyStatus::Down);
  } else if (Input::GetButtonUp(name)) {
    key.SetStatus(KeyStatus::Up);
  } else if (Input::GetButton(name)) {
    // A key already Up stays Up here, while its axis still follows the input.
    if (key.status() != KeyStatus::Up) key.SetStatus(KeyStatus::Press);
    key.SetAxis(Input::GetAxis(name));
  } else {
    key.Reset();
  }
}

// PlaceButtons uses the panel without a check and relies on this test.
InputManager* InputManager::TouchPanelOwner() {
  InputManager* m = _current.get();
  return m && m->buttons ? m : nullptr;
}

void InputManager::ShowButtons(bool isOffensive) {
  if (!TouchPanelOwner()) return;
  InputManager& m = *_current.get();
  if (m.ButtonPS) m.ButtonPS->SetEnabled(true);
  if (m.ButtonsDef) m.ButtonsDef->SetEnabled(!isOffensive);
  if (m.ButtonsOff) m.ButtonsOff->SetEnabled(isOffensive);
  VirtualButton* sprint = GetKeyButton(Key::PressSprint);
  if (!sprint) return;
  if (sprint->text) sprint->text->text = isOffensive ? "SPRINT\nSKILLS" : "PRESS";
  // The sprint button's action points are shown only together with its attacking label.
  for (auto& point : sprint->actionPoints)
    if (point) point->object().SetActive(isOffensive);
}

void InputManager::ApplyGameSettings(const GameSettings& settings) {
  if (InputManager* m = TouchPanelOwner()) m->PlaceButtons(settings);
}

void InputManager::PlaceButtons(const GameSettings& settings) {
  buttons->SetAnchoredPosition(settings.GetControl("buttons").position());
  // The automatic touch mode hides the whole panel, yet the buttons are still placed below.
  buttons->object().SetActive(settings.controlMode != ControlMode::AutomaticTouch);
  if (VirtualButton* shoot = GetKeyButton(Key::Shoot))
    if (RectTransform* curve = shoot->FindActionPoint("right")) curve->object().SetActive(settings.curveShotMode == 1);
  for (const ControlObj& control : settings.controls) {
    VirtualButton* button = GetKeyButton(control.name);
    // A control whose name matches no key, or whose key has no button, is skipped.
    if (button && button->rectTransform) button->rectTransform->SetAnchoredPosition(control.position());
  }
}

void InputManager::Read(const ContentReader& r) {
  RectTransform* panel = nullptr;
  Canvas *sprint = nullptr, *defending = nullptr, *attacking = nullptr;
  r.Ref("buttons", panel);
  r.Ref("ButtonPS", sprint);
  r.Ref("ButtonsDef", defending);
  r.Ref("ButtonsOff", attacking);
  // Assigned even when null, so a reference absent from the content clears the earlier one.
  buttons = panel;
  ButtonPS = sprint;
  ButtonsDef = defending;
  ButtonsOff = attacking;
}

void InputManager::OnCreate() {
  _current = this;
  if (!App::isMobile()) KeyBindings::Define();
}

void InputManager::OnStart() {
  if (buttons) buttons->object().SetActive(Game::touchControlsShown());
}

void InputManager::OnAfterAnimation() {
  // Skipped on a phone, where UpdateKeys would find the named buttons idle and reset the keys that
  // the on-screen controls drive.
  if (!App::isMobile()) UpdateKeys();
}
