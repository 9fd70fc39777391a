#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/ClickEvent.h"
#include "platform/Weak.h"

namespace platform {

// What a control does when its value changes: authored entries as in a click list (target,
// type, handler), each handed the new value unless it names an argument of its own, run in
// order; then the listeners added in code.
template <class T>
class ValueEvent {
 public:
  using Listener = std::function<void(const T&)>;

  int AddListener(Listener listener) {
    int id = _nextId++;
    _listeners.emplace_back(id, std::move(listener));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(_listeners, [id](const auto& l) { return l.first == id; });
  }
  void RemoveAllListeners() { _listeners.clear(); }
  size_t listenerCount() const { return _listeners.size(); }
  const std::vector<ClickEvent::Entry>& entries() const { return _authored.entries(); }
  void AddEntry(ClickEvent::Entry e) { _authored.AddEntry(std::move(e)); }

  void Read(const ContentReader& r, const char* key) { _authored.Read(r, key); }

  // owner: the object the event belongs to; relative target paths start there.
  void Invoke(SceneObject& owner, const T& value) {
    ClickEvent calls;
    for (ClickEvent::Entry e : _authored.entries()) {
      if (e.argument.is_null()) e.argument = Json(value);
      calls.AddEntry(std::move(e));
    }
    // Copies: a listener may change this event (or destroy its control) while it runs.
    auto listeners = _listeners;
    Weak<SceneObject> self(&owner);
    calls.Invoke(owner);
    for (auto& [id, listener] : listeners) {
      if (!self) return;
      if (listener) listener(value);
    }
  }

 private:
  ClickEvent _authored;
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextId = 1;
};

}  // namespace platform
