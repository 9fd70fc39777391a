#pragma once
#include <vector>

#include "platform/Math.h"
#include "ui/AppControl.h"

// Moves its object's anchored position to the edition's point.
class AppPositionControl : public AppControl {
 public:
  std::vector<platform::Vector2> positions;

  void Read(const platform::ContentReader& r) override;

 protected:
  void Apply() override;
};
