/*
 * Walks a body by moving its right foot towards the ball and carrying the body along at the same
 * offset, then turns the body and swings the foot. Every position is read anew within a step, so
 * the order of moving, turning and swinging matters.
 */
#include "devscenes/TestBody.h"

#include "foundation/geometry/VectorXZ.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
Transform* PointOf(const ContentReader& r, const char* key) {
  SceneObject* o = r.Object(key);
  return o ? &o->transform() : nullptr;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
  Vector3 d = to - from;
  float length = glm::length(d);
  return length <= step || length <= 0 ? to : from + d / length * step;
}
}  // namespace

void TestBody::Read(const ContentReader& r) {
  ball = PointOf(r, "ball");
  footL = PointOf(r, "footL");
  footR = PointOf(r, "footR");
  r.Get("speed", speed);
}

// A missing ball or right foot counts as reached, which keeps Step from using a null.
bool TestBody::reached() const {
  return !ball || !footR || VectorXZ::Distance(ball->position(), footR->position()) <= kReach;
}

void TestBody::OnFrame() {
  bool unattended = Engine::current && Engine::current->options().unattended;
  if (Input::GetKey(KeyCode::Space) || unattended) Step(Time::deltaTime());
}

void TestBody::Step(float deltaTime) {
  if (reached()) return;
  Vector3 foot = VectorXZ::XZ(footR->position());
  // The body keeps this offset from its foot: with the foot at x 1 and the body at x 0, moving the
  // foot to 1.03 puts the body at 0.03.
  Vector3 fromFoot = VectorXZ::XZ(transform().position()) - foot;
  Vector3 newFoot = MoveTowards(foot, VectorXZ::XZ(ball->position()), speed * deltaTime);
  transform().SetPosition(newFoot + fromFoot);
  Vector3 right = VectorXZ::Normalize(transform().right());
  Vector3 sideways = right * glm::dot(VectorXZ::XZ(footR->position()) - VectorXZ::XZ(transform().position()), right);
  // Aiming beside the ball by the foot's sideways offset lines up the foot, not the body's centre,
  // with the ball.
  transform().LookAt(VectorXZ::XZ(ball->position()) - sideways);
  Vector3 local = footR->localPosition();
  local.z += speed * 0.5f * deltaTime * _posDir;
  // The direction flips only after the limit is passed, so z may go beyond kSwing by up to one
  // step.
  if (local.z > kSwing) _posDir = -1;
  else if (local.z < -kSwing) _posDir = 1;
  footR->SetLocalPosition(local);
}
