#include "platform/Frustum.h"

#include "platform/Camera.h"

namespace platform {

Frustum Frustum::FromMatrix(const Matrix4& m) {
  // Rows of the matrix combined give the clip planes (x, y, z between -w and w).
  auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  Vector4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  Frustum f;
  for (int i = 0; i < 6; ++i) {
    Vector3 n(p[i]);
    float len = glm::length(n);
    f._planes[i] = len > 0 ? Plane{n / len, p[i].w / len} : Plane{Vector3(0), 1};
  }
  return f;
}

Frustum Frustum::FromCamera(const Camera& camera) { return FromMatrix(camera.viewProjectionMatrix()); }

bool Frustum::Contains(Vector3 p) const {
  for (const Plane& plane : _planes)
    if (plane.GetDistanceToPoint(p) < 0) return false;
  return true;
}

bool Frustum::Intersects(const Bounds& b) const {
  for (const Plane& plane : _planes) {
    // The corner furthest along the plane's normal.
    Vector3 n = plane.normal;
    Vector3 far = b.center + Vector3(n.x >= 0 ? b.extents.x : -b.extents.x, n.y >= 0 ? b.extents.y : -b.extents.y,
                                     n.z >= 0 ? b.extents.z : -b.extents.z);
    if (plane.GetDistanceToPoint(far) < 0) return false;
  }
  return true;
}

}  // namespace platform
