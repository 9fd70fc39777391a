#pragma once
#include <optional>
#include <vector>

#include "match/stadium/CullObject.h"
#include "platform/Component.h"

namespace platform {
class Camera;
class Frustum;
}  // namespace platform

// The culling registry: each frame every registered renderer is shown, with its animator and
// flip-book running, exactly when the camera's view volume meets its bounds.
class CullingManager : public platform::Component {
 public:
  static std::vector<CullObject> _objects;
  // Start-up state again: nothing to cull.
  static void Reset() { _objects.clear(); }

  // Registers obj's renderer (mesh or skinned) with its animators; nothing without a renderer.
  static void AddObject(bool isStatic, platform::SceneObject& obj);

  // A developer scene filming the stadium with a camera of its own (the rendering benchmark)
  // takes the match camera's place while it runs, and may switch culling off. The game
  // registers where it is found at start-up.
  struct CameraOverride {
    bool active = false;
    platform::Camera* camera = nullptr;
    bool cullingOn = true;
  };
  using CameraOverrideSource = CameraOverride (*)();
  static void SetCameraOverride(CameraOverrideSource source) { _cameraOverride = source; }

  // The camera culling tests against: the benchmark's while it runs, else the match camera.
  static platform::Camera* CullingCamera();
  // The view volume to test against, or none when the benchmark has culling switched off.
  static std::optional<platform::Frustum> CullingFrustum();
  // The mesh or skinned renderers of obj and its active children.
  static void FindRenderers(platform::SceneObject& obj, std::vector<platform::Component*>& out);
  static platform::Component* FindRenderer(platform::SceneObject& obj);
  static platform::Bounds RendererBounds(platform::Component& renderer);

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  static CameraOverride Override() { return _cameraOverride ? _cameraOverride() : CameraOverride{}; }
  static CameraOverrideSource _cameraOverride;
};
