#pragma once

namespace platform {
class Transform;
}

// A joint and the share of the look it would take. Authored beside the bending segments; the
// look itself does not read it.
class NonAffectedJoints {
 public:
  platform::Transform* joint = nullptr;
  float effect = 0;
};
