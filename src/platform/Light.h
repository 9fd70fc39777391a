#pragma once
#include <vector>

#include "platform/Component.h"

namespace platform {

enum class LightShadows { None, Hard, Soft };
// Shadow map sizes: 512, 1024, 2048 and 4096 texels square.
enum class ShadowResolution { Low, Medium, High, VeryHigh };

// A directional light shining along its object's forward (+z). With shadows, the strongest
// light draws a shadow map fitted around the main camera's view up to shadowDistance.
class Light : public Component {
 public:
  Color color = Color::White();
  float intensity = 1;
  LightShadows shadows = LightShadows::None;
  ShadowResolution shadowResolution = ShadowResolution::Medium;
  float shadowStrength = 1;   // 0 shadows invisible, 1 no direct light in them
  float shadowBias = 0.05f;   // metres along the light, against shadow acne
  float shadowDistance = 80;  // metres from the camera that get shadows

  static int ShadowMapSize(ShadowResolution r) { return 512 << static_cast<int>(r); }

  // The enabled light with the highest intensity, or nullptr.
  static Light* Strongest();

  // Authored: "color", "intensity", "shadows" ("None"/"Hard"/"Soft"), "shadowResolution"
  // ("Low"/"Medium"/"High"/"VeryHigh"), "shadowStrength", "shadowBias", "shadowDistance".
  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;
  // Start-up state again: nothing registered (while no engine runs).
  static void Reset() { Registry().clear(); }

 private:
  static std::vector<Light*>& Registry();
};

}  // namespace platform
