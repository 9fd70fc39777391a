#pragma once
#include <vector>

#include "platform/Component.h"

namespace platform {

enum class LightShadows { None, Hard, Soft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// A directional light shining along its object's forward (+z), and the shadows it should cast.
class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;
  LightShadows shadows = LightShadows::None;
  ShadowResolution shadowResolution = ShadowResolution::Low;

  // The enabled light with the highest intensity, or nullptr.
  static Light* Strongest();

  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::vector<Light*>& Registry();
};

}  // namespace platform
