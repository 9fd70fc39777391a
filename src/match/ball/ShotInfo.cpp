#include "match/ball/ShotInfo.h"

#include <cmath>

#include "foundation/geometry/VectorXZ.h"

using platform::Vector3;

void ShotInfo::ResetKickParams() {
  isSkillHit = isMotionHit = isTrickShot = false;
  shotLimb = Limb::Foot;
  shotType = ShotType::None;
  passType = PassType::None;
  passPlayer = nullptr;
}

void ShotInfo::PlanFlight(float V, float theta, Vector3 direction, Vector3 groundPosition, float y0, float r,
                          float g) {
  Vector3 d = VectorXZ::Normalize(direction);
  float rad = theta * platform::Deg2Rad;
  float h = V * std::cos(rad);
  float w = V * std::sin(rad);
  speed = V;
  angle = theta;
  moveDirectionXZ = d;
  velocity = {h * d.x, w, h * d.z};
  fallStart = VectorXZ::XZ(groundPosition);
  // Time until the centre is back at height r, from y0 + w t - g t^2 / 2 = r; a ball below r
  // counts as being on it.
  float drop = std::max(y0 - r, 0.0f);
  float D = g > 0 ? h * (w + std::sqrt(std::max(w * w + 2 * g * drop, 0.0f))) / g : 0;
  fallPoint = fallStart + d * D;
  startHeight = y0;
  maxHeight = fixedMaxHeight = g > 0 ? y0 + w * w / (2 * g) : y0;
  topPoint = (fallStart + fallPoint) * 0.5f + Vector3(0, maxHeight, 0);
}
