/*
 * Keeps a static list of renderers and sets their visibility each frame from one view volume.
 * AddObject fills the list, CullingFrustum picks the camera or decides that nothing is culled, and
 * OnFrame applies the result. CullingBox uses the same frustum and renderer search for its own
 * groups.
 */
#include "match/stadium/CullingManager.h"

#include "match/Game.h"
#include "match/camera/CameraController.h"
#include "match/stadium/SpriteAnimator.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Frustum.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"

std::vector<CullObject> CullingManager::_objects;
CullingManager::CameraOverrideSource CullingManager::_cameraOverride = nullptr;

// A mesh renderer wins when the object also has a skinned one; null when it has neither.
platform::Component* CullingManager::FindRenderer(platform::SceneObject& obj) {
  if (auto* m = obj.GetComponent<platform::MeshRenderer>()) return m;
  return obj.GetComponent<platform::SkinnedMeshRenderer>();
}

// Appends to out without clearing it, meshes first and skinned renderers after them.
void CullingManager::FindRenderers(platform::SceneObject& obj, std::vector<platform::Component*>& out) {
  std::vector<platform::MeshRenderer*> meshes;
  std::vector<platform::SkinnedMeshRenderer*> skinned;
  obj.GetComponentsInChildren(meshes);
  obj.GetComponentsInChildren(skinned);
  out.insert(out.end(), meshes.begin(), meshes.end());
  out.insert(out.end(), skinned.begin(), skinned.end());
}

platform::Bounds CullingManager::RendererBounds(platform::Component& renderer) {
  if (auto* m = dynamic_cast<platform::MeshRenderer*>(&renderer)) return m->bounds();
  if (auto* s = dynamic_cast<platform::SkinnedMeshRenderer*>(&renderer)) return s->bounds();
  return {};
}

void CullingManager::AddObject(bool isStatic, platform::SceneObject& obj) {
  platform::Component* renderer = FindRenderer(obj);
  if (!renderer) return;
  CullObject c;
  c.isStatic = isStatic;
  c.renderer = renderer;
  c.animator = obj.GetComponent<platform::Animator>();
  c.spriteAnimator = obj.GetComponent<SpriteAnimator>();
  c.isAnimator = c.animator.get() != nullptr;
  c.isSpriteAnimator = c.spriteAnimator.get() != nullptr;
  // Measured once, at registration. OnFrame uses it only for static entries, so an object that
  // moves must be registered with isStatic false.
  c.staticBounds = RendererBounds(*renderer);
  _objects.push_back(c);
}

platform::Camera* CullingManager::CullingCamera() {
  // An active override decides alone: if its camera is null the result is null, with no return to
  // the match camera.
  if (CameraOverride o = Override(); o.active) return o.camera;
  CameraController* rig = Game::cam.get();
  return rig ? rig->activeCam() : nullptr;
}

// An empty result means that everything is shown, and callers must treat it so.
std::optional<platform::Frustum> CullingManager::CullingFrustum() {
  if (CameraOverride o = Override(); o.active && !o.cullingOn) return std::nullopt;
  platform::Camera* cam = CullingCamera();
  // With no camera to test against nothing can be judged hidden.
  if (!cam) return std::nullopt;
  return platform::Frustum::FromCamera(*cam);
}

// Entries added before this runs are lost, so objects have to register later, as RendererCulling
// does from OnStart.
void CullingManager::OnCreate() { _objects.clear(); }

// The registry lives for its scene: renderers of a finished scene must not be touched again.
void CullingManager::OnDestroy() { _objects.clear(); }

void CullingManager::OnFrame() {
  std::optional<platform::Frustum> frustum = CullingFrustum();
  for (CullObject& c : _objects) {
    platform::Component* renderer = c.renderer.get();
    // The renderer is gone, so its animators are left as they are.
    if (!renderer) continue;
    bool visible = !frustum || frustum->Intersects(c.isStatic ? c.staticBounds : RendererBounds(*renderer));
    if (platform::Animator* a = c.animator.get()) a->SetEnabled(visible);
    // CrowdSystem steps only enabled flip-books, so this is what halts a hidden one.
    if (SpriteAnimator* s = c.spriteAnimator.get()) s->SetEnabled(visible);
    renderer->SetEnabled(visible);
  }
}
