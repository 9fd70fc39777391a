#pragma once
#include "platform/Json.h"

namespace bodygen {

// content/models/clips.json: every clip with its file, length, looping, root motion and event
// times, and the table of the animator names the game uses (states, triggers, transitions,
// parameters and signals of the footballers, keepers, officials and the menu model) with the
// clips that serve each.
class Manifest {
 public:
  static platform::Json Build();

 private:
  static platform::Json Clips();
  static platform::Json Names();
  static platform::Json Parameters();
  static platform::Json Layers();
};

}  // namespace bodygen
