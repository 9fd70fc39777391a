// Curved kicks: the arc of points the ball follows and the radius that keeps it on the pitch.
#include "match/ball/BaseBall.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "footballers/BallController.h"
#include "footballers/CurveData.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/Game.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/team/Team.h"
#include "platform/Log.h"

using platform::Vector3;

namespace {
// A goal shot aimed this far (m) outside the play area curves to where its way meets the goal's
// front plane; a kick rising above the loft height (m) curves to its fall point.
constexpr float kTargetTolerance = 0.1f;
constexpr float kLoftHeight = 1.8f;
// The arc's depth (m): the kick's length over the length per depth, times its top height times
// the rate, held within the bounds; a depth that leaves the pitch is halved once, then falls
// back to the least depth.
constexpr float kDepthPerHeight = 0.8f;
constexpr float kDepthRateLow = 0.9f;
constexpr float kDepthRateHigh = 1.6f;
constexpr float kLengthPerDepth = 20;
constexpr float kDepthShrink = 0.5f;
constexpr float kLeastDepth = 0.2f;
// A curved kick gains its depth over this in speed (m/s); it moves on to its next point within
// the gap between points plus the margin (m).
constexpr float kDepthPerSpeedGain = 10;
constexpr float kPointMargin = 0.1f;
// The arc stays on the pitch when its middle and, at this share of the depth, its quarter
// points do.
constexpr float kQuarterDepthShare = 0.75f;
}  // namespace

void BaseBall::StartCurve(bool isGoalShot) {
  Vector3 start = shot->positionXZ;
  Vector3 end = VectorXZ::XZ(shot->shotTarget);
  Pitch* pitch = Game::pitch.get();
  if (isGoalShot) {
    bool inside = pitch && pitch->gameArea.InArea(end, kTargetTolerance);
    Goal* goal = shot->owner && shot->owner->team ? shot->owner->team->rivalGoal() : nullptr;
    Vector3 hit;
    if (!inside && goal && goal->RaycastFrontPlane(start, shot->moveDirectionXZ, hit)) {
      end = VectorXZ::XZ(hit);
      platform::Log::Info("Curve End Point Moved");
    }
  } else if (shot->maxHeight > kLoftHeight) {
    end = shot->fallPoint;
  }
  float distance = VectorXZ::Distance(positionXZ(), end);
  int n = static_cast<int>(std::nearbyint(distance));
  float k = std::clamp(kDepthPerHeight * shot->maxHeight, kDepthRateLow, kDepthRateHigh);
  float r = distance * k / kLengthPerDepth;
  int side = shot->owner && shot->owner->bc && shot->owner->bc->foot() == Foot::Left ? -1 : 1;
  Vector3 c = Geom::RotateDirection(shot->moveDirectionXZ, static_cast<float>(side) * 90);
  if (!CurveInGameArea(start, end, c, r)) {
    r *= kDepthShrink;
    if (!CurveInGameArea(start, end, c, r)) r = kLeastDepth;
    platform::Log::Info("Curve Radius Changed > " + std::to_string(r));
  }
  if (!isGoalShot) shot->topPoint += c * r;
  Vector3 v = shot->velocity;
  shot->velocity = v + platform::Vectors::Normalized(v) * (r / kDepthPerSpeedGain);
  shot->speed = shot->shotSpeed = glm::length(shot->velocity);
  SetBodyVelocity(shot->velocity);
  curveIndex = -1;
  isCurveMoving = true;
  curvePoints = CreateCurvePoints(start, end, r, side, n);
  float gap = curvePoints.size() > 1 ? glm::length(curvePoints[1].origin - curvePoints[0].origin) : 0;
  curveUnitDistance = gap + kPointMargin;
  GoNextCurvePoint();
}

void BaseBall::StartCurve(const CurveData& data) {
  Vector3 c = Geom::RotateDirection(shot->moveDirectionXZ, static_cast<float>(data.side) * 90);
  int n = static_cast<int>(std::nearbyint(glm::length(data.startPoint - data.endPoint)));
  float r = data.radius;
  shot->topPoint += c * r;
  Vector3 v = shot->velocity;
  shot->velocity = v + platform::Vectors::Normalized(v) * (r / kDepthPerSpeedGain);
  shot->speed = shot->shotSpeed = glm::length(shot->velocity);
  SetBodyVelocity(shot->velocity);
  curveIndex = -1;
  isCurveMoving = true;
  curvePoints = CreateCurvePoints(data.startPoint, data.endPoint, r, data.side, n);
  float gap = curvePoints.size() > 1 ? glm::length(curvePoints[1].origin - curvePoints[0].origin) : 0;
  curveUnitDistance = gap + kPointMargin;
  GoNextCurvePoint();
}

bool BaseBall::CurveInGameArea(Vector3 start, Vector3 end, Vector3 c, float r) const {
  Pitch* pitch = Game::pitch.get();
  if (!pitch) return true;
  Vector3 m = (start + end) * 0.5f;
  Vector3 q1 = (start + m) * 0.5f;
  Vector3 q3 = (m + end) * 0.5f;
  return pitch->gameArea.InArea(m + c * r) && pitch->gameArea.InArea(q1 + c * (kQuarterDepthShare * r)) &&
         pitch->gameArea.InArea(q3 + c * (kQuarterDepthShare * r));
}

std::vector<platform::Ray> BaseBall::CreateCurvePoints(Vector3 start, Vector3 end, float r, int side, int count) {
  start = VectorXZ::XZ(start);
  end = VectorXZ::XZ(end);
  int n = std::max(count, 0);
  std::vector<platform::Ray> rays(static_cast<size_t>(n) + 2);
  rays.front().origin = start;
  rays.back().origin = end;
  float b = VectorXZ::Distance(start, end);
  if (r > 1e-5f && b > 1e-5f) {
    Vector3 p = Geom::RotateDirection(VectorXZ::Normalize(end - start), static_cast<float>(side) * 90);
    float R = (4 * r * r + b * b) / (8 * r);
    float alpha = std::asin(std::clamp(4 * b * r / (4 * r * r + b * b), -1.0f, 1.0f));
    Vector3 o = (start + end) * 0.5f - p * (R - r);
    Vector3 v = platform::Vectors::Normalized(start - o);
    float step = -alpha * platform::Rad2Deg * 2 * static_cast<float>(side) / static_cast<float>(n + 1);
    for (int i = 1; i <= n; ++i) {
      v = Geom::RotateDirection(v, step);
      rays[i].origin = o + v * R;
    }
  } else {
    for (int i = 1; i <= n; ++i) rays[i].origin = start + (end - start) * (static_cast<float>(i) / (n + 1));
  }
  for (size_t i = 0; i + 1 < rays.size(); ++i)
    rays[i].direction = platform::Vectors::Normalized(rays[i + 1].origin - rays[i].origin);
  rays.back().direction = rays[rays.size() - 2].direction;
  return rays;
}
