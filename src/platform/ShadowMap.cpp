#include "platform/ShadowMap.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "platform/Camera.h"
#include "platform/Frustum.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/GraphicsContext.h"
#include "platform/Light.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Shader.h"

namespace platform {

const ShadowMap* ShadowMap::_active = nullptr;

namespace {
// What receivers sample when no map is drawn: a lit 1 × 1 map.
ShadowMap& Fallback() {
  static ShadowMap fallback;
  return fallback;
}

// The centre (distance along the view) and radius of the smallest sphere around the part of
// a perspective view between near and far; it depends on the lens only, never on the pose.
void EnclosingSphere(const Camera& cam, float near, float far, float& along, float& radius) {
  if (cam.orthographic) {
    float h = cam.orthographicSize, w = h * cam.aspect(), half = (far - near) * 0.5f;
    along = (near + far) * 0.5f;
    radius = std::sqrt(w * w + h * h + half * half);
    return;
  }
  float tanV = std::tan(Mathf::Clamp(cam.fieldOfView, 1e-2f, 179.0f) * Deg2Rad * 0.5f);
  float tanH = tanV * cam.aspect();
  float k2 = tanH * tanH + tanV * tanV;
  along = std::min((far + near) * 0.5f * (1 + k2), far);
  float toFar = std::sqrt((far - along) * (far - along) + far * far * k2);
  float toNear = std::sqrt((along - near) * (along - near) + near * near * k2);
  radius = std::max(toFar, toNear);
}

// Where in the map shadows can be seen, and which casters can put them there. Receivers are
// seen within a camera's view as far as the map reaches and between the heights of the lowest
// and highest receiver in any view; that volume, seen from the light, is the region of the map
// worth drawing (the rest is never sampled), and a caster counts when it covers part of the
// region without lying wholly below every receiver in view.
class ShadowRegion {
 public:
  // reach: how far from a camera the map covers receivers.
  ShadowRegion(const Light& light, const Matrix4& lightViewProjection, float reach,
               const std::vector<MeshRenderer*>& renderers, const std::vector<SkinnedMeshRenderer*>& skinned)
      : _lightViewProjection(lightViewProjection), _direction(Vectors::Normalized(light.transform().forward())) {
    std::vector<Camera*> cameras = Camera::allCameras();
    std::vector<Frustum> views;
    for (Camera* c : cameras) views.push_back(Frustum::FromCamera(*c));
    auto receive = [&](const Bounds& b) {
      for (const Frustum& v : views)
        if (v.Intersects(b)) {
          _floor = std::min(_floor, b.min().y);
          _ceiling = std::max(_ceiling, b.max().y);
          return;
        }
    };
    for (MeshRenderer* r : renderers)
      if (r->receiveShadows) receive(r->bounds());
    for (SkinnedMeshRenderer* r : skinned)
      if (r->receiveShadows) receive(r->bounds());
    if (_floor > _ceiling) return;  // nothing in view receives shadows
    for (Camera* c : cameras) AddView(*c, reach);
  }

  bool empty() const { return _lo.x > _hi.x || _lo.y > _hi.y; }
  // The region in the map's texels (x, y, width, height), widened by the soft filter's reach.
  void Texels(int size, int& x, int& y, int& width, int& height) const {
    auto texel = [&](float ndc) { return (ndc * 0.5f + 0.5f) * static_cast<float>(size); };
    int x0 = std::max(0, static_cast<int>(std::floor(texel(_lo.x))) - kMarginTexels);
    int y0 = std::max(0, static_cast<int>(std::floor(texel(_lo.y))) - kMarginTexels);
    int x1 = std::min(size, static_cast<int>(std::ceil(texel(_hi.x))) + kMarginTexels);
    int y1 = std::min(size, static_cast<int>(std::ceil(texel(_hi.y))) + kMarginTexels);
    x = x0;
    y = y0;
    width = std::max(0, x1 - x0);
    height = std::max(0, y1 - y0);
  }

  bool Casts(const Bounds& b) const {
    if (empty()) return false;
    // With the light from above, nothing below every receiver can shade one.
    if (_direction.y < -kLowestLight && b.max().y <= _floor) return false;
    Vector2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
      Vector3 corner = b.center + b.extents * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
      Vector2 p = Project(corner);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    return lo.x <= _hi.x && hi.x >= _lo.x && lo.y <= _hi.y && hi.y >= _lo.y;
  }

