#pragma once
// Vectors, quaternions and matrices for every layer of the game.
// Conventions: y is up; a positive angle about the up axis turns +z towards +x;
// an object's forward is its local +z, its right is +x.
#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

constexpr float Deg2Rad = 0.017453292519943295f;
constexpr float Rad2Deg = 57.29577951308232f;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  bool operator==(const Color&) const = default;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;  // the plane holds every p with dot(normal, p) + distance == 0
  static Plane FromNormalAndPoint(Vector3 n, Vector3 p) {
    Vector3 u = glm::normalize(n);
    return {u, -glm::dot(u, p)};
  }
  bool Raycast(const Ray& ray, float& enter) const;
  float GetDistanceToPoint(Vector3 p) const { return glm::dot(normal, p) + distance; }
};

struct Bounds {
  Vector3 center{0};
  Vector3 extents{0};
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  void Encapsulate(Vector3 p);
  bool Contains(Vector3 p) const;
};

namespace Mathf {
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float cur, float target, float maxDelta) {
  return std::fabs(target - cur) <= maxDelta ? target : cur + (target > cur ? maxDelta : -maxDelta);
}
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Shortest difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  return d > 180.0f ? d - 360.0f : d;
}
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8);
}
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
}  // namespace Mathf

namespace Vectors {
inline float Magnitude(Vector3 v) { return glm::length(v); }
inline float SqrMagnitude(Vector3 v) { return glm::dot(v, v); }
// Vectors no longer than 1e-5 normalise to zero.
inline Vector3 Normalized(Vector3 v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vector3(0);
}
inline Vector2 Normalized(Vector2 v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vector2(0);
}
inline float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }
inline float Distance(Vector2 a, Vector2 b) { return glm::length(a - b); }
// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
float Angle(Vector3 from, Vector3 to);
Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta);
Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta);
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
inline Vector3 Project(Vector3 v, Vector3 onNormal) {
  float sq = glm::dot(onNormal, onNormal);
  return sq < 1e-15f ? Vector3(0) : onNormal * (glm::dot(v, onNormal) / sq);
}
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
inline Vector3 ClampMagnitude(Vector3 v, float maxLength) {
  float m = glm::length(v);
  return m > maxLength && m > 0 ? v * (maxLength / m) : v;
}
inline constexpr Vector3 up() { return {0, 1, 0}; }
inline constexpr Vector3 forward() { return {0, 0, 1}; }
inline constexpr Vector3 right() { return {1, 0, 0}; }
}  // namespace Vectors

namespace Rotations {
// Rotation of angleDeg degrees about axis (right-handed about the axis, so about +y +z turns to +x).
Quaternion AngleAxis(float angleDeg, Vector3 axis);
// Euler angles in degrees, applied z first, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Euler angles in degrees of q, each in [0, 360).
Vector3 EulerAngles(Quaternion q);
// The rotation whose forward is forward and whose up lies in the plane of forward and up.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);
inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
}  // namespace Rotations

}  // namespace platform
