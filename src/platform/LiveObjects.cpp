/*
 * Looks for a remembered pointer by walking the object trees of the loaded scenes and then the
 * persistent one, stopping at the first match. Each call may visit every object, so its cost grows
 * with the scenes.
 */
#include "platform/LiveObjects.h"

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace platform {

namespace {
template <class Match>
bool Walk(const SceneObject& o, Match&& match) {
  // Parents are tested before their children, and a match ends the whole walk.
  if (match(o)) return true;
  for (auto& child : o.children())
    if (Walk(*child, match)) return true;
  return false;
}

template <class Match>
bool AnyScene(Engine& engine, Match&& match) {
  auto inScene = [&](const Scene& s) {
    for (auto& root : s.roots())
      if (Walk(*root, match)) return true;
    return false;
  };
  for (auto& s : engine.scenes().loaded())
    if (inScene(*s)) return true;
  return inScene(engine.scenes().persistentScene());
}
}  // namespace

bool LiveObjects::Contains(Engine& engine, const SceneObject* object) {
  if (!object) return false;
  // An object still in the tree but already marked destroyed counts as gone.
  return AnyScene(engine, [&](const SceneObject& o) { return &o == object && !o.isDestroyed(); });
}

bool LiveObjects::Contains(Engine& engine, const Component* component) {
  if (!component) return false;
  return AnyScene(engine, [&](const SceneObject& o) {
    for (auto& c : o.components())
      if (c.get() == component) return !c->isDestroyed();
    return false;
  });
}

}  // namespace platform
