#pragma once
#include <string>

namespace platform {

struct EngineOptions {
  bool headless = false;        // render off-screen, no window
  bool graphics = true;         // false: no rendering at all (unit tests)
  bool audio = true;
  long frames = 0;              // quit after this many frames (0: run until closed)
  std::string screenshot;       // write the last frame here as PNG
  int width = 1280, height = 720;
  std::string startScene;       // the scene loaded first
  std::string firstScene;       // developer override of the scene opened after start-up
  // Each frame lasts exactly this long (seconds) in scaled and real time; 0 measures the clock.
  // Negative: one frame at the target frame rate (headless runs).
  double fixedFrameTime = 0;
  bool splash = true;           // show the engine's splash screen at start
  bool verbose = false;

  // Parses the game's command line; returns false with a message on bad input.
  static bool Parse(int argc, char** argv, EngineOptions& out, std::string& error);
  static const char* Usage();
};

}  // namespace platform
