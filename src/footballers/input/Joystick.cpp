/*
 * Measures the stick's two radii once at start, then handles each touch as a press, drags and a
 * release. The press stores the pad's centre in _startPosition, the origin from which drags are
 * measured, while _isDown and _pointerId decide whose drags and releases count. OnStart has to run
 * before touches are useful, because it fills the ranges and fetches the two keys that
 * UpdateVirtualAxes writes.
 */
#include "footballers/input/Joystick.h"

#include <vector>

#include "data/GameSettings.h"
#include "footballers/input/InputManager.h"
#include "match/Game.h"
#include "platform/Canvas.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/PointerDispatcher.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"

using namespace platform;

Weak<Joystick> Joystick::_current;

namespace {
// Lays out every rectangle from the top of the hierarchy down to t, as the canvas would.
void LayOutPath(Transform& t) {
  // The path is gathered from child to root and then walked backwards, because a rectangle's
  // layout depends on its parent's being settled.
  std::vector<RectTransform*> path;
  for (SceneObject* o = &t.object(); o; o = o->parent())
    if (auto* rt = o->GetComponent<RectTransform>()) path.push_back(rt);
  for (auto it = path.rbegin(); it != path.rend(); ++it) (*it)->ApplyLayout();
}

// Places a rectangle's pivot on a screen point by moving its anchored position.
void MoveTo(RectTransform& rt, Vector3 screenPoint) {
  // Layout comes first, since the local position read below would otherwise be out of date.
  LayOutPath(rt.transform());
  Transform* parent = rt.transform().parent();
  Vector3 target = parent ? parent->InverseTransformPoint(screenPoint) : screenPoint;
  Vector3 local = rt.transform().localPosition();
  // Only the difference is added, so the anchors need not be known: a pivot at local (10, 0) with
  // its target at (25, 5) shifts the anchored position by (15, 5).
  rt.SetAnchoredPosition(rt.anchoredPosition() + Vector2(target - local));
}

Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }
}  // namespace

bool Joystick::visibility() const { return area && area->object().activeSelf(); }

void Joystick::SetVisibility(bool visible) {
  if (area) area->object().SetActive(visible);
}

// With nobody at the controls the pad rests in its place as in the fixed mode, so that the run's
// pictures show it where a player would find it.
bool Joystick::isFreeMode() {
  return !Game::isUnattended() && GameSettings::data && GameSettings::data->joystickMode == JoystickMode::Free;
}

// While GameSettings::data is null and a player is present, both modes are false: a press then
// moves the pad under the finger, and ResetState leaves it showing.
bool Joystick::isFixedMode() {
  return Game::isUnattended() || (GameSettings::data && GameSettings::data->joystickMode == JoystickMode::Fixed);
}

Vector3 Joystick::PadCentre() const {
  if (!area) return transform().position();
  RectTransform& rt = area->rectTransform();
  // The rectangle's centre is used instead of its pivot, so the result holds for any pivot.
  return Flat(rt.transform().TransformPoint(Vector3(rt.rect().center(), 0)));
}

void Joystick::ApplyGameSettings(const GameSettings& settings) {
  bool fixed = settings.joystickMode == JoystickMode::Fixed;
  SetVisibility(fixed);
  if (fixed && area) area->rectTransform().SetAnchoredPosition(settings.GetControl("joystick").position());
}

void Joystick::ResetState() {
  // Passing the origin itself gives a zero offset, which writes 0 to both keys.
  UpdateVirtualAxes(_startPosition);
  _isDown = false;
  _pointerId = -1;
  if (btn) btn->rectTransform().SetAnchoredPosition(Vector2(0));
  if (isFreeMode()) SetVisibility(false);
}

void Joystick::UpdateVirtualAxes(Vector3 value) {
  Vector3 d = Flat(value - _startPosition);
  float length = glm::length(d);
  // The second test prevents a division by zero when the dead zone is 0. With a dead zone of 20,
  // an offset of (30, 40) gives axes 0.6 and 0.8, while (6, 8) gives 0 and 0.
  bool outside = length > _minMovementRange && length > 1e-5f;
  if (_horKey) _horKey->SetAxis(outside ? d.x / length : 0);
  if (_verKey) _verKey->SetAxis(outside ? d.y / length : 0);
}

