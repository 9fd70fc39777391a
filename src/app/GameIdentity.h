#pragma once
#include "platform/EngineOptions.h"

// Who the game is to the engine, which knows no game of its own: its title and command name,
// its user folder and package name, its editions with their start-up scenes, and the
// environment variables a developer points the content folder and the diagnostics with.
class GameIdentity {
 public:
  // Names the user folders and the package, and takes the developer's overrides.
  static void Register();
  // The engine options of the game before its command line is read.
  static platform::EngineOptions Options();
};
