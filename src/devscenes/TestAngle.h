#pragma once
#include "platform/Component.h"

// Logs each frame the signed ground angle from direction's forward to the way from direction
// to target.
class TestAngle : public platform::Component {
 public:
  platform::Transform* direction = nullptr;
  platform::Transform* target = nullptr;

  float Angle() const;
  void Read(const platform::ContentReader& r) override;
  void OnFrame() override;
};
