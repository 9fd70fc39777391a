#include "footballers/input/InputManager.h"

#include <algorithm>
#include <cctype>

#include "foundation/App.h"
#include "platform/Camera.h"

std::vector<Key> InputManager::shotKeys;
std::map<Key, std::unique_ptr<VirtualKey>> InputManager::_keys;
InputManager* InputManager::_current = nullptr;

namespace {
constexpr Key kKeys[] = {Key::Horizontal, Key::Vertical, Key::PressSprint, Key::Tackle, Key::Select,
                         Key::Slide,      Key::Pass,     Key::Through,     Key::Shoot};

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

float PlatformAxis(const std::string& name) {
  return platform::Input::HasAxis(name) ? std::clamp(platform::Input::GetAxis(name), -1.0f, 1.0f) : 0;
}
}  // namespace

void InputManager::Initialize() {
  _keys.clear();
  for (Key k : kKeys) RegisterKey(k, 1);
  shotKeys = {Key::Pass, Key::Through, Key::Shoot};
}

void InputManager::RegisterKey(Key key, float sensitivity) { _keys[key] = std::make_unique<VirtualKey>(key, sensitivity); }

VirtualKey* InputManager::GetKey(Key key) {
  auto it = _keys.find(key);
  return it == _keys.end() ? nullptr : it->second.get();
}

VirtualButton* InputManager::GetKeyButton(Key key) {
  VirtualKey* k = GetKey(key);
  return k ? k->button : nullptr;
}

VirtualButton* InputManager::GetKeyButton(const std::string& name) {
  for (auto& [key, k] : _keys)
    if (Lower(k->name()) == name) return k->button;
  return nullptr;
}

float InputManager::GetKeyAxis(Key key) {
  VirtualKey* k = GetKey(key);
  return k ? k->axis() : 0;
}

bool InputManager::GetKeyActive(Key key) {
  VirtualKey* k = GetKey(key);
  return k && k->active();
}

KeyStatus InputManager::Status(Key key) {
  VirtualKey* k = GetKey(key);
  return k ? k->status() : KeyStatus::None;
}

platform::Vector3 InputManager::GetDirection() {
  return platform::Vectors::Normalized({GetKeyAxis(Key::Horizontal), 0, GetKeyAxis(Key::Vertical)});
}

platform::Vector3 InputManager::GetDirection(const platform::Camera& cam) {
  platform::Vector3 f = cam.transform().forward();
  platform::Vector3 flat = platform::Vectors::Normalized({f.x, 0, f.z});
  if (flat == platform::Vector3(0)) return GetDirection();
  return platform::Rotations::LookRotation(flat) * GetDirection();
}

bool InputManager::GetTouch(int fingerId, platform::Touch& touch) {
  for (const platform::Touch& t : platform::Input::touches())
    if (t.fingerId == fingerId) {
      touch = t;
      return true;
    }
  touch = platform::Touch{};
  touch.fingerId = -1;
  return false;
}

void InputManager::UpdateKeys() {
  for (auto& [key, k] : _keys) {
    const std::string& name = k->name();
    if (key == Key::Horizontal || key == Key::Vertical) {
      k->SetAxis(PlatformAxis(name));
      continue;
    }
    bool known = platform::Input::HasAxis(name);
    if (known && platform::Input::GetButtonDown(name)) {
      k->ResetAxis();
      k->SetStatus(KeyStatus::Down);
    } else if (known && platform::Input::GetButtonUp(name)) {
      k->SetStatus(KeyStatus::Up);
    } else if (known && platform::Input::GetButton(name)) {
      if (k->status() != KeyStatus::Up) k->SetStatus(KeyStatus::Press);
      k->SetAxis(PlatformAxis(name));
    } else {
      k->Reset();
    }
  }
}

void InputManager::OnCreate() { _current = this; }

void InputManager::OnAfterAnimation() {
  if (!App::isMobile()) UpdateKeys();
}
