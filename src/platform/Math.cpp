/*
 * Solves the geometry behind picking, bounds, steering and orientation. Angles are degrees at the
 * interface and radians inside. Directions too short to normalise give the identity rotation
 * instead of dividing by zero, and cosines are clamped before acos or asin because rounding can
 * carry them past 1.
 */
#include "platform/Math.h"

namespace platform {

bool Plane::Raycast(const Ray& ray, float& enter) const {
  float denom = glm::dot(ray.direction, normal);
  // Solves dot(normal, origin + t * direction) + distance = 0 for t. From (0, 5, 0) straight down
  // onto the plane y = 0, num is -5 and denom is -1, so enter is 5.
  float num = -glm::dot(ray.origin, normal) - distance;
  if (std::fabs(denom) < 1e-6f) {
    enter = 0;
    return false;
  }
  enter = num / denom;
  // A plane behind the ray gives false, yet enter still holds the negative distance; only a
  // parallel ray sets it to 0.
  return enter > 0;
}

void Bounds::Encapsulate(Vector3 p) {
  // Both corners are taken before center changes, since min() and max() derive from it. A default
  // box is the point at the origin, so growing one keeps the origin inside.
  Vector3 lo = glm::min(min(), p), hi = glm::max(max(), p);
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

bool Bounds::Contains(Vector3 p) const {
  Vector3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

namespace Vectors {

float Angle(Vector3 from, Vector3 to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0;
  return std::acos(Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
  Vector3 d = target - cur;
  float m = glm::length(d);
  return (m <= maxDelta || m == 0) ? target : cur + d / m * maxDelta;
}

Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
  Vector2 d = target - cur;
  float m = glm::length(d);
  return (m <= maxDelta || m == 0) ? target : cur + d / m * maxDelta;
}

}  // namespace Vectors

namespace Rotations {

Quaternion AngleAxis(float angleDeg, Vector3 axis) {
  Vector3 n = Vectors::Normalized(axis);
  if (n == Vector3(0)) return Identity();
  return glm::angleAxis(angleDeg * Deg2Rad, n);
}

Quaternion Euler(Vector3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 EulerAngles(Quaternion q) {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sx = -m[2][1];  // row 1, column 2
  sx = Mathf::Clamp(sx, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  // Near x = ±90 degrees, y and z turn about the same axis and cannot be told apart, so the other
  // branch gives the whole turn to y and sets z to 0.
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  auto wrap = [](float rad) {
    float deg = std::fmod(rad * Rad2Deg, 360.0f);
    return deg < 0 ? deg + 360.0f : deg;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Vectors::Normalized(forward);
  if (f == Vector3(0)) return Identity();
  Vector3 r = glm::cross(up, f);
  // With up parallel to forward the cross product vanishes, so another axis stands in: y, or x
  // when forward is itself nearly vertical.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::fabs(f.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), f);
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = Vectors::Normalized(from), b = Vectors::Normalized(to);
  if (a == Vector3(0) || b == Vector3(0)) return Identity();
  return glm::rotation(a, b);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return glm::slerp(a, b, Mathf::Clamp01(t)); }

float Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, hence the absolute value.
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // The threshold treats rotations within about 0.16 degrees as equal, and RotateTowards then
  // returns its target outright.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Rad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  // A limit of 10 degrees on a 40 degree gap gives t = 0.25.
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace Rotations
}  // namespace platform
