#include "platform/Frustum.h"

namespace platform {

Frustum::Frustum(const Matrix4& m) {
  Vector4 r[4];
  for (int i = 0; i < 4; ++i) r[i] = Vector4(m[0][i], m[1][i], m[2][i], m[3][i]);
  _planes = {r[3] + r[0], r[3] - r[0], r[3] + r[1], r[3] - r[1], r[3] + r[2], r[3] - r[2]};
}

bool Frustum::Intersects(const Bounds& box) const {
  for (const Vector4& p : _planes) {
    Vector3 n(p);
    float distance = glm::dot(n, box.center) + p.w;
    float reach = glm::dot(glm::abs(n), box.extents);
    if (distance < -reach) return false;
  }
  return true;
}

}  // namespace platform
