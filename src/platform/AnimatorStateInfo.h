#pragma once
#include <string_view>

namespace platform {

// One animator layer's state at this moment. The name points into the controller, which
// outlives the answer as long as the animator keeps it.
struct AnimatorStateInfo {
  std::string_view name;      // "Idle"
  std::string_view fullName;  // "Base.Idle"
  int shortNameHash = 0;
  int fullPathHash = 0;
  // Plays so far in lengths of the state: 2.5 is half way through its third round.
  float normalizedTime = 0;
  float length = 0;  // seconds
  float speed = 1;
  bool loop = false;

  bool IsName(std::string_view n) const { return !n.empty() && (n == name || n == fullName); }
};

}  // namespace platform
