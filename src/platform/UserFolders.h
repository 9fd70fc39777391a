#pragma once
#include <string>

namespace platform {

// The per-user folders of the desktop (XDG base directories), each with the game's own folder
// below it. A variable that is unset, empty or relative falls back to its default under HOME;
// with no usable HOME either the result is empty.
class UserFolders {
 public:
  static constexpr const char* appFolder = "touchline";
  static std::string Config();  // $XDG_CONFIG_HOME/touchline, default ~/.config/touchline
  static std::string Data();    // $XDG_DATA_HOME/touchline, default ~/.local/share/touchline
  static std::string State();   // $XDG_STATE_HOME/touchline, default ~/.local/state/touchline
  static std::string Cache();   // $XDG_CACHE_HOME/touchline, default ~/.cache/touchline
};

}  // namespace platform
