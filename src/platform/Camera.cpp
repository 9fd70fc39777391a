/*
 * Keeps a registry of enabled cameras and converts points between world, viewport and screen. Both
 * directions rest on pixelRect and the combined view and projection: world points are projected
 * forwards, screen points go back through the inverse. Screen depth is measured along the camera's
 * forward axis, not along the ray.
 */
#include "platform/Camera.h"

#include <algorithm>

#include "platform/ContentReader.h"
#include "platform/Screen.h"

namespace platform {

std::vector<Camera*>& Camera::Registry() {
  static std::vector<Camera*> cameras;
  return cameras;
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<Camera*> Camera::allCameras() {
  // Sorting a copy leaves the registry in enabling order, which main relies on; the stable sort
  // keeps that order between equal depths.
  std::vector<Camera*> out = Registry();
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

Camera* Camera::main() {
  auto& r = Registry();
  for (Camera* c : r)
    if (c->object().tag() == "MainCamera") return c;
  return r.empty() ? nullptr : r.front();
}

void Camera::Read(const ContentReader& r) {
  r.GetEnum("clearFlags", clearFlags, {"SolidColor", "Depth", "Nothing"});
  r.Get("backgroundColor", backgroundColor);
  r.Get("fieldOfView", fieldOfView);
  r.Get("nearClipPlane", nearClipPlane);
  r.Get("farClipPlane", farClipPlane);
  r.Get("orthographic", orthographic);
  r.Get("orthographicSize", orthographicSize);
  r.Get("depth", depth);
  Vector4 v(rect.x, rect.y, rect.width, rect.height);
  r.Get("rect", v);
  rect = {v.x, v.y, v.z, v.w};
  // "cullingLayers": the layers drawn, as a list of layer numbers.
  if (r.Has("cullingLayers")) {
    std::vector<int> layers;
    r.Get("cullingLayers", layers);
    // The list replaces the mask: layers 0 and 2 give 1 + 4 = 5. Numbers outside 0 to 31 are
    // skipped, as they have no bit.
    cullingMask = 0;
    for (int l : layers)
      if (l >= 0 && l < 32) cullingMask |= 1u << l;
  }
  std::vector<int> size;
  r.Get("targetSize", size);
  if (size.size() == 2 && size[0] > 0 && size[1] > 0 && size[0] <= 8192 && size[1] <= 8192)
    targetTexture = std::make_shared<RenderTexture>(size[0], size[1]);
}

// The rect holds fractions of the target: x 0.5 and width 0.5 on a 1920 wide screen give 960 and
// 960.
Rect Camera::pixelRect() const {
  float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
  float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
  return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
  Rect p = pixelRect();
  return p.height > 0 ? p.width / p.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // Our objects look along +z; the projection looks along -z, hence the flip.
  Matrix4 pose = glm::mat4_cast(glm::inverse(transform().rotation())) * glm::translate(Matrix4(1), -transform().position());
  // The flip comes last: a point 5 ahead is at z 5 in the camera's axes and leaves at -5.
  return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * pose;
}

Matrix4 Camera::projectionMatrix() const {
  // Keeps near above zero and far beyond it, so the projection never divides by zero.
  float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
  if (orthographic) {
    // The size is half the height: 5 at aspect 2 shows an area 20 wide and 10 high.
    float h = orthographicSize, w = h * aspect();
    return glm::ortho(-w, w, -h, h, n, f);
  }
  return glm::perspective(Mathf::Clamp(fieldOfView, 1e-2f, 179.0f) * Deg2Rad, aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector4 clip = viewProjectionMatrix() * Vector4(world, 1);
  // Avoids dividing by zero for a point level with the eye. Points behind the camera keep their
  // negative w, so callers tell them by a negative z.
  float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  float distance = glm::dot(world - transform().position(), transform().forward());
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, distance};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  Rect p = pixelRect();
  return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::NdcFromScreen(Vector2 screen, float ndcZ) const {
  Rect p = pixelRect();
  float x = p.width > 0 ? (screen.x - p.x) / p.width * 2 - 1 : 0;
  float y = p.height > 0 ? (screen.y - p.y) / p.height * 2 - 1 : 0;
  Vector4 w = glm::inverse(viewProjectionMatrix()) * Vector4(x, y, ndcZ, 1);
  return Vector3(w) / w.w;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  Vector3 nearPoint = NdcFromScreen(screen, -1), farPoint = NdcFromScreen(screen, 1);
  return {nearPoint, Vectors::Normalized(farPoint - nearPoint)};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Ray ray = ScreenPointToRay({screen.x, screen.y});
  Vector3 forward = transform().forward();
  float along = glm::dot(ray.direction, forward);
  // The ray starts on the near plane but depth counts from the camera: near 0.3 and depth 10 move
  // it 9.7.
  if (orthographic) return ray.origin + forward * (screen.z - nearClipPlane);
  if (along < 1e-6f) return ray.origin;
  Vector3 eye = transform().position();
  // For a ray 60 degrees off the axis, along is 0.5, so depth 10 lies 20 units along it.
  return eye + ray.direction * (screen.z / along);
}

}  // namespace platform
