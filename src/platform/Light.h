#pragma once
#include <vector>

#include "platform/Component.h"

namespace platform {

// A directional light shining along its object's forward (+z).
class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;

  // The enabled light with the highest intensity, or nullptr.
  static Light* Strongest();

  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Light*>& Registry();
};

}  // namespace platform
