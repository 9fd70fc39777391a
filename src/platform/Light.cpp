/*
 * Keeps a shared list of enabled lights, which OnEnable and OnDisable maintain and Strongest
 * searches. The list holds plain pointers and owns nothing, so a light must be disabled before it
 * is destroyed.
 */
#include "platform/Light.h"

#include <algorithm>

#include "platform/ContentReader.h"

namespace platform {

std::vector<Light*>& Light::Registry() {
  static std::vector<Light*> lights;
  return lights;
}

void Light::OnEnable() { Registry().push_back(this); }

void Light::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Light* Light::Strongest() {
  Light* best = nullptr;
  for (Light* l : Registry())
    if (!best || l->intensity > best->intensity) best = l;
  return best;
}

void Light::Read(const ContentReader& r) {
  r.Get("color", color);
  r.Get("intensity", intensity);
  r.GetEnum("shadows", shadows, {"None", "Hard", "Soft"});
  r.GetEnum("shadowResolution", shadowResolution, {"Low", "Medium", "High", "VeryHigh"});
  r.Get("shadowStrength", shadowStrength);
  r.Get("shadowBias", shadowBias);
  r.Get("shadowDistance", shadowDistance);
  // Keeps the value within the enum, as ShadowMapSize shifts by it: 3 gives 512 << 3, or 4096.
  shadowResolution = static_cast<ShadowResolution>(std::clamp(static_cast<int>(shadowResolution), 0, 3));
  shadows = static_cast<LightShadows>(std::clamp(static_cast<int>(shadows), 0, 2));
}

}  // namespace platform
