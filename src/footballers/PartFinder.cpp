/*
 * Searches a model level by level, so a part near the root wins over a deeper one of the same
 * name; Resolve tries an exact path before that search.
 */
#include "footballers/PartFinder.h"

#include <deque>
#include <string>

#include "platform/SceneObject.h"

using platform::SceneObject;

// The root itself is not compared, only what lies below it.
SceneObject* PartFinder::Find(SceneObject& root, std::string_view name) {
  std::deque<const SceneObject*> open{&root};
  while (!open.empty()) {
    const SceneObject* o = open.front();
    open.pop_front();
    for (const auto& child : o->children()) {
      // Never queued, so everything below it is skipped as well.
      if (child->isDestroyed()) continue;
      if (child->name() == name) return child.get();
      open.push_back(child.get());
    }
  }
  return nullptr;
}

platform::Transform* PartFinder::FindTransform(SceneObject& root, std::string_view name) {
  SceneObject* o = Find(root, name);
  return o ? &o->transform() : nullptr;
}

SceneObject* PartFinder::Resolve(SceneObject& root, std::string_view pathOrName) {
  if (pathOrName.empty()) return nullptr;
  if (pathOrName == ".") return &root;
  if (platform::Transform* t = root.transform().Find(pathOrName); t && !t->object().isDestroyed()) return &t->object();
  // A failed "a/b" gives null; a bare "b" is looked for at any depth.
  return pathOrName.find('/') == std::string_view::npos ? Find(root, pathOrName) : nullptr;
}
