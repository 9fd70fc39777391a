/*
 * Copies the match ball's motion into the prediction body and turns its flight into lists that
 * BaseBall searches to place the ball on its path. Projection calls OnSimulationStart, then
 * OnSimulate after each physics step while isReady holds, then OnSimulationEnd; ground contacts
 * reported along the way close segments and can clear isReady. A segment is built in _segment and
 * joins the list only when closed, so its id and its points' segmentId match its index there.
 */
#include "match/ball/GhostBall.h"

#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "platform/Contact.h"
#include "platform/ContentReader.h"
#include "platform/Rigidbody.h"
#include "platform/SceneObject.h"
#include "platform/SphereCollider.h"

using platform::Vector3;

GhostBall* GhostBall::current = nullptr;

namespace {
// A ball kicked off the ground may still touch it just after launch; contacts up to this time (s)
// must not end the segment.
constexpr float kGroundIgnoreTime = 0.15f;

bool IsGround(const platform::Contact& contact) {
  return contact.object().layer() == static_cast<int>(CollisionLayer::Ground);
}
}  // namespace

Ball* GhostBall::ball() const { return Game::ball.get(); }

void GhostBall::Read(const platform::ContentReader& r) {
  r.Get("radius", radius);
  r.Get("drawGizmos", drawGizmos);
  r.Get("gizmoSize", gizmoSize);
  r.Get("gizmoPointColor", gizmoPointColor);
  r.Get("gizmoCurvePointColor", gizmoCurvePointColor);
  r.Get("gizmoSegmentPointColor", gizmoSegmentPointColor);
  r.Get("gizmoShadowColor", gizmoShadowColor);
}

void GhostBall::OnCreate() {
  current = this;
  Initialize();
  points.clear();
  segments.clear();
  transform().SetLocalScale(Vector3(radius));
}

// No flight is ready yet, so this closes no segment and just parks the ghost, collider off and
// kinematic.
void GhostBall::OnStart() { OnSimulationEnd(); }

void GhostBall::OnDestroy() {
  if (current == this) current = nullptr;
}

void GhostBall::OnSimulationStart() {
  Ball* b = ball();
  if (!b || !rigidbody) return;
  SetPosition(b->position());
  if (collider) collider->SetEnabled(true);
  rigidbody->SetIsKinematic(false);
  rigidbody->SetSleepThreshold(0);
  rigidbody->SetAngularVelocity(Vector3(0));
  rigidbody->SetVelocity(b->bodyVelocity());
  curvePoints = b->curvePoints;
  isCurveMoving = b->isCurveMoving;
  curveIndex = b->curveIndex;
  targetDistance = b->targetDistance;
  oldPosition = b->oldPosition;
  shot->isSkillHit = b->shot->isSkillHit;
  shot->isMotionHit = b->shot->isMotionHit;
  time = distance = 0;
  isReady = true;
  // Cleared before CreatePoint and CreateSegment, which take their ids from the list sizes: the
  // first of each gets 0.
  points.clear();
  segments.clear();
  _isGrounded = false;
  _point = CreatePoint();
  points.push_back(_point);
  _groundedPoint = _point;
  _segment = CreateSegment(_point);
  // Half the launch speed, but at least 3 m/s: a 20 m/s kick gives 10, a 4 m/s one gives 3.
  _minSpeed = std::max(glm::length(b->bodyVelocity()) * 0.5f, 3.0f);
}

void GhostBall::OnSimulate(float deltaTime) {
  time += deltaTime;
  distance += glm::length(position() - _point.position());
  if (isReady) {
    if (isCurveMoving) OnCurveLoop();
    TrajectoryPoint p = CreatePoint();
    OnPointCreated(p);
    _point = p;
    points.push_back(p);
  }
  if (!ShouldStop()) return;
  isReady = false;
  if (!_segment.closed) CloseSegment(_point);
}

// Below 0.2 m a curving ball flies on until it is slower than GetMinSpeed, 2 m/s at most; one that
// does not curve also stops at a vertical speed under 0.5 m/s, so a rolling ball ends after its
// first step.
bool GhostBall::ShouldStop() const {
  Vector3 v = bodyVelocity();
  float h = height();
  if (h < 0) return true;
  if (h >= 0.2f) return false;
  if (isCurveMoving) return glm::length(v) < GetMinSpeed();
  return glm::length(v) < _minSpeed || std::fabs(v.y) < 0.5f;
}

void GhostBall::OnSimulationEnd() {
  if (isReady && !_segment.closed) CloseSegment(_point);
  isReady = false;
  if (collider) collider->SetEnabled(false);
  if (rigidbody) rigidbody->SetIsKinematic(true);
}

TrajectoryPoint GhostBall::CreatePoint() const {
  TrajectoryPoint p;
  p.id = static_cast<int>(points.size());
  p.segmentId = static_cast<int>(segments.size());
  p.curve = isCurveMoving;
  Vector3 v = bodyVelocity();
  p.speed = glm::length(v);
  p.time = time;
  p.distance = distance;
  p.rayDistance = 0;
  p.ray = {position(), platform::Vectors::Normalized(v)};
  return p;
}

TrajectorySegment GhostBall::CreateSegment(const TrajectoryPoint& startPoint) const {
  TrajectorySegment s;
  s.id = static_cast<int>(segments.size());
  s.closed = false;
  s.startPoint = s.maxPoint = s.groundedPoint = startPoint;
  return s;
}

void GhostBall::OnPointCreated(TrajectoryPoint& point) {
  if (point.height() > _segment.maxPoint.height()) _segment.maxPoint = point;
  Vector3 to = point.position() - _point.position();
  _point.ray.direction = platform::Vectors::Normalized(to);
  _point.rayDistance = glm::length(to);
  // The list holds a copy, so the previous point, now facing the new one, is written back; the
  // newest keeps its direction of motion.
  if (_point.id >= 0 && _point.id < static_cast<int>(points.size())) points[_point.id] = _point;
}

void GhostBall::CloseSegment(const TrajectoryPoint& grounded) {
  _segment.closed = true;
  _segment.groundedPoint = grounded;
  segments.push_back(_segment);
}

void GhostBall::OnContactBegin(const platform::Contact& contact) {
  if (!IsGround(contact) || time <= kGroundIgnoreTime) return;
  OnGrounded();
  _isGrounded = true;
  // A contact is reported after the step that solved it: the ball met the ground at the end of
  // the step before, when the newest point was made.
  _groundedPoint = CreatePoint();
  if (_point.height() < _groundedPoint.height()) _groundedPoint = _point;
}

void GhostBall::OnContactStay(const platform::Contact&) {
  if (!_isGrounded) return;
  TrajectoryPoint p = CreatePoint();
  if (p.height() < _groundedPoint.height()) _groundedPoint = p;
}

void GhostBall::OnContactEnd(const platform::Contact&) {
  if (!_isGrounded) return;
  _isGrounded = false;
  CloseSegment(_groundedPoint);
  // A ball still curving goes on from segment 0 to segment 1 after its first bounce and stops
  // after the second; otherwise the first bounce ends the flight.
  if (static_cast<int>(segments.size()) < GetMaxSegment()) _segment = CreateSegment(_groundedPoint);
  else isReady = false;
}
