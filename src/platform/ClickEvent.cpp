#include "platform/ClickEvent.h"

#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Weak.h"

namespace platform {

int ClickEvent::AddListener(Listener listener) {
  int id = _nextId++;
  _listeners.emplace_back(id, std::move(listener));
  return id;
}

void ClickEvent::RemoveListener(int id) {
  std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
}

void ClickEvent::Read(const ContentReader& r, const char* key) {
  const Json* list = r.List(key);
  if (!list) return;
  _entries.clear();
  for (const Json& e : *list) {
    Entry read{".", "", "", JsonValue::Member(e, "argument") ? e["argument"] : Json()};
    // A damaged name could send the click elsewhere: such an entry is left out.
    bool whole = true;
    for (auto [key, out] : {std::pair{"target", &read.target}, {"type", &read.type}, {"handler", &read.handler}})
      if (const Json* v = JsonValue::Member(e, key); v && !JsonValue::To(*v, *out)) whole = false;
    if (!whole || read.type.empty() || read.handler.empty()) {
      Log::Warning("a click entry on " + r.owner().name() + " is damaged or lacks a type or handler; it is left out");
      continue;
    }
    _entries.push_back(std::move(read));
  }
}

// "/Top/a/b" starts at the nearest ancestor named Top (the top of a template placed under
// another object) and otherwise at a top-level object of a loaded scene.
SceneObject* ClickEvent::Resolve(SceneObject& owner, const std::string& path) const {
  if (path.empty() || path == ".") return &owner;
  if (path[0] != '/') {
    Transform* t = owner.transform().Find(path);
    return t ? &t->object() : nullptr;
  }
  std::string rest = path.substr(1);
  size_t slash = rest.find('/');
  std::string top = rest.substr(0, slash);
  for (SceneObject* o = &owner; o; o = o->parent()) {
    if (o->name() != top) continue;
    if (slash == std::string::npos) return o;
    if (Transform* t = o->transform().Find(rest.substr(slash + 1))) return &t->object();
  }
  return Engine::current ? Engine::current->Find(rest) : nullptr;
}

void ClickEvent::Invoke(SceneObject& owner) {
  // Copies: a handler may change this event (or destroy its button) while it runs.
  auto entries = _entries;
  auto listeners = _listeners;
  Engine* engine = Engine::current;
  Weak<SceneObject> self(&owner);
  for (const Entry& e : entries) {
    if (!self) return;
    SceneObject* target = Resolve(owner, e.target);
    if (!target) {
      Log::Error("click target " + e.target + " not found from " + owner.name());
      continue;
    }
    if (engine) engine->registry().InvokeHandler(*target, e.type, e.handler, e.argument);
  }
  for (auto& [id, listener] : listeners)
    if (listener) listener();
}

}  // namespace platform
