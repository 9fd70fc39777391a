#pragma once
#include <deque>

namespace platform {

// Keeps the driver at most a few frames behind the game. Each frame drawn is marked when
// handed over; before drawing another, the game waits for the frame that many marks back. A
// software renderer otherwise queues every frame it has not yet drawn, and the queue (with all
// the memory its frames hold) grows as long as drawing is slower than the game.
class FramePacer {
 public:
  explicit FramePacer(int framesAhead = 2) : _framesAhead(framesAhead) {}
  ~FramePacer();
  FramePacer(const FramePacer&) = delete;
  FramePacer& operator=(const FramePacer&) = delete;

  // Before drawing: waits until no more than framesAhead - 1 marked frames are unfinished.
  void WaitForRoom();
  // After handing a frame to the driver.
  void MarkFrame();
  // Marked frames not known to be finished.
  int pending() const { return static_cast<int>(_fences.size()); }

 private:
  void Forget();

  int _framesAhead;
  std::deque<void*> _fences;
  unsigned _generation = 0;
};

}  // namespace platform
