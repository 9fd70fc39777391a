#pragma once

// One animator layer at one instant, as a replay stores it. The transition values are 0 while
// the layer is not in a transition.
struct PlayerAnimatorState {
  int layer = 0;
  int hash = 0;  // full-path hash of the current state
  float time = 0;  // its normalised time
  bool isTrans = false;
  int transHash = 0;
  float transTime = 0;
  float transDuration = 0;

  bool operator==(const PlayerAnimatorState&) const = default;
};
