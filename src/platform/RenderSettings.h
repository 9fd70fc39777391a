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
  // Start-up state again: the default ambient colour.
  static void Reset();
  static void ApplyLighting(Shader& shader);
};

}  // namespace platform
