#include "platform/PointerDispatcher.h"

#include <set>

#include "platform/CanvasSystem.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/LiveObjects.h"
#include "platform/PointerHandler.h"
#include "platform/Screen.h"

namespace platform {

PointerHandler* PointerDispatcher::AsHandler(Component* c) { return dynamic_cast<PointerHandler*>(c); }

Component* PointerDispatcher::HandlerFor(SceneObject* hit, unsigned event) {
  for (SceneObject* o = hit; o; o = o->parent())
    for (auto& c : o->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->isActiveAndEnabled() && (h->pointerEvents() & event)) return c.get();
    }
  return nullptr;
}

void PointerDispatcher::BeginFrame(Engine& engine) {
  std::vector<Sample> samples;
  samples.push_back({kMouseId, Input::mousePosition(), Input::GetMouseButton(0)});
  for (const Touch& t : Input::touches()) {
    bool pressed = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    samples.push_back({t.fingerId, t.position, pressed});
  }
  Process(engine, samples);
}

void PointerDispatcher::Forget(Engine& engine, Pointer& p) {
  for (Component** c : {&p.enter, &p.down, &p.click, &p.drag})
    if (*c && !LiveObjects::Contains(engine, *c)) *c = nullptr;
}

void PointerDispatcher::Process(Engine& engine, const std::vector<Sample>& pointers) {
  auto layers = CanvasSystem::Collect(engine, Screen::width(), Screen::height());
  std::set<int> present;
  for (const Sample& s : pointers) {
    present.insert(s.id);
    auto [it, added] = _pointers.try_emplace(s.id);
    Pointer& p = it->second;
    if (added) {
      p.data.pointerId = s.id;
      p.data.position = s.position;
    }
    Forget(engine, p);
    auto hits = CanvasSystem::Raycast(layers, s.position);
    Update(engine, p, s, hits.empty() ? nullptr : &hits.front()->object());
  }
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    if (present.count(it->first)) {
      ++it;
      continue;
    }
    Pointer& p = it->second;
    Forget(engine, p);
    // A pointer that has gone lets go where it was last seen.
    auto hits = CanvasSystem::Raycast(layers, p.data.position);
    Release(engine, p, hits.empty() ? nullptr : &hits.front()->object());
    if (p.enter) AsHandler(p.enter)->OnPointerExit(p.data);
    it = _pointers.erase(it);
  }
}

void PointerDispatcher::Update(Engine& engine, Pointer& p, const Sample& s, SceneObject* hit) {
  PointerEventData& d = p.data;
  d.delta = s.position - d.position;
  d.position = s.position;
  d.target = hit;
  Component* enter = HandlerFor(hit, PointerHandler::Enter | PointerHandler::Exit);
  if (enter != p.enter) {
    if (p.enter) AsHandler(p.enter)->OnPointerExit(d);
    p.enter = enter;
    if (enter) AsHandler(enter)->OnPointerEnter(d);
  }
  if (s.pressed && !p.pressed) {
    p.pressed = true;
    d.pressPosition = s.position;
    d.dragging = false;
    p.down = HandlerFor(hit, PointerHandler::Down | PointerHandler::Up);
    p.click = HandlerFor(hit, PointerHandler::Click);
    p.drag = HandlerFor(hit, PointerHandler::BeginDrag | PointerHandler::Drag | PointerHandler::EndDrag);
    if (p.down) AsHandler(p.down)->OnPointerDown(d);
  } else if (s.pressed && p.pressed && p.drag) {
    if (!d.dragging && Vectors::Distance(d.position, d.pressPosition) >= dragThreshold) {
      d.dragging = true;
      AsHandler(p.drag)->OnBeginDrag(d);
    }
    if (d.dragging && d.delta != Vector2(0)) AsHandler(p.drag)->OnDrag(d);
  } else if (!s.pressed && p.pressed) {
    Release(engine, p, hit);
  }
}

void PointerDispatcher::Release(Engine& engine, Pointer& p, SceneObject* hit) {
  if (!p.pressed) return;
  p.pressed = false;
  PointerEventData& d = p.data;
  if (p.down) AsHandler(p.down)->OnPointerUp(d);
  Forget(engine, p);  // the up handler may have destroyed objects
  if (p.click && HandlerFor(hit, PointerHandler::Click) == p.click && !d.dragging) AsHandler(p.click)->OnPointerClick(d);
  Forget(engine, p);
  if (p.drag && d.dragging) AsHandler(p.drag)->OnEndDrag(d);
  d.dragging = false;
  p.down = p.click = p.drag = nullptr;
}

bool PointerDispatcher::IsPointerOverInterface(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it != _pointers.end() && it->second.data.target != nullptr;
}

}  // namespace platform