// Asks the input system as well as _isDown, so a press whose release never arrived does not block
// the next one.
bool Joystick::IsHeld() const {
  if (!_isDown) return false;
  Touch t;
  return _pointerId == PointerDispatcher::kMouseId ? Input::GetMouseButton(0) : InputManager::GetTouch(_pointerId, t);
}

bool Joystick::IsOnPad(Vector2 screenPoint) const {
  if (!area) return false;
  // Both points go into local space because the rectangle's width is in local units; a pad 200
  // wide accepts touches up to 110 from its centre.
  Vector3 touch = transform().InverseTransformPoint({screenPoint, 0});
  Vector3 pad = transform().InverseTransformPoint(PadCentre());
  return Vectors::Distance(Vector2(touch), Vector2(pad)) <= area->rectTransform().rect().width / 2 + 10;
}

void Joystick::OnPointerDown(const PointerEventData& eventData) {
  if (IsHeld()) return;
  SetVisibility(true);
  if (isFixedMode()) {
    if (!IsOnPad(eventData.position)) {
      _isDown = false;
      _pointerId = -1;
      return;
    }
    if (btn) MoveTo(btn->rectTransform(), {eventData.position, 0});
  } else {
    if (area) MoveTo(area->rectTransform(), {eventData.position, 0});
    if (btn) btn->rectTransform().SetAnchoredPosition(Vector2(0));
  }
  _isDown = true;
  _pointerId = eventData.pointerId;
  // Read after the pad has moved, or free mode would measure drags from its old place. The axes
  // stay unchanged until the first drag.
  _startPosition = PadCentre();
}

void Joystick::OnDrag(const PointerEventData& eventData) {
  if (!_isDown || eventData.pointerId != _pointerId) return;
  Vector3 offset = Vectors::ClampMagnitude(Flat(Vector3(eventData.position, 0) - _startPosition), _maxMovementRange);
  Vector3 knob = _startPosition + offset;
  if (btn) MoveTo(btn->rectTransform(), knob);
  UpdateVirtualAxes(knob);
}

void Joystick::OnPointerUp(const PointerEventData& eventData) {
  if (_isDown && eventData.pointerId == _pointerId) ResetState();
}

void Joystick::MeasureRanges() {
  Canvas* own = canvas.get();
  Canvas* root = own ? own->rootCanvas() : nullptr;
  // Both states are read before either canvas is enabled, so they are restored correctly even when
  // the two are the same canvas.
  bool ownWas = own && own->enabled(), rootWas = root && root->enabled();
  if (own) own->SetEnabled(true);
  if (root) {
    root->SetEnabled(true);
    root->FitScreen(Screen::width(), Screen::height());
  }
  if (area) LayOutPath(area->transform());
  Vector3 centre = PadCentre();
  auto range = [&](SceneObject* marker) {
    // A missing marker gives 0: no dead zone for minPoint, a knob fixed at the centre for
    // maxPoint.
    if (!marker) return 0.0f;
    LayOutPath(marker->transform());
    return glm::length(Flat(marker->transform().position() - centre));
  };
  _maxMovementRange = range(maxPoint.get());
  _minMovementRange = range(minPoint.get());
  if (root) root->SetEnabled(rootWas);
  if (own) own->SetEnabled(ownWas);
}

void Joystick::Read(const ContentReader& r) {
  Canvas* c = nullptr;
  Image *pad = nullptr, *knob = nullptr;
  r.Ref("canvas", c);
  r.Ref("area", pad);
  r.Ref("btn", knob);
  canvas = c;
  area = pad;
  btn = knob;
  if (r.Has("minPoint")) minPoint = r.Object("minPoint");
  if (r.Has("maxPoint")) maxPoint = r.Object("maxPoint");
}

void Joystick::OnCreate() { _current = this; }

void Joystick::OnStart() {
  // Must precede the destruction of the markers below, whose positions it measures.
  MeasureRanges();
  _isDown = false;
  _pointerId = -1;
  _startPosition = PadCentre();
  _horKey = InputManager::GetKey(Key::Horizontal);
  _verKey = InputManager::GetKey(Key::Vertical);
  for (SceneObject* marker : {minPoint.get(), maxPoint.get()})
    if (marker && Engine::current) Engine::current->Destroy(*marker);
  if (auto* g = GetComponent<Graphic>()) g->color.a = 0;
  // Hidden until the settings place it, or at once in its place with nobody at the controls.
  SetVisibility(Game::isUnattended());
}
