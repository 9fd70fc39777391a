#pragma once

namespace platform {
class Transform;
}

// One swinging joint of the stand's camera robot and the two points it turns between.
struct BoneInfo {
  platform::Transform* transform = nullptr;
  float rotationSpeed = 0;
  platform::Transform* p1 = nullptr;
  platform::Transform* p2 = nullptr;
  platform::Transform* target = nullptr;
  float nextUpdateTime = 0;
};
