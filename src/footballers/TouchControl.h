#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class MeshRenderer;
}

// The tap-to-aim marker on the pitch.
class TouchControl : public platform::Component {
 public:
  static TouchControl* current;
  // Start-up state again: none.
  static void Reset() { current = nullptr; }

  // The tap has been used for a kick.
  bool shotOk = false;
  platform::Vector3 position{0};

  // The marker is shown.
  bool isActive() const;
  void Show(platform::Vector3 point);
  void Hide();
  float showTime() const { return _showTime; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  platform::MeshRenderer* _renderer = nullptr;
  float _showTime = 0;
};
