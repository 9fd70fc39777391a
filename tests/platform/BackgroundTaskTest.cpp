/*
 * Runs work on other threads and checks how its result, its exception and its lifetime reach the
 * thread that started it. A Gate holds the work back until the test opens it, so that a task can
 * be seen unfinished without relying on timing. Results are fetched with Take, either directly or
 * from a routine that waits across frames. Work that captures locals by reference is sound because
 * dropping the last handle waits for it to finish.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/BackgroundTask.h"
#include "platform/Component.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Holds the work until the test lets it go on.
class Gate {
 public:
  // To be called once per gate: a promise that is set a second time throws.
  void Open() { _open.set_value(); }
  // Returns at once if the gate is already open, so it does not matter whether the work or the
  // test gets there first.
  void Pass() const { _opened.wait(); }

 private:
  std::promise<void> _open;
  // Must stay below the promise, since members are initialised in the order they are declared and
  // this one is made from it.
  std::shared_future<void> _opened = _open.get_future().share();
};

using Numbers = BackgroundTask<std::vector<int>>;

class Taker : public Component {
 public:
  std::optional<std::vector<int>> taken;
  // The handle is taken by value so that the suspended routine keeps the task alive, even if the
  // caller drops its own.
  Routine TakeWhenDone(std::shared_ptr<Numbers> task) {
    WaitDone<Numbers> done{task};  // named: a temporary holding a shared pointer is freed twice by GCC 12
    co_await done;
    taken = task->Take();
  }
};

TEST(BackgroundTaskTest, TheResultIsHandedOverOnceAndOnlyOnce) {
  Gate gate;
  auto task = Numbers::Start([&gate] {
    gate.Pass();
    return std::vector<int>{1, 2, 3};
  });
  EXPECT_FALSE(task->isDone());
  gate.Open();
  task->Wait();
  EXPECT_TRUE(task->isDone());
  EXPECT_EQ(task->Take(), (std::vector<int>{1, 2, 3}));
  // The first Take moved the result out and left the optional empty.
  EXPECT_THROW(task->Take(), std::bad_optional_access);
}

TEST(BackgroundTaskTest, TakeWaitsForWorkStillRunning) {
  Gate gate;
  auto task = Numbers::Start([&gate] {
    gate.Pass();
    return std::vector<int>(1000, 7);
  });
  ASSERT_FALSE(task->isDone());
  // The delay makes it likely that Take is already blocked when the gate opens; the result is
  // right in either order.
  auto opener = BackgroundTask<bool>::Start([&gate] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    gate.Open();
    return true;
  });
  std::vector<int> result = task->Take();
  EXPECT_EQ(std::accumulate(result.begin(), result.end(), 0), 7000);
  EXPECT_TRUE(opener->Take());
}

TEST(BackgroundTaskTest, ARoutineWaitsForTheWorkAndTakesTheResultOnTheMainLoop) {
  TestEngine engine;
  Taker& taker = engine->CreateObject("taker").AddComponent<Taker>();
  Gate gate;
  auto task = Numbers::Start([&gate] {
    gate.Pass();
    return std::vector<int>{4, 5};
  });
  taker.StartRoutine(taker.TakeWhenDone(task));
  engine.Frames(3);
  EXPECT_FALSE(taker.taken);
  gate.Open();
  // Finishing the work does not resume the routine. Wait ensures that it is done before the next
  // frame, in which the routine goes on and takes the result.
  task->Wait();
  engine.Frames(1);
  EXPECT_EQ(taker.taken, (std::vector<int>{4, 5}));
}

TEST(BackgroundTaskTest, WhatTheWorkThrowsComesOutOfTake) {
  // The return type is spelled out because a lambda that just throws would be deduced as void.
  auto task = BackgroundTask<int>::Start([]() -> int { throw std::runtime_error("unreadable"); });
  try {
    task->Take();
    ADD_FAILURE() << "Take returned";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "unreadable");
  }
}

TEST(BackgroundTaskTest, DroppingTheHandleWaitsForTheWork) {
  std::atomic<bool> finished = false;
  auto task = BackgroundTask<int>::Start([&finished] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    finished = true;
    return 0;
  });
  // This is the last handle, so the call blocks until the work ends. Otherwise the work could
  // write to a local that is gone.
  task.reset();
  EXPECT_TRUE(finished);
}

// Records built on the workers and freed on the main loop: what the sanitizers watch.
TEST(BackgroundTaskTest, ManyTasksBuildTheirOwnResultsAtOnce) {
  using Texts = BackgroundTask<std::vector<std::shared_ptr<std::string>>>;
  std::vector<std::shared_ptr<Texts>> tasks;
  for (int t = 0; t < 8; ++t) {
    // The number is captured by value, as the loop moves on while the work runs. Task 2 makes
    // 10000 to 14999, so a result mixed up between tasks shows at its ends.
    tasks.push_back(Texts::Start([t] {
      std::vector<std::shared_ptr<std::string>> texts;
      for (int i = 0; i < 5000; ++i) texts.push_back(std::make_shared<std::string>(std::to_string(t * 5000 + i)));
      return texts;
    }));
  }
  for (int t = 0; t < 8; ++t) {
    auto texts = tasks[static_cast<std::size_t>(t)]->Take();
    ASSERT_EQ(texts.size(), 5000u);
    EXPECT_EQ(*texts.front(), std::to_string(t * 5000));
    EXPECT_EQ(*texts.back(), std::to_string(t * 5000 + 4999));
  }
}

}  // namespace
