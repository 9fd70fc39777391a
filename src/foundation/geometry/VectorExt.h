#pragma once
#include "platform/Math.h"

// Small operations on 2D and 3D vectors.
class VectorExt {
 public:
  // Exactly zero, without tolerance.
  static bool IsZero(platform::Vector2 v) { return v.x == 0 && v.y == 0; }
  static bool IsZero(platform::Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
  static float Distance(platform::Vector2 self, platform::Vector2 v) { return glm::length(self - v); }
  static float Distance(platform::Vector3 self, platform::Vector3 v) { return glm::length(self - v); }
  static platform::Vector3 XZ(platform::Vector3 self) { return {self.x, 0, self.z}; }
};
