#pragma once
#include <functional>
#include <mutex>
#include <vector>

// The reports of an ad network waiting for the main loop: the network may post from any thread,
// the adapter runs them in its next frame. Held by shared pointer, so that a late report after
// the adapter has gone is dropped harmlessly.
class AdReports {
 public:
  using Report = std::function<void()>;

  void Post(Report report);
  // Runs what was posted before this call, in order; reports posted meanwhile wait.
  void Run();
  bool empty() const;

 private:
  mutable std::mutex _lock;
  std::vector<Report> _queue;
};
