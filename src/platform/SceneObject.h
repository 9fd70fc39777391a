#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Transform.h"

namespace platform {

class Component;
class Scene;

// An object of a scene: a name, an active flag, a transform, children and components.
// Objects own their children and their components.
class SceneObject {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  Transform& transform() { return _transform; }
  const Transform& transform() const { return _transform; }

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  int layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  Scene* scene() const;
  SceneObject* parent() const { return _parent; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  bool isDestroyed() const { return _destroyed; }
  // Expires when the object is destroyed (see Weak).
  std::weak_ptr<const void> aliveToken() const { return _alive; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> c);

  template <class T>
  T* GetComponent() const {
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDead(*c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : _children)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : _children) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  // Scene-graph internals used by Transform, Scene and the engine.
  std::unique_ptr<SceneObject> DetachChild(SceneObject& child);
  void AttachChild(std::unique_ptr<SceneObject> child, int index = -1);
  void SetSceneRoot(Scene* scene) {
    _rootScene = scene;
    ++_hierarchyGeneration;
  }
  void MarkDestroyed() {
    _destroyed = true;
    _alive.reset();
    ++_hierarchyGeneration;
  }
  int ChildIndex(const SceneObject& child) const;
  void MoveChild(int from, int to);
  std::unique_ptr<Component> RemoveComponent(Component& c);
  // Runs the enable or disable hooks of this subtree after an activation change.
  void PropagateActivation(bool nowActive);

 private:
  void Attach(std::unique_ptr<Component> c);
  static bool IsDead(const Component& c);

  std::string _name;
  std::string _tag;
  Transform _transform;
  bool _activeSelf = true;
  bool _destroyed = false;
  std::shared_ptr<const void> _alive = std::make_shared<char>();
  int _layer = 0;
  SceneObject* _parent = nullptr;
  Scene* _rootScene = nullptr;  // set on top-level objects only
  // activeInHierarchy is asked of every component's object every frame: each object keeps its
  // last answer, good until any object's activity, parent, scene or destruction changes.
  mutable std::uint64_t _activeGeneration = 0;
  mutable bool _activeCached = false;
  // Only ever grows (a cache tag, not state to reset): a reset could make old answers look fresh.
  static std::uint64_t _hierarchyGeneration;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace platform
