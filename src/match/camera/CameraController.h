#pragma once
#include "platform/Component.h"

namespace platform {
class Camera;
}

// The match camera rig: registers as Game::cam and holds the camera that draws the match.
class CameraController : public platform::Component {
 public:
  platform::Camera* activeCam = nullptr;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
};
