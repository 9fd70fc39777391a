#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/Assert.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"

namespace platform {

class ContentReader;

// A behaviour attached to a scene object. The engine calls the hooks:
//   OnCreate       once, the first time the object is active (after authored fields are read)
//   OnEnable       each time the component becomes enabled on an active object
//   OnDisable      each time it stops being so
//   OnStart        once, before its first OnFrame
//   OnFixedStep    each fixed physics step
//   OnFrame        each frame
//   OnAfterAnimation each frame, after animation
//   OnDestroy      when destroyed (only when OnCreate ran)
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const {
    DEBUG_ASSERT(_object, "a component is used only once it is added to an object");
    return *_object;
  }
  Transform& transform() const { return object().transform(); }
  const std::string& name() const { return object().name(); }

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return _state.destroyed; }
  // Expires when the component or its object is destroyed (see Weak).
  std::weak_ptr<const void> aliveToken() const { return _alive; }
  void MarkDestroyed() {
    _state.destroyed = true;
    _alive.reset();
  }

  template <class T>
  T* GetComponent() const { return _object->GetComponent<T>(); }

  // Reads the component's authored fields from scene or template content.
  virtual void Read(const ContentReader&) {}
  // The authored fields (with their "type") this component was built from; null for one made
  // in code. Copies of an object are built again from them.
  const std::shared_ptr<const nlohmann::json>& content() const { return _content; }
  void SetContent(std::shared_ptr<const nlohmann::json> fields) { _content = std::move(fields); }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnAfterAnimation() {}
  virtual void OnDestroy() {}

  // Routines run on this component's object: they stop when it is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  // Named delayed calls on scaled time; they stop when the object is destroyed.
  void Invoke(const std::string& method, float seconds, std::function<void()> call);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

  // Engine bookkeeping.
  struct LifeState {
    bool created = false, enabledCalled = false, started = false, destroyed = false;
  };
  LifeState& lifeState() { return _state; }
  bool isAttached() const { return _object != nullptr; }
  void Bind(SceneObject& owner) { _object = &owner; }

 private:
  SceneObject* _object = nullptr;
  bool _enabled = true;
  LifeState _state;
  std::shared_ptr<const nlohmann::json> _content;
  std::shared_ptr<const void> _alive = std::make_shared<char>();
};

}  // namespace platform
