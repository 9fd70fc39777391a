#pragma once
// Resumable per-frame routines on C++20 coroutines.
//
//   Routine DoFade() {
//     while (alpha < 1) { alpha += Time::deltaTime(); co_await NextFrame(); }
//   }
//   StartRoutine(DoFade());
//
// A routine runs at once up to its first wait. Waits: NextFrame, WaitSeconds (scaled time),
// WaitRealSeconds (unscaled), WaitUntil / WaitWhile (a condition checked once a frame), another
// Routine (runs it to its end), or anything with an isDone() (an asynchronous load handle).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class Routine;

struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledUntil, RealUntil, Condition, Child };
  Kind kind = Kind::None;
  double until = 0;
  std::function<bool()> ready;  // Condition: resume when it returns true
  std::coroutine_handle<> child;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::coroutine_handle<> parent;  // set while a parent awaits this routine
    bool finished = false;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(_handle); }
  Handle Release() {
    Handle h = _handle;
    _handle = nullptr;
    return h;
  }

  // Awaiting a routine starts it at once and resumes the awaiting one when it ends.
  bool await_ready() const noexcept { return !_handle; }
  bool await_suspend(std::coroutine_handle<> awaiting);
  void await_resume() const noexcept {}

 private:
  Handle _handle;
};

// Steps a routine's frame: resumes the innermost awaited child whose wait is over.
// Returns true when the routine has finished.
bool StepRoutine(Routine::Handle h, double scaledNow, double realNow, bool firstStep);

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {RoutineWait::Kind::NextFrame, 0, {}, {}}; }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitRealSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Condition, 0, condition, {}};
  }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> condition;
  bool await_ready() const { return !condition(); }
  void await_suspend(Routine::Handle h) const {
    auto c = condition;
    h.promise().wait = {RoutineWait::Kind::Condition, 0, [c] { return !c(); }, {}};
  }
  void await_resume() const noexcept {}
};

// Waits for any handle with isDone(), held by shared pointer (asynchronous loads). Await it as a
// named object: GCC 12 destroys a co_await operand's temporaries twice, which frees the handle.
template <class T>
struct WaitDone {
  std::shared_ptr<T> handle;
  bool await_ready() const { return !handle || handle->isDone(); }
  void await_suspend(Routine::Handle h) const {
    auto held = handle;
    h.promise().wait = {RoutineWait::Kind::Condition, 0, [held] { return held->isDone(); }, {}};
  }
  void await_resume() const noexcept {}
};

// The handle of a started routine; an empty handle is 0.
using RoutineHandle = std::uint64_t;

}  // namespace platform
