#pragma once
#include <array>

#include "platform/Math.h"

namespace platform {

class Camera;

// The six planes of a view volume, normals pointing inwards: left, right, bottom, top, near,
// far. Tests are conservative: a box near a corner outside may still count as inside.
class Frustum {
 public:
  static Frustum FromMatrix(const Matrix4& viewProjection);
  static Frustum FromCamera(const Camera& camera);

  const std::array<Plane, 6>& planes() const { return _planes; }
  bool Contains(Vector3 p) const;
  bool Intersects(const Bounds& b) const;

 private:
  std::array<Plane, 6> _planes;
};

}  // namespace platform
