/*
 * Feeds the ambient colour and the light picked by Light::Strongest into a shader's uniforms.
 */
#include "platform/RenderSettings.h"

#include "platform/Light.h"
#include "platform/Shader.h"
#include "platform/Transform.h"

namespace platform {

namespace {
// A cool, dim fill that keeps shadowed sides readable.
const Color kDefaultAmbient{0.35f, 0.38f, 0.45f, 1};
}  // namespace

Color RenderSettings::ambientLight = kDefaultAmbient;

void RenderSettings::Reset() { ambientLight = kDefaultAmbient; }

void RenderSettings::ApplyLighting(Shader& shader) {
  shader.SetColor("uAmbient", ambientLight);
  Light* light = Light::Strongest();
  if (!light) {
    // With no light, black and a downward unit vector replace whatever an earlier call left in the
    // uniforms.
    shader.SetColor("uLightColor", Color::Black());
    shader.SetVector3("uLightDirection", {0, -1, 0});
    return;
  }
  Color c = light->color;
  // Intensity is folded into the colour without clamping: 0.5 at intensity 3 becomes 1.5.
  shader.SetColor("uLightColor", {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1});
  Vector3 d = light->transform().forward();
  shader.SetVector3("uLightDirection", d);
}

}  // namespace platform
