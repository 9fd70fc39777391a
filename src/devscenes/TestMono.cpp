/*
 * Steps a target along its forward and an object after it, with ipoint as the aim in between. Each
 * step moves the target first, then places ipoint by the chosen method, then moves the object
 * towards it and tests for a catch. Meeting the target does not stop the run.
 */
#include "devscenes/TestMono.h"

#include <algorithm>

#include "platform/ContentReader.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
Transform* PointOf(const ContentReader& r, const char* key) {
  SceneObject* o = r.Object(key);
  return o ? &o->transform() : nullptr;
}

// Ends exactly on the goal when it is within a step; the test for zero length keeps the division
// from failing.
Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
  Vector3 d = to - from;
  float length = glm::length(d);
  return length <= step || length <= 0 ? to : from + d / length * step;
}
}  // namespace

void TestMono::Read(const ContentReader& r) {
  r.Get("method", method);
  r.Get("targetRadius", targetRadius);
  r.Get("targetMoveDistance", targetMoveDistance);
  r.Get("targetSpeed", targetSpeed);
  r.Get("objSpeed", objSpeed);
  target = PointOf(r, "target");
  obj = PointOf(r, "obj");
  ipoint = PointOf(r, "ipoint");
  r.Get("startActive", startActive);
}

void TestMono::OnCreate() {
  _active = startActive;
  // The distance run is measured from here, and the target is put back here.
  if (target) _targetStart = target->position();
}

// Finds the point of the target's way closest to obj, and leads the target by the distance it runs
// while obj would cover that gap. At speeds 4 and 6 and a gap of 3 m the lead is 4 * 3 / 6 = 2 m.
// Needs target and obj, which Step checks.
Vector3 TestMono::Method1() const {
  Vector3 from = target->position(), ahead = from + target->forward() * kLookAhead;
  Vector3 way = ahead - from;
  float t = std::clamp(glm::dot(obj->position() - from, way) / glm::dot(way, way), 0.0f, 1.0f);
  Vector3 closest = from + way * t;
  // A standing object would divide by zero, so it gets no lead.
  float lead = objSpeed > 0 ? targetSpeed * glm::length(closest - obj->position()) / objSpeed : 0;
  return from + target->forward() * lead;
}

void TestMono::OnFrame() {
  if (Input::GetKeyDown(KeyCode::Space)) _active = !_active;
  if (Input::GetKeyDown(KeyCode::Alpha1)) method = 1;
  if (Input::GetKeyDown(KeyCode::Alpha2)) method = 2;
  if (_active) Step(Time::deltaTime());
}

void TestMono::Step(float deltaTime) {
  if (!target || !obj || !ipoint) return;
  target->SetPosition(target->position() + target->forward() * targetSpeed * deltaTime);
  if (glm::length(target->position() - _targetStart) > targetMoveDistance) target->SetPosition(_targetStart);
  if (method == 1) ipoint->SetPosition(Method1());
  else ipoint->SetPosition(target->position());
  obj->SetPosition(MoveTowards(obj->position(), ipoint->position(), objSpeed * deltaTime));
  // The flag is never reset here, so the meeting is logged once even if the target starts over.
  if (!_caught && glm::length(obj->position() - target->position()) <= targetRadius) {
    _caught = true;
    Log::Info("the object met its target");
  }
}
