/*
 * Gathers key, pointer, touch and text events between frames and turns them into a state that
 * holds until the next one. The feeding methods, such as PressKey and TouchEvent, only queue
 * changes or store pending values; BeginFrame applies them, and the queries read the result. Key
 * and touch changes that would hide an earlier one stay queued for a later frame. Axes are updated
 * last, since they read the held keys and the mouse movement just worked out. All of it lives in
 * one state without a lock, so feeding, BeginFrame and queries belong on one thread.
 */
#include "platform/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "platform/Log.h"

namespace platform {

namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Count);
// Far more than a frame ever brings; a stalled loop must not grow the queues without end.
constexpr size_t kMaxQueuedEvents = 4096;
// A finger beyond this number is ignored; its later moves and release find no touch and are
// dropped too.
constexpr size_t kMaxTouches = 32;
constexpr size_t kMaxTextPerFrame = 4096;

struct KeyEvent {
  KeyCode key;
  bool down;
};

enum class TouchChange { Down, Move, Up, Cancel };

struct TouchChangeEvent {
  int fingerId;
  Vector2 position;
  TouchChange change;
};

struct Axis {
  InputAxisSetup setup;
  float value = 0;
  float raw = 0;
};

struct InputState {
  // held lasts from press to release, while down and up are cleared at the start of every frame.
  std::array<bool, kKeyCount> held{}, down{}, up{};
  std::vector<KeyEvent> keyQueue;
  Vector2 mouse{0}, mouseDelta{0}, pendingMouse{0};
  Vector2 scroll{0}, pendingScroll{0};
  bool mouseKnown = false, mouseMoved = false;
  std::vector<Touch> touches;
  std::vector<TouchChangeEvent> touchQueue;
  std::string text, pendingText;
  std::map<std::string, Axis, std::less<>> axes;
  // Names already reported as unknown, so that a query repeated each frame logs only once.
  std::set<std::string, std::less<>> warned;
};

InputAxisSetup KeyAxis(KeyCode negative, KeyCode positive, KeyCode altNegative, KeyCode altPositive) {
  InputAxisSetup s;
  s.negative = negative;
  s.positive = positive;
  s.altNegative = altNegative;
  s.altPositive = altPositive;
  // Units per second: from rest a held key reaches full deflection in a third of a second, and
  // letting go takes as long to return.
  s.gravity = 3;
  s.sensitivity = 3;
  s.snap = true;
  return s;
}

InputAxisSetup Button(KeyCode key, KeyCode alt = KeyCode::None) {
  InputAxisSetup s;
  s.positive = key;
  s.altPositive = alt;
  return s;
}

InputAxisSetup MouseAxis(InputAxisSetup::Source source) {
  InputAxisSetup s;
  s.source = source;
  // With no dead zone, GetAxis lets even the smallest mouse movement through.
  s.dead = 0;
  return s;
}

void DefineDefaults(InputState& s) {
  s.axes.clear();
  s.axes["Horizontal"].setup = KeyAxis(KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D);
  s.axes["Vertical"].setup = KeyAxis(KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W);
  s.axes["Mouse X"].setup = MouseAxis(InputAxisSetup::Source::MouseX);
  s.axes["Mouse Y"].setup = MouseAxis(InputAxisSetup::Source::MouseY);
  s.axes["Fire1"].setup = Button(KeyCode::LeftControl, KeyCode::Mouse0);
  s.axes["Fire2"].setup = Button(KeyCode::LeftAlt, KeyCode::Mouse1);
  s.axes["Fire3"].setup = Button(KeyCode::LeftShift, KeyCode::Mouse2);
  s.axes["Jump"].setup = Button(KeyCode::Space);
  s.axes["Submit"].setup = Button(KeyCode::Return);
  s.axes["Cancel"].setup = Button(KeyCode::Escape);
}

InputState& State() {
  static InputState state = [] {
    InputState s;
    DefineDefaults(s);
    return s;
  }();
  return state;
}

