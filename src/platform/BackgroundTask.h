#pragma once
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// Work done on a thread of its own while the main loop goes on, such as reading and parsing a
// file. The work must be a pure function of what it captured: no engine, graphics or game
// state, no log. Everything else belongs to the main loop: routines wait for the handle with
// WaitDone, and Take hands the result over only once the work has ended, so what the work
// built is never touched by two threads at once. Dropping the handle waits for unfinished
// work. Should no thread be available, the work runs at once in Start.
template <class R>
class BackgroundTask {
  struct Passkey {};

 public:
  static std::shared_ptr<BackgroundTask> Start(std::function<R()> work) {
    auto task = std::make_shared<BackgroundTask>(Passkey{}, std::move(work));
    try {
      task->_thread = std::thread([raw = task.get()] { raw->Run(); });
    } catch (const std::system_error&) {
      task->Run();
    }
    return task;
  }

  BackgroundTask(Passkey, std::function<R()> work) : _work(std::move(work)) {}
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;
  ~BackgroundTask() { Wait(); }

  // The work has ended, with a result or with an exception.
  bool isDone() const { return _done.load(std::memory_order_acquire); }

  // Blocks the caller until the work has ended.
  void Wait() const {
    if (_thread.joinable()) _thread.join();
  }

  // Waits, then hands over the result, or throws what the work threw. Once: a second call
  // throws std::bad_optional_access.
  R Take() {
    Wait();
    if (_error) std::rethrow_exception(std::exchange(_error, nullptr));
    R result = std::move(_result.value());
    _result.reset();
    return result;
  }

 private:
  void Run() {
    try {
      _result.emplace(_work());
    } catch (...) {
      _error = std::current_exception();
    }
    _work = nullptr;  // what the work captured goes with the thread that used it
    _done.store(true, std::memory_order_release);
  }

  std::function<R()> _work;
  std::optional<R> _result;
  std::exception_ptr _error;
  std::atomic<bool> _done{false};
  mutable std::thread _thread;
};

}  // namespace platform
