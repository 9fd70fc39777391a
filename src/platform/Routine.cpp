#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Time.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine stopped by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (_handle) _handle.destroy();
    _handle = o._handle;
    o._handle = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<> awaiting) {
  auto parent = Handle::from_address(awaiting.address());
  Handle child = _handle;
  child.promise().parent = awaiting;
  parent.promise().wait = {RoutineWait::Kind::Child, 0, {}, child};
  // The child is owned by the awaiting frame's Routine temporary until the child ends.
  child.resume();
  if (child.promise().finished) {
    parent.promise().wait = {};
    return false;  // continue the parent at once
  }
  return true;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::ScaledUntil, Time::time() + seconds, {}, {}};
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wait = {RoutineWait::Kind::RealUntil, Time::realtimeSinceStartup() + seconds, {}, {}};
}

namespace {
bool WaitOver(const RoutineWait& w, double scaledNow, double realNow) {
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::ScaledUntil: return scaledNow >= w.until;
    case RoutineWait::Kind::RealUntil: return realNow >= w.until;
    case RoutineWait::Kind::Condition: return w.ready();
    case RoutineWait::Kind::Child: return false;
  }
  return true;
}
}  // namespace

bool StepRoutine(Routine::Handle h, double scaledNow, double realNow, bool firstStep) {
  if (firstStep) {
    h.resume();
    return h.promise().finished;
  }
  // Walk down to the innermost routine being awaited.
  Routine::Handle current = h;
  while (current.promise().wait.kind == RoutineWait::Kind::Child)
    current = Routine::Handle::from_address(current.promise().wait.child.address());
  if (!WaitOver(current.promise().wait, scaledNow, realNow)) return false;
  current.promise().wait = {};
  current.resume();
  // Finished children hand control back to their parents in the same step.
  while (current.promise().finished && current != h) {
    Routine::Handle parent = Routine::Handle::from_address(current.promise().parent.address());
    parent.promise().wait = {};
    parent.resume();  // the parent's co_await returns; its temporary Routine destroys the child
    current = parent;
  }
  return h.promise().finished;
}

}  // namespace platform
