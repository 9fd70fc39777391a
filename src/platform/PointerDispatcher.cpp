/*
 * Turns the state of the mouse and touches into calls on interface handlers. BeginFrame gathers
 * one sample per pointer, and Process raycasts each against the canvases, then lets Update compare
 * it with what was remembered in _pointers to find enters, exits, presses, drags and releases.
 * Handlers are held as weak references and looked up again around callbacks, because a callback
 * may destroy components. Handlers chosen at the press keep the gesture until Release, wherever
 * the pointer moves meanwhile.
 */
#include "platform/PointerDispatcher.h"

#include <set>

#include "platform/CanvasSystem.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/PointerHandler.h"
#include "platform/Screen.h"

namespace platform {

// nullptr once the handler is destroyed, so every call site can skip a handler that is gone.
PointerHandler* PointerDispatcher::AsHandler(const Weak<Component>& c) {
  // A cast across from Component to PointerHandler; it also gives null for a null pointer.
  return dynamic_cast<PointerHandler*>(c.get());
}

// Walks from the hit object up through its parents and returns the first match, in component order
// within one object. A null hit gives null.
Component* PointerDispatcher::HandlerFor(SceneObject* hit, unsigned event) {
  for (SceneObject* o = hit; o; o = o->parent())
    for (auto& c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      // One shared bit is enough: asking for Down | Up also finds a handler that takes only Up. A
      // disabled component is passed over, so the event can reach a parent.
      if (h && c->isActiveAndEnabled() && (h->pointerEvents() & event)) return c.get();
    }
  return nullptr;
}

void PointerDispatcher::BeginFrame(Engine& engine) {
  std::vector<Sample> samples;
  samples.push_back({kMouseId, Input::mousePosition(), Input::GetMouseButton(0), Input::mouseScrollDelta()});
  for (const Touch& t : Input::touches()) {
    // A finger that ended is still sampled, as not pressed, so Update releases it at its final
    // position before it drops out of the list.
    bool pressed = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    samples.push_back({t.fingerId, t.position, pressed, Vector2(0)});
  }
  Process(engine, samples);
}

void PointerDispatcher::Process(Engine& engine, const std::vector<Sample>& pointers) {
  auto layers = CanvasSystem::Collect(engine, Screen::width(), Screen::height());
  std::set<int> present;
  for (const Sample& s : pointers) {
    present.insert(s.id);
    auto [it, added] = _pointers.try_emplace(s.id);
    Pointer& p = it->second;
    // Starting at the first sampled position makes the first delta zero instead of a jump from the
    // origin.
    if (added) {
      p.data.pointerId = s.id;
      p.data.position = s.position;
    }
    auto hits = CanvasSystem::Raycast(layers, s.position);
    Update(p, s, hits.empty() ? nullptr : &hits.front()->object());
  }
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    if (present.count(it->first)) {
      ++it;
      continue;
    }
    Pointer& p = it->second;
    // A pointer that has gone lets go where it was last seen.
    auto hits = CanvasSystem::Raycast(layers, p.data.position);
    // Release comes before the exit, so a vanished pointer gives its handlers up, click or end of
    // drag first.
    Release(p, hits.empty() ? nullptr : &hits.front()->object());
    if (auto* h = AsHandler(p.enter)) h->OnPointerExit(p.data);
    it = _pointers.erase(it);
  }
}

void PointerDispatcher::Update(Pointer& p, const Sample& s, SceneObject* hit) {
  PointerEventData& d = p.data;
  d.delta = s.position - d.position;
  d.position = s.position;
  d.target = hit;
  d.scrollDelta = s.scroll;
  if (s.scroll != Vector2(0))
    if (auto* h = dynamic_cast<PointerHandler*>(HandlerFor(hit, PointerHandler::Scroll))) h->OnScroll(d);
  Component* enter = HandlerFor(hit, PointerHandler::Enter | PointerHandler::Exit);
  if (enter != p.enter.get()) {
    if (auto* h = AsHandler(p.enter)) h->OnPointerExit(d);
    // Stored before the enter call and read back through the weak reference, since the exit
    // handler may have destroyed the new component.
    p.enter = enter;
    if (auto* h = AsHandler(p.enter)) h->OnPointerEnter(d);
  }
  if (s.pressed && !p.pressed) {
    p.pressed = true;
    d.pressPosition = s.position;
    d.dragging = false;
    p.down = HandlerFor(hit, PointerHandler::Down | PointerHandler::Up);
    p.click = HandlerFor(hit, PointerHandler::Click);
    p.drag = HandlerFor(hit, PointerHandler::BeginDrag | PointerHandler::Drag | PointerHandler::EndDrag);
    if (auto* h = AsHandler(p.down)) h->OnPointerDown(d);
  } else if (s.pressed && p.pressed) {
    Drag(p);
  } else if (!s.pressed && p.pressed) {
    // A move that comes in the same frame as the release is dragged first.
    Drag(p);
    Release(p, hit);
  }
}

void PointerDispatcher::Drag(Pointer& p) {
  PointerEventData& d = p.data;
  // With no live drag handler, dragging stays false, so a press that wanders far can still end as
  // a click.
  if (!AsHandler(p.drag)) return;
  // With the threshold at 10, a press at (100, 100) that reaches (106, 108) is exactly 10 away and
  // begins the drag. OnDrag can follow in the same frame.
  if (!d.dragging && Vectors::Distance(d.position, d.pressPosition) >= dragThreshold) {
    d.dragging = true;
    AsHandler(p.drag)->OnBeginDrag(d);
  }
  if (auto* h = AsHandler(p.drag); h && d.dragging && d.delta != Vector2(0)) h->OnDrag(d);
}

void PointerDispatcher::Release(Pointer& p, SceneObject* hit) {
  if (!p.pressed) return;
  p.pressed = false;
  PointerEventData& d = p.data;
  if (auto* h = AsHandler(p.down)) h->OnPointerUp(d);
  // Each handler is asked again: the one before may have destroyed it.
  auto* click = AsHandler(p.click);
  // A click needs the release to resolve to the handler found at the press, and no drag in
  // between.
  if (click && !d.dragging && HandlerFor(hit, PointerHandler::Click) == p.click.get()) click->OnPointerClick(d);
  if (auto* h = AsHandler(p.drag); h && d.dragging) h->OnEndDrag(d);
  d.dragging = false;
  p.down = p.click = p.drag = nullptr;
}

bool PointerDispatcher::IsPointerOverInterface(int pointerId) const {
  auto it = _pointers.find(pointerId);
  // Answers from the last processed frame; an unknown id gives false.
  return it != _pointers.end() && it->second.data.target != nullptr;
}

}  // namespace platform
