#pragma once
#include "platform/Component.h"

namespace platform {
class Camera;
}

// A camera rig that follows its target, closing a share of the distance each frame.
class CameraController2 : public platform::Component {
 public:
  platform::Transform* target = nullptr;
  float moveSpeed = 3;
  platform::Camera* cam = nullptr;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnAfterAnimation() override;
};
