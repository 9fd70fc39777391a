/*
 * Owns a scene's top-level objects and keeps each object's link to the scene in step with the
 * list. Objects come in through AttachRoot as unique_ptr and leave through DetachRoot, which hands
 * ownership back to the caller, or null when the object is not a root here.
 */
#include "platform/Scene.h"

#include "platform/Assert.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"

namespace platform {

Scene::~Scene() {
  // Objects go before the services' worlds they may still point into.
  _roots.clear();
  _extensions.clear();
}

SceneObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : _roots) {
    if (r->isDestroyed() || r->name() != first) continue;
    if (slash == std::string_view::npos) return r.get();
    // A miss below this root does not end the search: with two roots named Canvas, "Canvas/header"
    // may come from the second.
    if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->object();
  }
  return nullptr;
}

SceneObject& Scene::AttachRoot(std::unique_ptr<SceneObject> object) {
  DEBUG_ASSERT(object && !object->parent() && !object->scene(), "an object is detached before it becomes a root");
  SceneObject& ref = *object;
  ref.SetSceneRoot(this);
  _roots.push_back(std::move(object));
  ref.transform().SetLocalPosition(ref.transform().localPosition());
  return ref;
}

std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject& object) {
  for (auto it = _roots.begin(); it != _roots.end(); ++it) {
    if (it->get() != &object) continue;
    std::unique_ptr<SceneObject> out = std::move(*it);
    _roots.erase(it);
    out->SetSceneRoot(nullptr);
    return out;
  }
  return nullptr;
}

}  // namespace platform
