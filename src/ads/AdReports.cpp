/*
 * Queues callbacks under a lock and runs them outside it, so a running report may itself post
 * without deadlocking.
 */
#include "ads/AdReports.h"

#include <utility>

void AdReports::Post(Report report) {
  if (!report) return;
  std::lock_guard guard(_lock);
  _queue.push_back(std::move(report));
}

void AdReports::Run() {
  std::vector<Report> due;
  {
    std::lock_guard guard(_lock);
    due.swap(_queue);
  }
  for (Report& report : due) report();
}

bool AdReports::empty() const {
  std::lock_guard guard(_lock);
  return _queue.empty();
}
