/*
 * Turns touches on an on-screen control into the status and axis of the key record that
 * InputManager hands out. The pointer handlers mostly just set flags, and UpdateStatus consumes at
 * most one of them per call, so the key moves one step a frame. That step runs only on mobile.
 * Read fills in the settings, and OnCreate then binds the key, so a key read later would need
 * DefineKey again.
 */
#include "footballers/input/VirtualButton.h"

#include "app/App.h"
#include "footballers/input/InputManager.h"
#include "platform/ContentReader.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

using namespace platform;

namespace {
// Alpha counts too: opaque black (0, 0, 0, 1) sums to 1 and is a real tint.
bool IsNoTint(Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

template <class T>
T* ChildComponent(Transform& t, const char* name) {
  Transform* child = t.Find(name);
  return child ? child->object().GetComponent<T>() : nullptr;
}
}  // namespace

void VirtualButton::DefineKey(Key value) {
  key = value;
  data = InputManager::GetKey(value);
  // With no record for the key, data stays null and presses change only the button's own state and
  // colour.
  if (data) data->button = this;
}

bool VirtualButton::HoverTest(Vector2 point) const { return rectTransform && rectTransform->ContainsScreenPoint(point); }

std::string VirtualButton::GetAction(Vector2 touchPos) const {
  for (const auto& point : actionPoints) {
    if (!point || !point->object().activeInHierarchy()) continue;
    Vector3 centre = point->transform().TransformPoint(Vector3(point->rect().center(), 0));
    // The width is in layout units; the touch is in screen pixels.
    float radius = point->sizeDelta().x / 2 * point->transform().lossyScale().x;
    // A width of 100 at scale 2 gives a radius of 100 pixels: a touch 99 away hits, one exactly
    // 100 away does not.
    if (Vectors::Distance(Vector2(centre), touchPos) < radius) return point->name();
  }
  return "none";
}

RectTransform* VirtualButton::FindActionPoint(const std::string& name) const {
  for (const auto& point : actionPoints)
    if (point && point->name() == name) return point.get();
  return nullptr;
}

Touch VirtualButton::TouchOf(int pointerId) {
  Touch t;
  InputManager::GetTouch(pointerId, t);
  return t;
}

bool VirtualButton::IsHeldByOther(int pointerId) const {
  if (!_held || pointerId == _pointerId) return false;
  Touch t;
  // The holder is checked against live input, so a hold whose finger has gone does not block the
  // next press.
  return _pointerId == PointerDispatcher::kMouseId ? Input::GetMouseButton(0) : InputManager::GetTouch(_pointerId, t);
}

void VirtualButton::OnPointerDown(const PointerEventData& eventData) {
  if (IsHeldByOther(eventData.pointerId)) return;
  _held = true;
  _pointerId = eventData.pointerId;
  _downActive = true;
  // UpdateAxis adds to the old value, so each press has to start its ramp from 0.
  if (data) data->ResetAxis();
  downTouch = TouchOf(eventData.pointerId);
  if (graphic && !IsNoTint(pressColor)) graphic->color = pressColor;
}

void VirtualButton::OnPointerUp(const PointerEventData& eventData) {
  if (_held && eventData.pointerId != _pointerId) return;
  _held = false;
  if (!mustClick || HoverTest(eventData.position))
    _upActive = true;
  else
    Cancel();
  if (graphic) graphic->color = _defaultColor;
  upTouch = TouchOf(eventData.pointerId);
}

// A press that has not been reported yet goes too, or the key would stay held with no Up.
void VirtualButton::Cancel() {
  _downActive = false;
  if (data) data->Reset();
}

void VirtualButton::UpdateStatus() {
  if (!data) return;
  // Down goes before Up, so a tap that begins and ends between two updates still reads Down, then
  // Up, then None.
  if (_downActive) {
    _downActive = false;
    data->SetStatus(KeyStatus::Down);
  } else if (_upActive) {
    _upActive = false;
    data->SetStatus(KeyStatus::Up);
  } else if (data->status() == KeyStatus::Up) {
    data->Reset();
  } else if (data->status() == KeyStatus::Press) {
    data->UpdateAxis(1);
  } else if (data->status() == KeyStatus::Down) {
    data->SetStatus(KeyStatus::Press);
  }
}

void VirtualButton::Read(const ContentReader& r) {
  if (r.Has("key")) {
    const Json& j = r.json()["key"];
    std::optional<Key> k = j.is_string() ? ParseKey(j.get<std::string>()) : std::nullopt;
    if (j.is_number_integer()) k = static_cast<Key>(j.get<int>());
    // The cast accepts any integer; the trip to a name and back rejects numbers that match no key,
    // and key keeps its earlier value.
    if (k && *k != Key::None && ParseKey(ToString(*k))) key = *k;
    else Log::Warning("button " + name() + ": unknown key " + j.dump());
  }
  r.Get("mustClick", mustClick);
  r.Get("pressColor", pressColor);
  std::vector<std::string> iconPaths;
  r.Get("icons", iconPaths);
  for (const std::string& path : iconPaths)
    if (auto s = Sprite::LoadContent(path)) icons.push_back(s);
  std::vector<RectTransform*> points;
  r.Refs("actionPoints", points);
  actionPoints.assign(points.begin(), points.end());
  if (r.Has("obj")) obj = r.Object("obj");
}

void VirtualButton::OnCreate() {
  Initialize();
  DefineKey(key);
  // Taken before any press can tint the graphic, because OnPointerUp restores this colour.
  if (graphic) _defaultColor = graphic->color;
  icon = ChildComponent<Image>(transform(), "icon");
  text = ChildComponent<Text>(transform(), "text");
}

void VirtualButton::OnAfterAnimation() {
  if (App::isMobile()) UpdateStatus();
}
