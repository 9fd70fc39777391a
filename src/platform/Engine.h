#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/ComponentRegistry.h"
#include "platform/EngineOptions.h"
#include "platform/EngineService.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"

namespace platform {

class Component;
class SceneObject;
class Transform;

// The engine: scenes, the per-frame calls of every component, routines and delayed calls, and
// the services (window, input, rendering, audio, physics, animation).
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* current;

  const EngineOptions& options() const { return _options; }
  ComponentRegistry& registry() { return _registry; }
  SceneManager& scenes() { return _scenes; }

  template <class T>
  T& AddService(std::unique_ptr<T> s) {
    T& ref = *s;
    _services.push_back(std::move(s));
    return ref;
  }
  template <class T>
  T* service() const {
    for (auto& s : _services)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Runs frames until Quit or the frame limit; returns the process exit code.
  int Run();
  // One frame.
  void Frame();
  void Quit(int exitCode = 0) {
    _quit = true;
    _exitCode = exitCode;
  }
  bool quitting() const { return _quit; }
  // Frame time not yet covered by fixed steps (less than one step): how far drawing is past
  // the last physics step.
  double fixedStepRemainder() const { return _fixedAccumulator; }

  // The engine's splash screen is over.
  bool isSplashFinished() const;
  // How long the splash screen lasts from start-up, in real seconds (0 without one).
  double splashDuration() const { return _splashUntil; }

  // Objects.
  SceneObject& CreateObject(const std::string& name, Transform* parent = nullptr);
  // Builds an object from the template of that name under parent (nullptr: the active scene).
  SceneObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
  // A copy of an object built from content, under parent (nullptr: the active scene); see
  // ContentLoader::BuildCopy for what is copied.
  SceneObject* Instantiate(const SceneObject& original, Transform* parent = nullptr);
  // An object built from a content node handed over in code (tools and tests), as a scene's
  // object would be.
  SceneObject* InstantiateContent(const nlohmann::json& node, Transform* parent = nullptr);
  // Destroys at the end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(SceneObject& object);
  // An active object by name or path, in any loaded scene.
  SceneObject* Find(const std::string& path) const;
  // Moves a top-level object (or the top of the given object's hierarchy) into the scene that
  // survives scene loads.
  void KeepAcrossLoads(SceneObject& object);

  // Lifecycle, called by objects and components.
  void OnAttached(Component& c);
  void Activate(Component& c);
  void Deactivate(Component& c);
  void DestroyNow(Component& c);

  // Routines and delayed calls.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutines(const Component& owner);
  bool IsRoutineRunning(RoutineHandle handle) const;
  void Invoke(Component& owner, const std::string& method, float seconds, std::function<void()> call);
  void CancelInvoke(const Component& owner, const std::string* method);
  bool IsInvoking(const Component& owner, const std::string& method) const;

  // Counts for tests and diagnostics.
  size_t liveComponentCount() const;
  size_t routineCount() const { return _routines.size(); }

 private:
  struct RoutineEntry {
    RoutineHandle id;
    Component* owner;
    Routine::Handle handle;
    bool stopped = false;
  };
  struct InvokeEntry {
    Component* owner;
    std::string method;
    double due;
    std::function<void()> call;
    bool cancelled = false;
  };
  template <class F>
  void ForEachLive(F&& f);
  SceneObject& Place(std::unique_ptr<SceneObject> object, Transform* parent);
  void RunStarts();
  void RunRoutines();
  void RunInvokes();
  void ProcessDestroys();
  void Compact();
  double NextFrameTime();

  EngineOptions _options;
  ComponentRegistry _registry;
  SceneManager _scenes;
  std::vector<std::unique_ptr<EngineService>> _services;
  std::vector<Component*> _live;
  std::vector<RoutineEntry> _routines;
  std::vector<InvokeEntry> _invokes;
  std::vector<SceneObject*> _pendingDestroyObjects;
  std::vector<Component*> _pendingDestroyComponents;
  RoutineHandle _nextRoutine = 1;
  RoutineHandle _runningRoutine = 0;
  double _fixedAccumulator = 0;
  double _lastClock = -1;
  double _splashUntil = 0;
  bool _quit = false;
  int _exitCode = 0;
};

}  // namespace platform
