#pragma once
#include <functional>
#include <string>
#include <vector>

// Measures the frame rate with one option after another: each step switches its option on,
// lets a few frames settle, times the frames that follow on the real clock, and switches it
// back before the next step.
class BenchmarkSweep {
 public:
  struct Step {
    std::string name;
    std::function<void()> apply, undo;
  };
  struct Result {
    std::string name;
    double fps;
  };

  void Add(Step step) { _steps.push_back(std::move(step)); }
  void Start(int warmupFrames, int measuredFrames);
  // One frame passed at real time now (seconds); true when a step has just finished.
  bool Frame(double now);

  bool running() const { return _running; }
  bool finished() const { return !_running && !_results.empty(); }
  const std::vector<Result>& results() const { return _results; }
  size_t stepCount() const { return _steps.size(); }
  // "name: N fps" of a result, as printed.
  static std::string Line(const Result& r);

 private:
  void BeginStep();

  std::vector<Step> _steps;
  std::vector<Result> _results;
  size_t _index = 0;
  int _frame = 0;
  int _warmup = 0, _measured = 0;
  double _started = 0;
  bool _running = false;
};
