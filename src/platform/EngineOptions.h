#pragma once
#include <string>
#include <vector>

namespace platform {

// A build of the game that starts from a scene of its own.
struct Edition {
  std::string name;        // as given to --edition
  std::string startScene;
};

struct EngineOptions {
  // What the game tells the engine about itself before it starts.
  std::string title;              // the window's title; the splash screen shows it in capitals
  std::string program;            // the command's name in the usage text
  std::vector<Edition> editions;  // the first runs unless --edition names another

  bool headless = false;        // render off-screen, no window
  bool unattended = false;      // nobody at the controls (a headless run from the command line)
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

  // Parses the game's command line into out, whose editions are already given; returns false
  // with a message on bad input.
  static bool Parse(int argc, char** argv, EngineOptions& out, std::string& error);
  std::string Usage() const;
};

}  // namespace platform
