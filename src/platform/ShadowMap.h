#pragma once
#include <vector>

#include "platform/Math.h"

namespace platform {

class Camera;
class Light;
class MeshRenderer;
class SkinnedMeshRenderer;
class Shader;

// The depth of the shadow casters as a directional light sees them. The map is fitted around
// the part of the camera's view that gets shadows: a sphere whose size depends only on the
// camera's lens, its centre snapped to whole texels, so shadow edges do not crawl as the camera
// turns and moves. Casters whose shadow cannot reach anything the camera shows are left out.
class ShadowMap {
 public:
  static constexpr int kTextureUnit = 15;
  // Room behind the fitted sphere for casters between it and the light (stands, towers).
  static constexpr float kBehind = 150;

  ShadowMap() = default;
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Draws the casters; false without graphics or when the light has no shadows.
  bool Render(const Light& light, const Camera& camera, const std::vector<MeshRenderer*>& renderers,
              const std::vector<SkinnedMeshRenderer*>& skinned = {});
  const Matrix4& lightViewProjection() const { return _viewProjection; }
  int size() const { return _size; }
  // Casters drawn into the map by the last Render.
  int castersDrawn() const { return _castersDrawn; }

  // The light's view and projection for a camera at a map size (rendering side and tests).
  static Matrix4 Fit(const Light& light, const Camera& camera, int size, float& depthRange);

  // The map the frame is drawn with (null: no shadows this frame); set by the rendering.
  static const ShadowMap* active() { return _active; }
  static void SetActive(const ShadowMap* m) { _active = m; }
  // Start-up state again: no map drawn.
  static void Reset() { _active = nullptr; }
  // Sets a shader's shadow values from the active map (a receiver), or none. Every draw with a
  // lit shader calls it, so its shadow sampler always has a depth texture bound.
  static void Apply(Shader& shader, bool receive);

 private:
  bool Ensure(int size);
  void Bind(bool soft) const;

  unsigned _texture = 0, _framebuffer = 0, _generation = 0;
  int _size = 0;
  int _castersDrawn = 0;
  Matrix4 _viewProjection{1};
  float _strength = 0, _bias = 0;
  bool _soft = false;
  static const ShadowMap* _active;
};

}  // namespace platform
