#pragma once
#include "platform/Math.h"

namespace platform {

class Shader;
class Light;

// Scene-wide lighting: the ambient colour, and the directional light that lit shaders use (the
// brightest enabled one).
class RenderSettings {
 public:
  static Color ambientLight;
  static void ApplyLighting(Shader& shader);
};

}  // namespace platform
