/*
 * Queues scene loads and carries them out in ProcessPending. A request becomes a Pending entry
 * sharing a handle with the caller; ProcessPending reads the document, gives it to Build and
 * finishes the handle with the result. Build makes the scene, attaches its objects and then
 * activates them. _active is a plain pointer, so UnloadScene moves it on when the scene it names
 * goes away.
 */
#include "platform/SceneManager.h"

#include "platform/Component.h"
#include "platform/Content.h"
#include "platform/ContentLoader.h"
#include "platform/Engine.h"
#include "platform/JsonValue.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace platform {

SceneManager::SceneManager(Engine& engine) : _engine(engine), _persistent(std::make_unique<Scene>("persistent")) {}

SceneManager::~SceneManager() = default;

std::shared_ptr<SceneLoad> SceneManager::LoadScene(const std::string& name, bool additive) {
  auto handle = std::make_shared<SceneLoad>(name, additive);
  _pending.push_back({name, additive, handle, false, std::nullopt});
  return handle;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
  auto handle = std::make_shared<SceneLoad>(name, additive);
  _pending.push_back({name, additive, handle, true, std::nullopt});
  return handle;
}

Scene& SceneManager::CreateScene(const std::string& name) {
  _scenes.push_back(std::make_unique<Scene>(name));
  if (!_active) _active = _scenes.back().get();
  return *_scenes.back();
}

// The engine has to take each destroyed root out of the list, or the first loop would not end. A
// scene that is not in _scenes, such as the persistent one, only loses its objects; a listed one
// is deleted on return, so the reference is dead afterwards.
void SceneManager::UnloadScene(Scene& scene) {
  while (!scene.roots().empty()) _engine.DestroyImmediate(*scene.roots().back());
  for (auto it = _scenes.begin(); it != _scenes.end(); ++it) {
    if (it->get() != &scene) continue;
    std::unique_ptr<Scene> gone = std::move(*it);
    _scenes.erase(it);
    if (_active == gone.get()) _active = _scenes.empty() ? nullptr : _scenes.front().get();
    return;
  }
}

void SceneManager::UnloadAll() {
  while (!_scenes.empty()) UnloadScene(*_scenes.back());
  while (!_persistent->roots().empty()) _engine.DestroyImmediate(*_persistent->roots().back());
}

Scene* SceneManager::GetScene(const std::string& name) const {
  for (auto& s : _scenes)
    if (s->name() == name) return s.get();
  return nullptr;
}

bool SceneManager::Exists(const std::string& name) { return !Content::Find("scenes/" + name + ".json").empty(); }

bool SceneManager::Build(const std::string& name, const Json& document, bool additive) {
  // A scene is an object with a list of objects; anything else is damaged and loads nothing,
  // leaving the scenes as they are.
  const Json* list = JsonValue::Member(document, "objects");
  // An object without a list passes and gives an empty scene. The check comes before any
  // unloading.
  if (!document.is_object() || (list && !list->is_array())) {
    Log::Error("scene " + name + " is damaged: not an object with a list of objects");
    return false;
  }
  if (!additive) {
    while (!_scenes.empty()) UnloadScene(*_scenes.back());
  }
  Scene& scene = CreateScene(name);
  // CreateScene fills _active only when it is null; if the persistent scene had been made active,
  // unloading the others would leave it so.
  if (!additive) _active = &scene;
  ContentLoader loader(_engine.registry());
  auto objects = list ? loader.BuildObjects(*list) : std::vector<std::unique_ptr<SceneObject>>();
  std::vector<SceneObject*> tops;
  for (auto& o : objects) tops.push_back(&scene.AttachRoot(std::move(o)));
  // Activation waits until all roots are attached, so a hook run for the first object can already
  // find the last.
  for (SceneObject* o : tops)
    if (o->activeInHierarchy()) o->PropagateActivation(true);
  Log::Info("scene loaded: " + name);
  return true;
}

void SceneManager::ProcessPending() {
  // Loads queued while these run wait for the next frame.
  std::vector<Pending> due;
  due.swap(_pending);
  for (Pending& p : due) {
    // With an asynchronous A and then a synchronous B queued together, B is built in this pass and
    // A in the next.
    if (p.async && !p.parsed) {
      // Asynchronous: read this frame, build the next.
      p.document = ContentLoader::LoadScene(p.name);
      p.parsed = true;
      if (!p.document) {
        Log::Error("scene not found: " + p.name);
        p.handle->Finish(false);
        continue;
      }
      p.handle->SetProgress(0.9f);
      _pending.push_back(std::move(p));
      continue;
    }
    if (!p.document) p.document = ContentLoader::LoadScene(p.name);
    if (!p.document) {
      Log::Error("scene not found: " + p.name);
      p.handle->Finish(false);
      continue;
    }
    p.handle->Finish(Build(p.name, *p.document, p.additive));
  }
}

}  // namespace platform
