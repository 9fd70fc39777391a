// The predicted trajectory: asking for it after a kick or a contact, tracking the ball along it,
// and the landing pointer.
#include "match/ball/BaseBall.h"

#include <algorithm>
#include <vector>

#include "footballers/TouchControl.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/GhostBall.h"
#include "match/ball/Projection.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"

using platform::Vector3;

namespace {
// The landing pointer is shown this long (s) after a new prediction, for a free ball whose path
// rises above the pointer apex (m).
constexpr float kPointerDelay = 0.1f;
constexpr float kPointerApex = 1.7f;
// The live point keeps its direction until the ball moves faster than this (m/s) on the ground.
constexpr float kDirectionSpeed = 1;
}  // namespace

void BaseBall::StartSimulation() {
  autoSimulate = false;
  HidePointer();
  OnSimulationStarted();
  // The second half runs after exactly one physics step, however many steps a frame holds.
  _simulationStep = PhysicsSteps();
}

// Before the next physics step of a frame that holds several, or in the frame itself.
void BaseBall::RunDueSimulation() {
  if (_simulationStep < 0 || PhysicsSteps() <= _simulationStep) return;
  _simulationStep = -1;
  DoSimulateTrajectory();
}

long BaseBall::PhysicsSteps() const {
  platform::PhysicsWorld* world = rigidbody ? rigidbody->world() : nullptr;
  return world ? world->stepCount() : 0;
}

void BaseBall::OnSimulationStarted() {
  ResetPoint();
  UpdatePoint();
  ResetSegment();
  if (GhostBall* ghost = GhostBall::current) {
    ghost->points.clear();
    ghost->segments.clear();
  }
}

void BaseBall::ResetPoint() {
  _point.id = _point.segmentId = 0;
  _point.time = _point.distance = _point.rayDistance = 0;
}

void BaseBall::ResetSegment() {
  _segment.id = 0;
  _segment.closed = true;
  _segment.startPoint = _segment.maxPoint = _segment.groundedPoint = _point;
  _segment.startPoint.ray.origin = shot->fallStart;
  _segment.maxPoint.ray.origin = shot->topPoint;
  _segment.groundedPoint.ray.origin = shot->fallPoint;
}

void BaseBall::DoSimulateTrajectory() {
  if (collider) collider->SetIsTrigger(false);
  if (Projection* projection = Projection::current) projection->SimulateGhostBall();
  OnUpdateTrajectoryPoint();
  CancelInvoke("CheckAndShowPointer");
  Invoke("CheckAndShowPointer", kPointerDelay, [this] { CheckAndShowPointer(); });
}

void BaseBall::UpdatePoint() {
  Vector3 v = bodyVelocity();
  _point.curve = isCurveMoving;
  _point.speed = glm::length(v);
  _point.ray.origin = position();
  if (VectorXZ::Magnitude(v) > kDirectionSpeed) _point.ray.direction = platform::Vectors::Normalized(v);
}

void BaseBall::UpdateSegment() { _segment.startPoint = _segment.maxPoint = _segment.groundedPoint = _point; }

void BaseBall::OnUpdateTrajectoryPoint() {
  GhostBall* ghost = GhostBall::current;
  const std::vector<TrajectoryPoint>* points = ghost ? &ghost->points : nullptr;
  int count = points ? static_cast<int>(points->size()) : 0;
  if (_point.id < count) {
    Vector3 ball = position();
    int best = -1;
    float bestDistance = 0;
    for (int i = std::max(_point.id, 0); i < count; ++i) {
      const TrajectoryPoint& p = (*points)[i];
      Vector3 from = ball - p.position();
      bool ahead = from == Vector3(0) || Geom::VectorAngle(from, p.direction()) > 90;
      if (!ahead) continue;
      float d = glm::length(from);
      if (best < 0 || d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    if (best >= 0) {
      const TrajectoryPoint& p = (*points)[best];
      if (p.segmentId < static_cast<int>(ghost->segments.size())) {
        _onTrajectory = true;
        _point = p;
        _segment = ghost->segments[p.segmentId];
        return;
      }
    }
  }
  _onTrajectory = false;
  UpdatePoint();
  UpdateSegment();
}

void BaseBall::OnUpdateDribblingPoint() {
  _onTrajectory = false;
  _point.ray.origin = position();
  Vector3 d = platform::Vectors::Normalized(_dribblingVelocity);
  if (d == Vector3(0) && _owner) d = _owner->direction();
  _point.ray.direction = d;
}

void BaseBall::CheckAndShowPointer() {
  TouchControl* touch = TouchControl::current;
  bool touchShown = touch && touch->isActive();
  bool lofted = isFree() && _segment.maxPoint.height() > kPointerApex;
  if (lofted && shot->shotType != ShotType::Goal && !touchShown) ShowPointer();
  else HidePointer();
}

void BaseBall::ShowPointer() {
  if (pointerRenderer) pointerRenderer->SetEnabled(true);
  if (pointer) pointer->SetPosition(VectorXZ::XZ(_segment.groundedPoint.position()));
}

void BaseBall::HidePointer() {
  if (pointerRenderer) pointerRenderer->SetEnabled(false);
}
