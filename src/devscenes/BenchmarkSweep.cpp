/*
 * Steps through a list of options, driven by one Frame call per rendered frame: BeginStep applies
 * an option, and Frame times it, stores the result, undoes it and begins the next.
 */
#include "devscenes/BenchmarkSweep.h"

#include <algorithm>
#include <cstdio>

void BenchmarkSweep::Start(int warmupFrames, int measuredFrames) {
  _results.clear();
  _warmup = std::max(0, warmupFrames);
  // At least one frame, so that each step has an interval to time.
  _measured = std::max(1, measuredFrames);
  _index = 0;
  _running = !_steps.empty();
  if (_running) BeginStep();
}

void BenchmarkSweep::BeginStep() {
  _frame = 0;
  _started = 0;
  if (_steps[_index].apply) _steps[_index].apply();
}

bool BenchmarkSweep::Frame(double now) {
  if (!_running) return false;
  // With 4 warm-up and 100 measured frames, the clock starts on call 5 and the step ends on call
  // 105, exactly 100 frame intervals later.
  if (_frame++ == _warmup) _started = now;
  if (_frame <= _warmup + _measured) return false;
  double elapsed = now - _started;
  _results.push_back({_steps[_index].name, elapsed > 0 ? _measured / elapsed : 0});
  if (_steps[_index].undo) _steps[_index].undo();
  if (++_index < _steps.size()) BeginStep();
  else _running = false;
  return true;
}

std::string BenchmarkSweep::Line(const Result& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%-22s %8.1f fps", (r.name + ":").c_str(), r.fps);
  return text;
}
