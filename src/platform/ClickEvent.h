#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace platform {

class ContentReader;
class SceneObject;

// What a button does when clicked: authored entries, each naming a target object (a path as
// content writes it), a component type, a handler registered for it and an optional argument,
// run in order; then the listeners added in code.
class ClickEvent {
 public:
  struct Entry {
    std::string target;
    std::string type;
    std::string handler;
    Json argument;
  };
  using Listener = std::function<void()>;

  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { _listeners.clear(); }
  size_t listenerCount() const { return _listeners.size(); }
  const std::vector<Entry>& entries() const { return _entries; }
  void AddEntry(Entry e) { _entries.push_back(std::move(e)); }

  // Reads a list [{ "target": "/Canvas/Home", "type": "MenuHome", "handler": "Play_Click",
  // "argument": 1 }]; entries without a type or handler are skipped with a warning.
  void Read(const ContentReader& r, const char* key);
  // owner: the object the event belongs to; relative target paths start there.
  void Invoke(SceneObject& owner);

 private:
  SceneObject* Resolve(SceneObject& owner, const std::string& path) const;

  std::vector<Entry> _entries;
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextId = 1;
};

}  // namespace platform