 private:
  static constexpr float kLowestLight = 0.05f;  // sine of the lowest light seen as from above
  // The soft filter reads 1.5 texels around a point.
  static constexpr int kMarginTexels = 2;

  Vector2 Project(Vector3 world) const { return Vector2(_lightViewProjection * Vector4(world, 1)); }
  void Add(Vector3 world) {
    Vector2 p = Project(world);
    _lo = glm::min(_lo, p);
    _hi = glm::max(_hi, p);
  }

  // The camera's view as far as reach, cut to the receivers' heights: its twelve edges clipped
  // to that slab, the ends and crossings of what is left taken into the region.
  void AddView(const Camera& c, float reach) {
    float near = std::max(c.nearClipPlane, 1e-3f);
    float far = std::max(std::min(c.farClipPlane, reach), near + 1e-2f);
    const Transform& t = c.transform();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
      float d = i & 4 ? far : near;
      float h = c.orthographic ? c.orthographicSize
                               : d * std::tan(Mathf::Clamp(c.fieldOfView, 1e-2f, 179.0f) * Deg2Rad * 0.5f);
      float w = h * c.aspect();
      corners[i] = t.position() + t.forward() * d + t.right() * (i & 1 ? w : -w) + t.up() * (i & 2 ? h : -h);
    }
    const int edges[12][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}, {6, 7}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : edges) {
      Vector3 a = corners[e[0]], b = corners[e[1]];
      // The part of the edge between the two heights.
      float t0 = 0, t1 = 1;
      if (!Clip(a.y, b.y, _floor, true, t0, t1) || !Clip(a.y, b.y, _ceiling, false, t0, t1)) continue;
      Add(a + (b - a) * t0);
      Add(a + (b - a) * t1);
    }
  }

  // Narrows [t0, t1] of the segment from height ya to yb to where it is above (or below) limit.
  static bool Clip(float ya, float yb, float limit, bool above, float& t0, float& t1) {
    float da = above ? ya - limit : limit - ya, db = above ? yb - limit : limit - yb;
    if (da < 0 && db < 0) return false;
    if (da >= 0 && db >= 0) return true;
    float cross = da / (da - db);
    if (da < 0) t0 = std::max(t0, cross);
    else t1 = std::min(t1, cross);
    return t0 <= t1;
  }

  Matrix4 _lightViewProjection;
  Vector3 _direction;
  float _floor = 1e30f, _ceiling = -1e30f;
  Vector2 _lo{1e30f}, _hi{-1e30f};
};
}  // namespace

ShadowMap::~ShadowMap() {
  if (_generation == GraphicsContext::generation() && GraphicsContext::current()) {
    GLuint t = _texture, f = _framebuffer;
    if (t) glDeleteTextures(1, &t);
    if (f) glDeleteFramebuffers(1, &f);
  }
}

bool ShadowMap::Ensure(int size) {
  if (!GraphicsContext::current()) return false;
  if (_texture && _generation == GraphicsContext::generation() && _size == size) return true;
  if (_texture && _generation == GraphicsContext::generation()) {
    GLuint t = _texture, f = _framebuffer;
    glDeleteTextures(1, &t);
    glDeleteFramebuffers(1, &f);
  }
  _texture = _framebuffer = 0;
  // May be made in the middle of drawing a camera: its target stays bound afterwards.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  GLuint tex = 0, fb = 0;
  glGenTextures(1, &tex);
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);  // leaves the material's units alone
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &fb);
  glBindFramebuffer(GL_FRAMEBUFFER, fb);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, tex, 0);
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A map nothing was drawn into is lit everywhere.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (scissor) glEnable(GL_SCISSOR_TEST);
  if (!complete) {
    Log::Error("shadow map of " + std::to_string(size) + " texels is incomplete");
    glDeleteTextures(1, &tex);
    glDeleteFramebuffers(1, &fb);
    return false;
  }
  _texture = tex;
  _framebuffer = fb;
  _size = size;
  _generation = GraphicsContext::generation();
  return true;
}

