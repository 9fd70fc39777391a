/*
 * Projects triangles to the screen, tests each covered pixel against a depth buffer, then shades
 * and lights it. LookAt must come before the first Triangle, because the matrices start as
 * identity. Colours stay floating point until Pixels turns them into bytes.
 */
#include "Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace bodygen {

Rasterizer::Rasterizer(int width, int height, Color background)
    : _width(width),
      _height(height),
      _colour(static_cast<size_t>(width) * height, background),
      _depth(static_cast<size_t>(width) * height, 1e30f) {}

// The field of view is vertical, in degrees; the width follows from the aspect ratio. The line of
// sight must not be vertical, or the cross product with the up axis is zero and cannot be
// normalised.
void Rasterizer::LookAt(Vector3 eye, Vector3 target, float fieldOfView) {
  _eye = eye;
  // The game's view: the camera looks along its +z, +x to the right on screen.
  Vector3 f = glm::normalize(target - eye), r = glm::normalize(glm::cross(Vector3(0, 1, 0), f)), u = glm::cross(f, r);
  _view = Matrix4(1);
  for (int i = 0; i < 3; ++i) {
    _view[i][0] = r[i];
    _view[i][1] = u[i];
    _view[i][2] = f[i];
  }
  _view[3] = Vector4(-glm::dot(r, eye), -glm::dot(u, eye), -glm::dot(f, eye), 1);
  _projection = Matrix4(1);
  _projection[0][0] = 1.0f / std::tan(glm::radians(fieldOfView) / 2) * _height / _width;
  _projection[1][1] = 1.0f / std::tan(glm::radians(fieldOfView) / 2);
}

Vector3 Rasterizer::Project(Vector3 p) const {
  Vector4 v = _view * Vector4(p, 1);
  // Keeps the division finite for points at or behind the eye; the true depth is still returned so
  // that Triangle can reject them.
  float z = std::max(v.z, 1e-3f);
  float x = _projection[0][0] * v.x / z, y = _projection[1][1] * v.y / z;
  return {(x * 0.5f + 0.5f) * _width, (y * 0.5f + 0.5f) * _height, v.z};
}

void Rasterizer::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Shader& shader) {
  Vector3 pa = Project(a.position), pb = Project(b.position), pc = Project(c.position);
  // There is no clipping: one corner too near or behind the camera drops the whole triangle.
  if (pa.z < 0.05f || pb.z < 0.05f || pc.z < 0.05f) return;
  float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
  // Front faces wind anticlockwise on screen.
  if (area <= 0) return;
  int x0 = std::max(0, static_cast<int>(std::floor(std::min({pa.x, pb.x, pc.x}))));
  int x1 = std::min(_width - 1, static_cast<int>(std::ceil(std::max({pa.x, pb.x, pc.x}))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min({pa.y, pb.y, pc.y}))));
  int y1 = std::min(_height - 1, static_cast<int>(std::ceil(std::max({pa.y, pb.y, pc.y}))));
  const Vector3 light = glm::normalize(Vector3(0.4f, 0.8f, -0.45f));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float w0 = ((pb.x - px) * (pc.y - py) - (pb.y - py) * (pc.x - px)) / area;
      float w1 = ((pc.x - px) * (pa.y - py) - (pc.y - py) * (pa.x - px)) / area;
      float w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      // Perspective-correct interpolation.
      float iz = w0 / pa.z + w1 / pb.z + w2 / pc.z;
      float depth = 1 / iz;
      size_t i = static_cast<size_t>(y) * _width + x;
      // On equal depth the surface drawn first stays.
      if (depth >= _depth[i]) continue;
      // Weights corrected for depth; they add up to 1 again.
      float k0 = w0 / pa.z * depth, k1 = w1 / pb.z * depth, k2 = w2 / pc.z * depth;
      Vector2 uv = a.uv * k0 + b.uv * k1 + c.uv * k2;
      Vector3 n = glm::normalize(a.normal * k0 + b.normal * k1 + c.normal * k2);
      Color col = shader(uv);
      // Cut out before the depth write, so whatever lies behind can still show through.
      if (col.a < 0.5f) continue;
      // Surfaces turned away from the light keep 0.45 of their colour; fully lit ones reach 1.1,
      // hence the caps below.
      float lit = 0.45f + 0.65f * std::max(0.0f, glm::dot(n, light));
      _depth[i] = depth;
      _colour[i] = {std::min(1.0f, col.r * lit), std::min(1.0f, col.g * lit), std::min(1.0f, col.b * lit), 1};
    }
}

std::vector<std::uint8_t> Rasterizer::Pixels() const {
  std::vector<std::uint8_t> out;
  out.reserve(_colour.size() * 4);
  for (const Color& c : _colour)
    for (float v : {c.r, c.g, c.b, c.a})
      out.push_back(static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f));
  return out;
}

}  // namespace bodygen
