#pragma once

// Hands the lower layers what they ask of the game, once at start-up: the player-model loader
// as the kits' source, whether a match runs and the settings panel's palette for the settings,
// the interface's setter for the records' screen values, the installation's id for the saved
// careers, the phone check for the authored polygons, the rendering benchmark's camera for the
// stadium culling, and the edition for the formations. Each reads the game's state when asked,
// so registering early is enough.
class GameHooks {
 public:
  static void Register();
};
