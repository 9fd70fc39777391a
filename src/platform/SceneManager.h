#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/SceneLoad.h"

namespace platform {

class Engine;
class Scene;

// Loaded scenes. A single load replaces every scene but the persistent one; an additive load
// adds to them. Loads requested during a frame happen at its end (synchronous) or over the
// next frames (asynchronous).
class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Both kinds of load hand back a handle that tells when the load is done and whether it failed
  // (a scene missing from the content never becomes active).
  std::shared_ptr<SceneLoad> LoadScene(const std::string& name, bool additive = false);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, bool additive = false);
  // A new empty scene, made at run time (it is not the active scene).
  Scene& CreateScene(const std::string& name);
  void UnloadScene(Scene& scene);
  void UnloadAll();

  Scene* activeScene() const { return _active; }
  void SetActiveScene(Scene& scene) { _active = &scene; }
  Scene& persistentScene() { return *_persistent; }
  Scene* GetScene(const std::string& name) const;
  const std::vector<std::unique_ptr<Scene>>& loaded() const { return _scenes; }
  static bool Exists(const std::string& name);

  // Engine side: runs the loads that are due.
  void ProcessPending();
  bool hasPending() const { return !_pending.empty(); }

 private:
  struct Pending {
    std::string name;
    bool additive;
    std::shared_ptr<SceneLoad> handle;
    bool async = false;
    std::optional<Json> document;
    bool parsed = false;
  };
  bool Build(const std::string& name, const Json& document, bool additive);

  Engine& _engine;
  std::unique_ptr<Scene> _persistent;
  std::vector<std::unique_ptr<Scene>> _scenes;
  Scene* _active = nullptr;
  std::vector<Pending> _pending;
};

}  // namespace platform
