// Where the predicted path goes: its fall point, plane crossings, take points and motion areas.
#include "match/ball/BaseBall.h"

#include <optional>

#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/GhostBall.h"

using platform::Vector3;

namespace {
// A predicted point's ray counts a plane crossing up to this far (m) beyond its own length.
constexpr float kRaySlack = 0.1f;
}  // namespace

Vector3 BaseBall::fallPoint() const { return VectorXZ::XZ(_segment.groundedPoint.position()); }

Vector3 BaseBall::fallDirection() const { return VectorXZ::XZ(_segment.groundedPoint.direction()); }

// Tests the predicted points in order from the ball's current one, so the first crossing ahead
// wins. planeFor may return no plane to skip a point.
template <class PlaneTest>
bool BaseBall::WalkPath(PlaneTest&& planeFor, TrajectoryPoint& point, Vector3& closest) const {
  auto test = [&](TrajectoryPoint p, bool limited) {
    std::optional<platform::Plane> plane = planeFor(p);
    if (!plane) return false;
    float enter = 0;
    if (!plane->Raycast(p.ray, enter) || enter < 0) return false;
    // A 0.5 m ray accepts crossings short of 0.6 m, so small gaps between neighbouring rays lose
    // none. The last ray is unlimited and also finds planes beyond the predicted end.
    if (limited && enter >= p.rayDistance + kRaySlack) return false;
    point = p;
    closest = p.ray.GetPoint(enter);
    return true;
  };
  GhostBall* ghost = GhostBall::current;
  int count = ghost ? static_cast<int>(ghost->points.size()) : 0;
  if (_onTrajectory && _point.id < count) {
    for (int i = _point.id; i < count; ++i) {
      TrajectoryPoint p = ghost->points[i];
      // The ball may be partway past this point; starting at its real position rejects crossings
      // already behind it.
      if (i == _point.id) p.ray.origin = position();
      if (test(p, i + 1 < count)) return true;
    }
  } else {
    TrajectoryPoint live = _point;
    live.ray.origin = position();
    if (test(live, false)) return true;
  }
  // On a miss closest is the origin, not a usable position, so callers must check the result.
  point = _point;
  closest = Vector3(0);
  return false;
}

bool BaseBall::RaycastPlane(Vector3 planePoint, TrajectoryPoint& point, Vector3& closest) const {
  return WalkPath(
      [planePoint](const TrajectoryPoint& p) -> std::optional<platform::Plane> {
        Vector3 n = VectorXZ::Normalize(p.direction());
        // A point moving straight up or down has no horizontal direction to build the plane from.
        if (n == Vector3(0)) return std::nullopt;
        return platform::Plane::FromNormalAndPoint(n, planePoint);
      },
      point, closest);
}

bool BaseBall::RaycastPlane(const platform::Plane& plane, TrajectoryPoint& point, Vector3& closest) const {
  return WalkPath([&plane](const TrajectoryPoint&) -> std::optional<platform::Plane> { return plane; }, point,
                  closest);
}

Vector3 BaseBall::GetTakePoint(const Player& player) const { return GetTakePoint(player.position(), player.maxSpeed()); }

// Solves the meeting on a straight line first: along the ball's velocity if the crossing lies on
// the current point, else towards the crossing.
Vector3 BaseBall::GetTakePoint(Vector3 playerPosition, float playerSpeed) const {
  TrajectoryPoint crossingPoint;
  Vector3 crossing;
  if (!RaycastPlane(playerPosition, crossingPoint, crossing)) {
    crossingPoint = _point;
    crossing = position();
  }
  Vector3 v = GetVelocityXZ();
  bool current = crossingPoint.id == _point.id;
  Vector3 d = current ? VectorXZ::Normalize(v) : VectorXZ::Normalize(crossing - position());
  Vector3 meet = Geom::GetFollowPoint(playerPosition, playerSpeed, positionXZ(), d, VectorXZ::Magnitude(v));
  if (!isCurveMoving) return meet;
  TrajectoryPoint onCurve;
  Vector3 curveCrossing;
  // The straight-line answer can lie off the arc, so a second plane through it finds the matching
  // spot on the curved path.
  if (RaycastPlane(meet, onCurve, curveCrossing)) return VectorXZ::XZ(curveCrossing);
  return meet;
}

// Prefers a spot frontDistance before the landing, if the player gets there before the ball. With
// that spot 8 m from the ball and 6 m from a 6 m/s player, a 7 m/s ball covers 7 m in that second,
// so the spot is returned; at 8 m/s the fall point is.
Vector3 BaseBall::GetFallPoint(const Player& player, float frontDistance) const {
  Vector3 f = fallPoint();
  if (frontDistance <= 0 || DistanceXZ(f) < frontDistance) return f;
  Vector3 q = f - fallDirection() * frontDistance;
  float speed = player.maxSpeed();
  if (speed <= 0) return f;
  float t = VectorXZ::Distance(player.position(), q) / speed;
  return moveSpeedXZ() * t < DistanceXZ(q) ? q : f;
}

// Uses one second of travel at the current velocity, not the predicted path.
Vector3 BaseBall::GetClosestPoint(Vector3 point) const {
  Vector3 b = positionXZ();
  return Geom::PointSegmentClosest(point, b, b + GetVelocityXZ(), true);
}

// The length comes from speed, not from the target's distance: 10 m/s for 0.5 s reaches 5 m, short
// of the target or past it.
Area BaseBall::GetTargetMoveArea(float timing, float width, Vector3 target) const {
  Vector3 b = positionXZ();
  Area a;
  a.Create(b, b + VectorXZ::Normalize(target - b) * (moveSpeedXZ() * timing), width);
  return a;
}

// Measured from where the kick was struck at its launch speed, so it does not shrink as the ball
// slows.
Area BaseBall::GetTargetShotArea(float timing, float width, Vector3 target) const {
  Vector3 s = shot->positionXZ;
  Area a;
  a.Create(s, s + VectorXZ::Normalize(target - s) * (shot->shotSpeed * timing), width);
  return a;
}

Area BaseBall::GetMotionArea(float timing, float width) const {
  Vector3 b = positionXZ();
  Vector3 v = GetVelocityXZ();
  Area a;
  a.Create(b, b + VectorXZ::Normalize(v) * (VectorXZ::Magnitude(v) * timing), width);
  return a;
}
