/*
 * Casts a ray each frame from ball2 towards ball1 at one collider and draws the result as a
 * coloured line, while a trigger callback records the ball's entry. The two results are
 * independent: _hit is renewed by the frames, _goal stays set.
 */
#include "devscenes/GoalTest.h"

#include "platform/Collider.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/RaycastHit.h"
#include "platform/Text.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
const Color kHitColor{0, 1, 0, 1};
const Color kMissColor{1, 0, 0, 1};

Transform* PointOf(const ContentReader& r, const char* key) {
  SceneObject* o = r.Object(key);
  return o ? &o->transform() : nullptr;
}
}  // namespace

void GoalTest::Read(const ContentReader& r) {
  ball1 = PointOf(r, "ball1");
  ball2 = PointOf(r, "ball2");
  r.Ref("collider", collider);
  r.Ref("label", label);
}

void GoalTest::OnFrame() {
  if (!ball1 || !ball2 || !collider) return;
  Vector3 from = ball2->position(), to = ball1->position();
  Vector3 way = to - from;
  RaycastHit hit;
  // The length is tested first because balls at one point give no direction to normalise. The ray
  // may run on past ball1, so a collider behind it also counts as a hit.
  _hit = glm::length(way) > 0 && collider->Raycast(Ray{from, glm::normalize(way)}, hit, kRayLength);
  _color = _hit ? kHitColor : kMissColor;
  _gizmos.Line(transform(), "ray", from, to, _color);
}

void GoalTest::OnTriggerBegin(Collider& other) {
  if (_goal || !ball1 || &other.object() != &ball1->object()) return;
  _goal = true;
  Log::Info("goal: the ball entered the goal's box");
  if (label) label->text = "Goal detected: the ball is in";
}
