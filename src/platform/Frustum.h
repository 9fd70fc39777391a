#pragma once
#include <array>

#include "platform/Math.h"

namespace platform {

// The six planes of a camera's view volume, for telling whether a box can be seen.
class Frustum {
 public:
  Frustum() = default;
  // From a view-projection matrix (clip space -w..w on every axis).
  explicit Frustum(const Matrix4& viewProjection);

  // False only when the box lies wholly outside one of the planes.
  bool Intersects(const Bounds& box) const;

 private:
  std::array<Vector4, 6> _planes{};  // xyz the inward normal, w the offset
};

}  // namespace platform
