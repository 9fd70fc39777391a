#pragma once
#include <string_view>

namespace platform {

// The transition an animator layer is in. Authored transitions are named "A -> B"; a cross-fade
// asked for by code is named the same way and answers to its destination state's hash, so that
// CrossFade to a recorded transition hash lands where the recording was going.
struct AnimatorTransitionInfo {
  std::string_view name;
  int nameHash = 0;
  int fullPathHash = 0;
  float normalizedTime = 0;   // 0 at the start, 1 at the end
  float duration = 0;         // in lengths of the source state
  float durationSeconds = 0;

  bool IsName(std::string_view n) const { return !n.empty() && n == name; }
};

}  // namespace platform
