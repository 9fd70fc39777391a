/*
 * Keeps the object tree: ownership of children and components, the links up to parent and scene,
 * and the answer to whether an object is active together with its ancestors. That answer is cached
 * per object and tagged with a shared generation number; raising the number makes all cached
 * answers stale at once. Attaching and detaching objects only change links and the number, while
 * SetActive also runs the hooks through PropagateActivation.
 */
#include "platform/SceneObject.h"

#include <algorithm>

#include "platform/Assert.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace platform {

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
  // Children first, then components, so that no component outlives what it sits on.
  _children.clear();
  _components.clear();
}

// Starts above the 0 that new objects carry, so a fresh object works out its first answer instead
// of trusting its default false.
std::uint64_t SceneObject::_hierarchyGeneration = 1;

bool SceneObject::activeInHierarchy() const {
  if (_activeGeneration == _hierarchyGeneration) return _activeCached;
  // The question climbs to the top object, which counts as active only while it has a scene, so a
  // detached subtree is inactive throughout.
  bool active = _activeSelf && !_destroyed && (_parent ? _parent->activeInHierarchy() : _rootScene != nullptr);
  _activeCached = active;
  _activeGeneration = _hierarchyGeneration;
  return active;
}

void SceneObject::SetActive(bool active) {
  if (active == _activeSelf) return;
  // Asked before the flag changes. Under an inactive parent both answers are false, and no hook
  // runs.
  bool was = activeInHierarchy();
  _activeSelf = active;
  ++_hierarchyGeneration;
  bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

void SceneObject::PropagateActivation(bool nowActive) {
  Engine* engine = Engine::current;
  if (!engine) return;
  // Index loops: hooks may add components or children.
  for (size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (c.isDestroyed()) continue;
    if (nowActive) {
      if (!activeInHierarchy()) return;  // a hook deactivated us again
      engine->Activate(c);
    } else {
      engine->Deactivate(c);
    }
  }
  for (size_t i = 0; i < _children.size(); ++i) {
    SceneObject& child = *_children[i];
    // A child switched off by its own flag was inactive before and stays so, hence its subtree
    // gets no hooks.
    if (child._activeSelf && !child._destroyed) child.PropagateActivation(nowActive);
  }
}

Scene* SceneObject::scene() const {
  const SceneObject* o = this;
  while (o->_parent) o = o->_parent;
  return o->_rootScene;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> c) {
  Component& ref = *c;
  Attach(std::move(c));
  return ref;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
  DEBUG_ASSERT(c && !c->isAttached() && !c->lifeState().created, "a component is added to one object, once");
  c->Bind(*this);
  Component& ref = *c;
  _components.push_back(std::move(c));
  // Comes last, so that the component is already bound and listed when the engine hears of it.
  if (Engine::current) Engine::current->OnAttached(ref);
}

bool SceneObject::IsDead(const Component& c) { return c.isDestroyed(); }

std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject& child) {
  for (auto it = _children.begin(); it != _children.end(); ++it) {
    if (it->get() != &child) continue;
    std::unique_ptr<SceneObject> out = std::move(*it);
    _children.erase(it);
    out->_parent = nullptr;
    ++_hierarchyGeneration;
    return out;
  }
  return nullptr;
}

void SceneObject::AttachChild(std::unique_ptr<SceneObject> child, int index) {
  DEBUG_ASSERT(child && !child->_parent && !child->_rootScene, "an object is detached before it is attached again");
  DEBUG_ASSERT(!transform().IsChildOf(child->transform()), "an object is never attached under itself or its children");
  child->_parent = this;
  child->_rootScene = nullptr;
  ++_hierarchyGeneration;
  SceneObject& ref = *child;
  // With three children, -1 and 3 both append, while 1 inserts before the second child.
  if (index < 0 || index >= static_cast<int>(_children.size()))
    _children.push_back(std::move(child));
  else
    _children.insert(_children.begin() + index, std::move(child));
  ref._transform.MarkDirty();
}

int SceneObject::ChildIndex(const SceneObject& child) const {
  for (size_t i = 0; i < _children.size(); ++i)
    if (_children[i].get() == &child) return static_cast<int>(i);
  return -1;
}

void SceneObject::MoveChild(int from, int to) {
  int n = static_cast<int>(_children.size());
  if (from < 0 || from >= n) return;
  // The target is the index after the move: taking 0 to 2 in A B C D gives B C A D.
  to = std::clamp(to, 0, n - 1);
  if (from == to) return;
  auto moved = std::move(_children[from]);
  _children.erase(_children.begin() + from);
  _children.insert(_children.begin() + to, std::move(moved));
}

// Only hands ownership to the caller, without running hooks; null means the component is not on
// this object.
std::unique_ptr<Component> SceneObject::RemoveComponent(Component& c) {
  for (auto it = _components.begin(); it != _components.end(); ++it) {
    if (it->get() != &c) continue;
    std::unique_ptr<Component> out = std::move(*it);
    _components.erase(it);
    return out;
  }
  return nullptr;
}

}  // namespace platform