Matrix4 ShadowMap::Fit(const Light& light, const Camera& camera, int size, float& depthRange) {
  Vector3 f = Vectors::Normalized(light.transform().forward());
  if (f == Vector3(0)) f = Vector3(0, -1, 0);
  Vector3 up = std::fabs(f.y) < 0.99f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
  Matrix4 view = glm::lookAt(Vector3(0), f, up);
  float near = std::max(camera.nearClipPlane, 1e-3f);
  float far = std::max(std::min(camera.farClipPlane, light.shadowDistance), near + 1e-2f);
  float along, radius;
  EnclosingSphere(camera, near, far, along, radius);
  Vector3 centre = camera.transform().position() + Vectors::Normalized(camera.transform().forward()) * along;
  Vector4 c = view * Vector4(centre, 1);
  float texel = 2 * radius / static_cast<float>(size);
  c.x = std::floor(c.x / texel) * texel;
  c.y = std::floor(c.y / texel) * texel;
  float nearPlane = -c.z - radius - kBehind, farPlane = -c.z + radius;
  depthRange = farPlane - nearPlane;
  return glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius, nearPlane, farPlane) * view;
}

bool ShadowMap::Render(const Light& light, const Camera& camera, const std::vector<MeshRenderer*>& renderers,
                       const std::vector<SkinnedMeshRenderer*>& skinned) {
  if (light.shadows == LightShadows::None) return false;
  int size = Light::ShadowMapSize(light.shadowResolution);
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (maxSize > 0) size = std::min(size, static_cast<int>(maxSize));
  if (!Ensure(size)) return false;
  float depthRange = 1;
  _viewProjection = Fit(light, camera, size, depthRange);
  _strength = Mathf::Clamp01(light.shadowStrength);
  _bias = std::max(light.shadowBias, 0.0f) / depthRange;
  _soft = light.shadows == LightShadows::Soft;

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, size, size);
  // The map covers a sphere around the shadowed part of the main camera's view.
  float near = std::max(camera.nearClipPlane, 1e-3f);
  float along = 0, radius = 0;
  EnclosingSphere(camera, near, std::max(std::min(camera.farClipPlane, light.shadowDistance), near + 1e-2f), along,
                  radius);
  ShadowRegion region(light, _viewProjection, along + radius, renderers, skinned);
  int x = 0, y = 0, w = 0, h = 0;
  region.Texels(size, x, y, w, h);
  // Only the region is cleared and drawn: nothing outside it is ever sampled.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // thin quads and planes cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  Frustum lit = Frustum::FromMatrix(_viewProjection);
  auto casts = [&](const Bounds& b) { return lit.Intersects(b) && region.Casts(b); };
  _castersDrawn = 0;
  for (MeshRenderer* r : renderers)
    if (r->castShadows && casts(r->bounds())) {
      r->DrawShadowCaster(_viewProjection);
      ++_castersDrawn;
    }
  for (SkinnedMeshRenderer* r : skinned)
    if (r->castShadows && casts(r->bounds())) {
      r->DrawShadowCaster(_viewProjection);
      ++_castersDrawn;
    }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_DEPTH_TEST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return true;
}

void ShadowMap::Bind(bool soft) const {
  glActiveTexture(GL_TEXTURE0 + kTextureUnit);
  glBindTexture(GL_TEXTURE_2D, _texture);
  GLint filter = soft ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void ShadowMap::Apply(Shader& shader, bool receive) {
  if (!shader.HasUniform("uShadowMap")) return;
  const ShadowMap* m = _active;
  bool on = receive && m && m->_texture && m->_generation == GraphicsContext::generation();
  if (!on) {
    ShadowMap& f = Fallback();
    if (!f.Ensure(1)) return;
    m = &f;
  }
  m->Bind(on && m->_soft);
  shader.SetInt("uShadowMap", kTextureUnit);
  shader.SetFloat("uShadowStrength", on ? m->_strength : 0.0f);
  if (!on) return;
  Matrix4 toTexture = glm::translate(Matrix4(1), Vector3(0.5f)) * glm::scale(Matrix4(1), Vector3(0.5f));
  shader.SetMatrix("uShadowMatrix", toTexture * m->_viewProjection);
  shader.SetVector("uShadowParams", {1.0f / static_cast<float>(m->_size), m->_bias, m->_soft ? 1.0f : 0.0f, 0});
}

}  // namespace platform
