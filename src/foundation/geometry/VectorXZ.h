#pragma once
#include <cmath>

#include "platform/Math.h"

// Vector operations on the ground plane (x, z): the height of every input is ignored and every
// result lies at y = 0.
class VectorXZ {
 public:
  static platform::Vector3 XZ(platform::Vector3 v) { return {v.x, 0, v.z}; }
  // Unit length over x and z; the zero vector when the ground length is not above 1e-5.
  static platform::Vector3 Normalize(platform::Vector3 v) {
    float m = Magnitude(v);
    return m > 1e-5f ? platform::Vector3(v.x / m, 0, v.z / m) : platform::Vector3(0);
  }
  static float Magnitude(platform::Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
  static float Distance(platform::Vector3 v1, platform::Vector3 v2) {
    float dx = v1.x - v2.x, dz = v1.z - v2.z;
    return std::sqrt(dx * dx + dz * dz);
  }
  // Unsigned angle in degrees (0 to 180) between the ground directions; 0 when either is zero.
  static float Angle(platform::Vector3 v1, platform::Vector3 v2);
  // The same angle, positive when turning from v1 to v2 goes from +z towards +x.
  static float SignedAngle(platform::Vector3 v1, platform::Vector3 v2);
  // x then z drawn in [-1, 1] and normalised: not uniform in angle.
  static platform::Vector3 RandomDirection();
};
