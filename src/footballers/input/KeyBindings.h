#pragma once

// The desktop keys behind the platform input names of the match's action keys ("Pass",
// "Through", "Shoot", "PressSprint", "Tackle", "Slide", "Select"). The steering axes are the
// platform's own "Horizontal" and "Vertical" (arrows and WASD).
class KeyBindings {
 public:
  // Defines each name that the platform input does not know yet, so that a configuration made
  // earlier stays.
  static void Define();
};
