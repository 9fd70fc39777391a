/*
 * Wraps the ball's body and steers it along a curved kick. Positions and velocities go through the
 * rigidbody when there is one. OnCurveLoop watches the distance covered on the current segment and
 * calls GoNextCurvePoint at its end, which turns the velocity toward the following point until the
 * points run out.
 */
#include "match/ball/BallBehaviour.h"

#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/CollisionLayer.h"
#include "platform/Log.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

using platform::Vector3;

BallBehaviour::BallBehaviour() : shot(std::make_unique<ShotInfo>()) {}

BallBehaviour::~BallBehaviour() = default;

void BallBehaviour::Initialize() {
  rigidbody = GetComponent<platform::Rigidbody>();
  collider = GetComponent<platform::SphereCollider>();
  object().SetLayer(static_cast<int>(CollisionLayer::Ball));
}

Vector3 BallBehaviour::bodyVelocity() const { return rigidbody ? rigidbody->velocity() : Vector3(0); }

void BallBehaviour::SetBodyVelocity(Vector3 v) {
  if (rigidbody) rigidbody->SetVelocity(v);
}

// A ball without a body counts as kinematic.
bool BallBehaviour::isKinematic() const { return !rigidbody || rigidbody->isKinematic(); }

Vector3 BallBehaviour::GetVelocity() const { return bodyVelocity(); }

Vector3 BallBehaviour::GetVelocityXZ() const { return VectorXZ::XZ(bodyVelocity()); }

void BallBehaviour::SetPosition(Vector3 v) {
  if (rigidbody) rigidbody->SetPosition(v);
  else transform().SetPosition(v);
}

Vector3 BallBehaviour::position() const { return rigidbody ? rigidbody->position() : transform().position(); }

Vector3 BallBehaviour::positionXZ() const { return VectorXZ::XZ(position()); }

void BallBehaviour::SetPositionXZ(Vector3 v) { SetPosition({v.x, height(), v.z}); }

void BallBehaviour::SetHeight(float value) {
  Vector3 p = position();
  SetPosition({p.x, value, p.z});
}

Vector3 BallBehaviour::moveDirectionXZ() const { return VectorXZ::Normalize(GetVelocityXZ()); }

float BallBehaviour::moveSpeedXZ() const { return VectorXZ::Magnitude(GetVelocityXZ()); }

float BallBehaviour::DistanceXZ(Vector3 v) const { return VectorXZ::Distance(position(), v); }

void BallBehaviour::OnGrounded() {
  Vector3 v = bodyVelocity();
  float s = glm::length(v);
  float e = s > 1e-5f ? std::fabs(v.y / s) * platform::Rad2Deg : 0;
  float m = shot->isSkillHit || shot->isMotionHit ? 3.5f : 7.0f;
  // Near-level contact, within 1 degree, and slow balls lose nothing.
  if (e <= 1 || s <= m) return;
  float k = s < 8 ? 0.8f : 1.2f;
  float c = std::clamp(e, 8.0f, 30.0f);
  // The loss grows with the angle, held between 8 and 30 degrees. At 10 m/s and 30 degrees it is
  // 1.2 * 30 = 36 percent, leaving 6.4 m/s.
  float s2 = s * (1 - k * c / 100);
  if (s * s > s2 * s2) SetBodyVelocity(v * (s2 / s));
}

void BallBehaviour::OnCurveLoop() {
  if (VectorXZ::Distance(position(), oldPosition) <= targetDistance) return;
  // With five points, indexes up to 2 advance; passing the end of the last segment, index 3, ends
  // the curve.
  if (curveIndex < static_cast<int>(curvePoints.size()) - 2) GoNextCurvePoint();
  else isCurveMoving = false;
}

void BallBehaviour::GoNextCurvePoint() {
  int count = static_cast<int>(curvePoints.size());
  curveIndex += 1;
  if (curveIndex + 1 >= count) {
    isCurveMoving = false;
    return;
  }
  platform::Ray a = curvePoints[curveIndex], b = curvePoints[curveIndex + 1];
  // Farther from the segment's start than the segment is long, the ball has lost the arc, so it
  // resumes at the nearest point and is put on that segment's line at its present height.
  if (VectorXZ::Distance(position(), a.origin) > VectorXZ::Distance(a.origin, b.origin)) {
    curveIndex = GetNearCurvePointId(position());
    if (curveIndex >= count - 1) {
      isCurveMoving = false;
      return;
    }
    a = curvePoints[curveIndex];
    b = curvePoints[curveIndex + 1];
    Vector3 snapped = Geom::PointLineClosest(positionXZ(), a.origin, a.direction);
    SetPositionXZ(snapped);
    platform::Log::Info("curve -> position error");
  }
  oldPosition = positionXZ();
  // Measured from where the ball really is, so small drift does not add up over the segments.
  targetDistance = VectorXZ::Distance(oldPosition, b.origin);
  Vector3 v = bodyVelocity();
  float turn = VectorXZ::SignedAngle(v, b.origin - oldPosition);
  // Only the ground direction turns; the ground speed and the vertical speed are kept.
  Vector3 ground = Geom::RotateDirection(VectorXZ::XZ(v), turn);
  Vector3 steered{ground.x, v.y, ground.z};
  SetBodyVelocity(steered);
  // BaseBall::GetVelocityXZ reports this direction, so it must turn with the body.
  shot->moveDirectionXZ = VectorXZ::Normalize(steered);
}

int BallBehaviour::GetNearCurvePointId(Vector3 pos) const {
  Vector3 p{pos.x, 0, pos.z};
  int best = 0;
  float bestDistance = 0;
  for (int i = 0; i < static_cast<int>(curvePoints.size()); ++i) {
    // The height of pos is dropped beforehand, so only the point's own height can add to the
    // distance. An empty list gives 0.
    float d = glm::length(curvePoints[i].origin - p);
    if (i == 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}
