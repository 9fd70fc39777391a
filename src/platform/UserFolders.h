#pragma once
#include <string>

namespace platform {

// The per-user folders of the desktop (XDG base directories), each with the game's own folder
// below it. A variable that is unset, empty or relative falls back to its default under HOME;
// with no usable HOME, or before the game has named its folder, the result is empty.
class UserFolders {
 public:
  // The game's own folder name, handed over at start-up.
  static const std::string& appFolder();
  static void SetAppFolder(std::string folder);
  static std::string Config();  // $XDG_CONFIG_HOME/<appFolder>, default ~/.config/<appFolder>
  static std::string Data();    // $XDG_DATA_HOME/<appFolder>, default ~/.local/share/<appFolder>
  static std::string State();   // $XDG_STATE_HOME/<appFolder>, default ~/.local/state/<appFolder>
  static std::string Cache();   // $XDG_CACHE_HOME/<appFolder>, default ~/.cache/<appFolder>
};

}  // namespace platform
