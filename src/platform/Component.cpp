/*
 * Switches components on and off and passes their routines and delayed calls to the current
 * engine. Without an engine those requests do nothing, and the queries return false.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled == _enabled) return;
  _enabled = enabled;
  Engine* engine = Engine::current;
  // The flag is already stored at this point, so a change on an inactive object is remembered
  // although no hook runs.
  if (!engine || !_object || !_object->activeInHierarchy() || _state.destroyed) return;
  if (enabled) {
    engine->Activate(*this);
  } else if (_state.enabledCalled) {
    // Cleared before the hook, so that a nested disable from inside OnDisable cannot run it a
    // second time.
    _state.enabledCalled = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return _enabled && !_state.destroyed && _object && _object->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Handle 0 stands for no routine; StopRoutine ignores it and IsRoutineRunning reports false.
  if (!Engine::current) return 0;
  return Engine::current->StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine::current && handle) Engine::current->StopRoutine(handle);
}

void Component::StopAllRoutines() {
  if (Engine::current) Engine::current->StopRoutines(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
  return Engine::current && handle && Engine::current->IsRoutineRunning(handle);
}

void Component::Invoke(const std::string& method, float seconds, std::function<void()> call) {
  if (Engine::current) Engine::current->Invoke(*this, method, seconds, std::move(call));
}

void Component::CancelInvoke(const std::string& method) {
  if (Engine::current) Engine::current->CancelInvoke(*this, &method);
}

void Component::CancelInvoke() {
  if (Engine::current) Engine::current->CancelInvoke(*this, nullptr);
}

bool Component::IsInvoking(const std::string& method) const {
  return Engine::current && Engine::current->IsInvoking(*this, method);
}

}  // namespace platform