// None is no key, so the unused key slots of an axis simply read as not held.
bool ValidKey(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
size_t Index(KeyCode key) { return static_cast<size_t>(key); }

template <class Event>
bool Enqueue(std::vector<Event>& queue, Event e) {
  // A full queue drops the new event and keeps the older ones in order.
  if (queue.size() >= kMaxQueuedEvents) return false;
  queue.push_back(e);
  return true;
}

// A key changes at most once a frame, so a press and release between two frames still show
// as a press in one frame and a release in the next; the rest waits for the next frame.
void ApplyKeyEvents(InputState& s) {
  std::array<bool, kKeyCount> changed{}, waiting{};
  std::vector<KeyEvent> later;
  for (const KeyEvent& e : s.keyQueue) {
    size_t i = Index(e.key);
    // A press, release and press again of one key between two frames thus spread over three
    // frames, one change in each.
    if (changed[i] || waiting[i]) {
      later.push_back(e);
      waiting[i] = true;
      continue;
    }
    // A repeat does not use up the key's one change, so a release right behind it still applies in
    // this frame.
    if (s.held[i] == e.down) continue;  // auto-repeat or a duplicate
    s.held[i] = e.down;
    (e.down ? s.down : s.up)[i] = true;
    changed[i] = true;
  }
  s.keyQueue = std::move(later);
}

void ApplyMouse(InputState& s) {
  // The movement belongs to a single frame and returns to zero when no new position came in.
  s.mouseDelta = Vector2(0);
  if (!s.mouseMoved) return;
  // The first position ever reported is where the pointer entered, not a movement.
  if (s.mouseKnown) s.mouseDelta = s.pendingMouse - s.mouse;
  s.mouse = s.pendingMouse;
  s.mouseKnown = true;
  s.mouseMoved = false;
}

Touch* FindTouch(InputState& s, int fingerId) {
  for (Touch& t : s.touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool IsOver(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

void MoveTouch(Touch& t, Vector2 position) {
  // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10. A touch that began
  // in this frame only takes the new position and keeps its Began phase with no delta.
  if (t.phase != TouchPhase::Began) {
    t.deltaPosition += position - t.position;
    if (t.deltaPosition != Vector2(0)) t.phase = TouchPhase::Moved;
  }
  t.position = position;
}

// Returns false when the event must wait for the next frame.
bool ApplyTouchEvent(InputState& s, const TouchChangeEvent& e, std::set<int>& began) {
  Touch* t = FindTouch(s, e.fingerId);
  // The finger's id is in use again before the ended touch was shown. The event waits until the
  // next frame has removed the old touch.
  if (t && IsOver(*t)) return false;
  switch (e.change) {
    case TouchChange::Down:
      // A second Down for a finger that is already down counts as a move.
      if (t) {
        MoveTouch(*t, e.position);
      } else if (s.touches.size() < kMaxTouches) {
        s.touches.push_back({e.fingerId, e.position, Vector2(0), TouchPhase::Began});
        began.insert(e.fingerId);
      }
      return true;
    case TouchChange::Move:
      if (t) MoveTouch(*t, e.position);
      return true;
    case TouchChange::Up:
    case TouchChange::Cancel:
      if (!t) return true;
      if (began.count(e.fingerId)) return false;  // the Began phase gets its own frame
      // A cancel carries no real position, so the touch stays where it was last seen.
      if (e.change == TouchChange::Up) MoveTouch(*t, e.position);
      t->phase = e.change == TouchChange::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
  }
  return true;
}

void ApplyTouches(InputState& s) {
  // Ended touches were visible for one frame and go first; the rest start out as resting until an
  // event says otherwise.
  std::erase_if(s.touches, IsOver);
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0);
  }
  std::set<int> began, waiting;
  std::vector<TouchChangeEvent> later;
  for (const TouchChangeEvent& e : s.touchQueue) {
    // Once one event of a finger waits, its later ones must wait too, or they would overtake it;
    // other fingers carry on. A quick tap therefore shows Began in one frame and Ended in the
    // next, and is gone in the third.
    if (waiting.count(e.fingerId) || !ApplyTouchEvent(s, e, began)) {
      later.push_back(e);
      waiting.insert(e.fingerId);
    }
  }
  s.touchQueue = std::move(later);
}

bool Held(const InputState& s, KeyCode key) { return ValidKey(key) && s.held[Index(key)]; }
bool WentDown(const InputState& s, KeyCode key) { return ValidKey(key) && s.down[Index(key)]; }
bool WentUp(const InputState& s, KeyCode key) { return ValidKey(key) && s.up[Index(key)]; }

float Sign(float v) { return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f; }

void UpdateAxis(const InputState& s, Axis& a, float dt) {
  const InputAxisSetup& c = a.setup;
  if (c.source != InputAxisSetup::Source::Keys) {
    // The delta is already a distance per frame, so neither dt nor smoothing applies.
    a.raw = (c.source == InputAxisSetup::Source::MouseX ? s.mouseDelta.x : s.mouseDelta.y) * c.mouseScale;
    a.value = a.raw;
    return;
  }
  float positive = Held(s, c.positive) || Held(s, c.altPositive) ? 1.0f : 0.0f;
  float negative = Held(s, c.negative) || Held(s, c.altNegative) ? 1.0f : 0.0f;
  // Opposite keys held together cancel out, and the value then falls back to 0 as if both were
  // released.
  a.raw = positive - negative;
  if (a.raw == 0) {
    a.value = Mathf::MoveTowards(a.value, 0, c.gravity * dt);
    return;
  }
  // With snap a change of direction starts from 0 at once: at 0.8 with the opposite key pressed,
  // the value does not first have to run down from 0.8.
  if (c.snap && a.value != 0 && Sign(a.value) != a.raw) a.value = 0;
  a.value = Mathf::MoveTowards(a.value, a.raw, c.sensitivity * dt);
}

const Axis* FindAxis(const std::string& name) {
  InputState& s = State();
  auto it = s.axes.find(name);
  if (it != s.axes.end()) return &it->second;
  if (s.warned.insert(name).second) Log::Warning("input axis or button \"" + name + "\" is not set up");
  return nullptr;
}

template <class F>
bool AnyKey(const std::string& name, F&& test) {
  const Axis* a = FindAxis(name);
  if (!a || a->setup.source != InputAxisSetup::Source::Keys) return false;
  const InputAxisSetup& c = a->setup;
  // The negative keys count as well, so a two-way axis used as a button answers to either
  // direction.
  return test(c.positive) || test(c.altPositive) || test(c.negative) || test(c.altNegative);
}

KeyCode MouseKey(int button) {
  // Relies on the three mouse codes following each other in KeyCode. Other buttons become None,
  // which reads as not held and which PressKey ignores.
  return button >= 0 && button < 3 ? static_cast<KeyCode>(Index(KeyCode::Mouse0) + button) : KeyCode::None;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return Held(State(), key); }
bool Input::GetKeyDown(KeyCode key) { return WentDown(State(), key); }
bool Input::GetKeyUp(KeyCode key) { return WentUp(State(), key); }
bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector2 Input::mousePosition() { return State().mouse; }
Vector2 Input::mouseDelta() { return State().mouseDelta; }
Vector2 Input::mouseScrollDelta() { return State().scroll; }

void Input::ScrollMouse(Vector2 notches) {
  // Notches add up until the next frame, and a single NaN would spoil the whole sum.
  if (std::isfinite(notches.x) && std::isfinite(notches.y)) State().pendingScroll += notches;
}

int Input::touchCount() { return static_cast<int>(State().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& t = State().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Log::Warning("touch index " + std::to_string(index) + " out of range");
    // A bad index yields a cancelled touch with id -1 instead of a read outside the list.
    return Touch{-1, Vector2(0), Vector2(0), TouchPhase::Canceled};
  }
  return t[index];
}

const std::vector<Touch>& Input::touches() { return State().touches; }

float Input::GetAxis(const std::string& name) {
  const Axis* a = FindAxis(name);
  if (!a) return 0;
  // The dead zone only hides the value from the caller; the smoothing goes on underneath.
  // GetAxisRaw has none.
  return std::fabs(a->value) < a->setup.dead ? 0.0f : a->value;
}

float Input::GetAxisRaw(const std::string& name) {
  const Axis* a = FindAxis(name);
  return a ? a->raw : 0.0f;
}

bool Input::GetButton(const std::string& name) {
  return AnyKey(name, [](KeyCode k) { return Held(State(), k); });
}
bool Input::GetButtonDown(const std::string& name) {
  return AnyKey(name, [](KeyCode k) { return WentDown(State(), k); });
}
bool Input::GetButtonUp(const std::string& name) {
  return AnyKey(name, [](KeyCode k) { return WentUp(State(), k); });
}

std::string Input::inputString() { return State().text; }

void Input::PressKey(KeyCode key, bool down) {
  if (ValidKey(key)) Enqueue(State().keyQueue, KeyEvent{key, down});
}

void Input::MoveMouse(Vector2 position) {
  InputState& s = State();
  // Only the last position before a frame counts; those in between are not kept.
  s.pendingMouse = position;
  s.mouseMoved = true;
}

void Input::PressMouse(int button, bool down) { PressKey(MouseKey(button), down); }

void Input::TouchEvent(int fingerId, Vector2 position, bool down, bool up) {
  auto& q = State().touchQueue;
  // With both flags set the press is queued ahead of the release, which makes a complete tap.
  if (down) Enqueue(q, TouchChangeEvent{fingerId, position, TouchChange::Down});
  if (up) Enqueue(q, TouchChangeEvent{fingerId, position, TouchChange::Up});
  if (!down && !up) Enqueue(q, TouchChangeEvent{fingerId, position, TouchChange::Move});
}

void Input::CancelTouch(int fingerId) {
  Enqueue(State().touchQueue, TouchChangeEvent{fingerId, Vector2(0), TouchChange::Cancel});
}

void Input::TypeText(const std::string& text) {
  std::string& pending = State().pendingText;
  // The limit counts bytes, and text that would pass it is dropped whole rather than cut in the
  // middle of a character.
  if (pending.size() + text.size() <= kMaxTextPerFrame) pending += text;
}

void Input::BeginFrame(float deltaTime) {
  InputState& s = State();
  // A negative, infinite or NaN time counts as 0: key axes then hold their value, apart from a
  // snap to 0.
  float dt = std::isfinite(deltaTime) && deltaTime > 0 ? deltaTime : 0.0f;
  s.down.fill(false);
  s.up.fill(false);
  ApplyKeyEvents(s);
  ApplyMouse(s);
  s.scroll = std::exchange(s.pendingScroll, Vector2(0));
  ApplyTouches(s);
  s.text = std::move(s.pendingText);
  // A moved-from string may hold anything, so it is emptied before new text is added.
  s.pendingText.clear();
  for (auto& [name, axis] : s.axes) UpdateAxis(s, axis, dt);
}

void Input::Reset() {
  InputState& s = State();
  // Queued events, held keys, touches, added axes and the list of warned names all go; the default
  // axes are then set up again.
  s = InputState{};
  DefineDefaults(s);
}

void Input::DefineAxis(const std::string& name, const InputAxisSetup& setup) {
  Axis& a = State().axes[name];
  // Redefining an axis also drops its current value, so the new setup starts from rest.
  a = Axis{};
  a.setup = setup;
}

// Unlike the queries, this asks without logging a warning.
bool Input::HasAxis(const std::string& name) { return State().axes.count(name) != 0; }

}  // namespace platform
