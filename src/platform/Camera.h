#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RenderTexture.h"

namespace platform {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Draws the scene's mesh renderers from its object's pose (looking along the object's +z)
// into the screen or a render texture. Cameras draw in order of depth, lowest first.
class Camera : public Component {
 public:
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor{0.05f, 0.09f, 0.18f, 1};
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f, farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float depth = 0;
  Rect rect{0, 0, 1, 1};  // viewport, fractions of the target
  std::shared_ptr<RenderTexture> targetTexture;
  // The object layers it draws, one bit each (layer n is bit n): every layer unless set.
  unsigned cullingMask = ~0u;

  bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }

  // The enabled camera tagged "MainCamera", else the first enabled one; nullptr when none.
  static Camera* main();
  // Enabled cameras in order of depth.
  static std::vector<Camera*> allCameras();

  void Read(const ContentReader& r) override;
  void OnEnable() override;
  void OnDisable() override;

  Rect pixelRect() const;
  float aspect() const;
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;
  Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // Pixels with the origin at the lower left of the target; z is the distance in front.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // A screen point (z the distance in front) back into the world.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  // Start-up state again: nothing registered (while no engine runs).
  static void Reset() { Registry().clear(); }

 private:
  Vector3 NdcFromScreen(Vector2 screen, float ndcZ) const;
  static std::vector<Camera*>& Registry();
};

}  // namespace platform
