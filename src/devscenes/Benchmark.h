#pragma once
#include "platform/Component.h"
#include "platform/Weak.h"

namespace platform {
class Camera;
class Toggle;
}  // namespace platform

// The rendering benchmark scene's controller, as far as the stadium culling reads it: the
// scene's camera and the panel's culling switch.
class Benchmark : public platform::Component {
 public:
  static bool isActive;
  static platform::Weak<Benchmark> current;
  // Start-up state again: no benchmark running.
  static void Reset() {
    isActive = false;
    current = nullptr;
  }

  platform::Camera* cam = nullptr;
  platform::Toggle* culling = nullptr;

  // No switch on the panel counts as culling on.
  bool isCullingOn() const;

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
};
