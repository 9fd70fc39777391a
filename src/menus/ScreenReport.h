#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Component;
}

// What the screens tell a test in a real window, only when the game runs verbose: "screen:"
// lines naming what showed and where its parts are, a part's place as "target NAME X Y" in
// screen pixels (y up from the bottom).
class ScreenReport {
 public:
  using Targets = std::vector<std::pair<std::string, const platform::Component*>>;

  static bool active();
  static void Say(const std::string& line);
  // The places of the parts that are showing, then "NAME ready".
  static void Ready(const std::string& name, const Targets& targets);
};
