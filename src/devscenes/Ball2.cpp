/*
 * Moves a struck ball through flight, landing and rolling, and turns a separate skin to match. Hit
 * starts a flight, the first contact ends it and records the landing point, and from then on
 * OnFixedStep slows the ball near the ground. _inFlight is the state these three share. After
 * animation the skin is placed on the ball and rolled by the body's velocity. The static functions
 * stand apart from this: they draw weighted shot choices and compute the points of a curve.
 */
#include "devscenes/Ball2.h"

#include <algorithm>
#include <cmath>

#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

Weak<Ball2> Ball2::current;

namespace {
constexpr float kMinCurve = 1e-4f;  // m: a smaller bulge is a straight way
constexpr float kRollingDeceleration = 1.2f;  // m/s² the grass takes off a rolling ball
constexpr float kOnGround = 0.03f;            // m above its resting height: the ball rolls
constexpr float kGizmoRadius = 0.1f;
const Color kCurveColor{1, 0.92f, 0.016f, 1};

Transform* PointOf(const ContentReader& r, const char* key) {
  SceneObject* o = r.Object(key);
  return o ? &o->transform() : nullptr;
}

Vector3 Ground(Vector3 v) { return {v.x, 0, v.z}; }

// Turns v about the up axis by degrees, +z towards +x for a positive angle.
Vector3 TurnY(Vector3 v, float degrees) {
  float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Expects three entries. It draws from their real total, not from 100, since rounded percentages
// can add up to 99 or 101. With 20, 30, 50 an r of 19 gives 0, 20 to 49 gives 1 and 50 or more
// gives 2.
int WeightedDraw(const std::vector<int>& percentages) {
  int total = percentages[0] + percentages[1] + percentages[2];
  if (total <= 0) return 0;
  int r = Random::Range(0, total);
  if (r < percentages[0]) return 0;
  return r < percentages[0] + percentages[1] ? 1 : 2;
}
}  // namespace

void Ball2::Read(const ContentReader& r) {
  r.Get("pointCount", pointCount);
  r.Get("curveSide", curveSide);
  r.Get("curveDistance", curveDistance);
  start = PointOf(r, "start");
  target = PointOf(r, "target");
  boxObj = PointOf(r, "boxObj");
  targetObj = PointOf(r, "targetObj");
  r.Get("kickAngle", kickAngle);
  r.Get("kickOnStart", kickOnStart);
}

void Ball2::OnCreate() {
  current = this;
  rigidbody = GetComponent<Rigidbody>();
  if (Transform* s = transform().Find("skin")) {
    skin = s;
    // Once detached, the skin no longer follows the ball, so OnAfterAnimation has to place it each
    // frame and OnDestroy has to remove it.
    skin->SetParent(nullptr, true);
    _skinObject = &skin->object();
    // Moved out while the ball itself is being activated, the skin would miss that activation.
    if (skin->object().activeInHierarchy()) skin->object().PropagateActivation(true);
  }
}

void Ball2::OnDestroy() {
  // A ball created later may have taken over current; then it must stay.
  if (current.get() == this) current = nullptr;
  if (SceneObject* o = _skinObject.get(); o && Engine::current) Engine::current->Destroy(*o);
  skin = nullptr;
}

void Ball2::OnStart() {
  ShowCurve();
  if (kickOnStart && targetObj) HitTowards(targetObj->position(), kickAngle);
}

// Space strikes the ball again at the target, from wherever it lies.
void Ball2::OnFrame() {
  if (Input::GetKeyDown(KeyCode::Space) && targetObj) HitTowards(targetObj->position(), kickAngle);
}

void Ball2::ShowCurve() {
  if (!start || !target) return;
  _curvePoints = GetCurvePoints(start->position(), target->position(), curveDistance, curveSide, pointCount);
  _gizmos.Spheres(*start, "curve", _curvePoints, kCurveColor, kGizmoRadius);
}

// On the grass, once down from its flight, the ball slows to a stop.
void Ball2::OnFixedStep() {
  // In flight the ball keeps its ground speed, so that HitTowards' drag-free reckoning holds until
  // the first contact.
  if (!rigidbody || rigidbody->isKinematic() || _inFlight) return;
  if (position().y > transform().lossyScale().y + kOnGround) return;
  Vector3 v = rigidbody->velocity();
  Vector3 ground = Ground(v);
  float speed = glm::length(ground);
  // Also keeps the division by speed below from dividing by zero.
  if (speed <= 0) return;
  // At 6 m/s and a step of 0.02 s the ball loses 0.024 m/s. The floor of 0 lets it stop instead of
  // rolling backwards. The vertical speed is passed on unchanged.
  float slower = std::max(0.0f, speed - kRollingDeceleration * Time::fixedDeltaTime());
  Vector3 kept = ground * (slower / speed);
  rigidbody->SetVelocity({kept.x, v.y, kept.z});
}

void Ball2::OnAfterAnimation() {
  // skin is a plain pointer and can't tell when its object is gone; the weak _skinObject can, so
  // both are checked before use.
  if (!skin || !_skinObject) return;
  skin->SetPosition(transform().position());
  if (rigidbody && !rigidbody->isKinematic()) Rotate(rigidbody->velocity());
}

void Ball2::Rotate(Vector3 velocity) {
  Vector3 ground = Ground(velocity);
  float v = std::min(glm::length(ground), kMaxRollSpeed);
  if (v <= 0 || !skin || !_skinObject) return;
  // Distance rolled over circumference, in degrees: 2 m/s for 0.02 s is 0.04 m, about 15.3
  // degrees.
  float angle = v * 360 / kCircumference * Time::deltaTime();
  Vector3 dir = glm::normalize(ground);
  // The turn is split by direction: the x share rolls about -z, the z share about +x. Both axes
  // are the world's, as the skin's own axes turn with it.
  skin->Rotate(Vector3(0, 0, -1), angle * dir.x, Transform::Space::World);
  skin->Rotate(Vector3(1, 0, 0), angle * dir.z, Transform::Space::World);
}

Vector3 Ball2::position() const { return transform().position(); }

float Ball2::Distance(Vector3 point) const { return glm::length(point - position()); }

// The speed is multiplied by direction's length, so a caller who means speed literally passes a
// unit vector, as HitTowards does. The old landing point is dropped first, so landingPoint() stays
// empty until the next contact.
void Ball2::Hit(Vector3 direction, float speed) {
  _landingPoint.reset();
  _inFlight = true;
  if (!rigidbody) return;
  rigidbody->SetIsKinematic(false);
  rigidbody->SetAngularVelocity(Vector3(0));
  rigidbody->SetVelocity(direction * speed);
}

// Solves the level range formula d = speed² * sin(2a) / g for the speed. For 20 m at 30 degrees
// and g = 9.81 that is sqrt(196.2 / 0.866), about 15 m/s. A point straight above, below or at the
// ball gives no direction, so nothing is struck.
void Ball2::HitTowards(Vector3 point, float angle) {
  Vector3 way = Ground(point - position());
  float d = glm::length(way);
  if (d <= 0) return;
  // At 0 or 90 degrees sin(2a) would be zero and the speed unbounded.
  float a = glm::radians(std::clamp(angle, 1.0f, 89.0f));
  float g = std::abs(Physics::gravity().y);
  float speed = std::sqrt(g * d / std::sin(2 * a));
  Vector3 flat = way / d;
  Hit(flat * std::cos(a) + Vector3(0, std::sin(a), 0), speed);
}

// Later bounces leave the landing point alone, because only Hit sets _inFlight again.
void Ball2::OnContactBegin(const Contact&) {
  if (!_inFlight) return;
  _inFlight = false;
  _landingPoint = position();
}

// Each share is rounded by itself, so the sum can miss 100: weights 1, 1, 6 give 12, 12, 75.
std::vector<int> Ball2::Percentages(float a, float b, float c) {
  float sum = a + b + c;
  if (sum <= 0) return {0, 0, 0};
  auto percent = [sum](float w) { return static_cast<int>(std::nearbyint(w * 100 / sum)); };
  return {percent(a), percent(b), percent(c)};
}

int Ball2::SelectRandomABC(float distance, float maxDistance, float aMin, float aMax, float bMin, float bMax,
                           float cMin, float cMax) {
  // No range to spread over: every distance counts as none.
  float d = maxDistance > 0 ? std::clamp(distance, 0.0f, maxDistance) : 0;
  float share = maxDistance > 0 ? d / maxDistance : 0;
  float a = aMax - share * (aMax - aMin);
  float c = cMin + share * (cMax - cMin);
  // 4 * share * (1 - share) is 0 at both ends and 1 halfway, so B runs from bMin up to bMax and
  // back.
  float b = bMin + 4 * (bMax - bMin) * share * (1 - share);
  return WeightedDraw(Percentages(a, b, c));
}

Ball2::ShotValues Ball2::GetShotValues(float distance, float maxDistance) {
  // At distance 0 the weights 200, 200, 10 become 49, 49 and 2 percent; at maxDistance 0, 200,
  // 2500 become 0, 7 and 93.
  switch (SelectRandomABC(distance, maxDistance, 0, 200, 200, 1600, 10, 2500)) {
    case 0: return {Random::Range(15, 18), Random::Range(0, 15)};
    case 1: return {Random::Range(18, 21), Random::Range(0, 30)};
    default: return {Random::Range(21, 24), Random::Range(5, 20)};
  }
}

// Returns the drawn option, 0 to 2, and logs the percentages. Within maxDistance the weights equal
// those of GetShotValues, with 5600 standing for 4 * (1600 - 200).
int Ball2::GetShotSpeed2(float distance, float maxDistance) {
  float share = maxDistance > 0 ? distance / maxDistance : 0;
  float a = 200 - 200 * share;
  float b = 200 + 5600 * share * (1 - share);
  float c = 10 + 2490 * share;
  std::vector<int> p = Percentages(a, b, c);
  Log::Info(std::to_string(p[0]) + " : " + std::to_string(p[1]) + " : " + std::to_string(p[2]));
  return WeightedDraw(p);
}

std::vector<Vector3> Ball2::GetCurvePoints(Vector3 start, Vector3 target, float curveDistance, int curveSide,
                                           int count) {
  count = std::max(0, count);
  Vector3 s = Ground(start), t = Ground(target);
  float b = glm::length(t - s);
  // The sign of curveDistance is dropped; curveSide alone picks the side, and 0 counts as right.
  float h = std::abs(curveDistance);
  std::vector<Vector3> points{s};
  // The arc divides by both h and b, so a flat curve or coinciding ends take the straight way.
  if (h < kMinCurve || b <= 0) {
    for (int i = 1; i <= count; ++i) points.push_back(s + (t - s) * (static_cast<float>(i) / (count + 1)));
    points.push_back(t);
    return points;
  }
  int sideSign = curveSide < 0 ? -1 : 1;
  Vector3 side = TurnY((t - s) / b, 90.0f * sideSign);
  // Circle through both ends with bulge h: for b = 8 and h = 2 the radius is 80 / 16 = 5, the
  // centre lies 3 off the straight way on the far side from the bulge, and theta is asin(0.8),
  // about 53 degrees. The arc spans 2 * theta, so a count of 1 puts its point at the top of the
  // bulge.
  float radius = (4 * h * h + b * b) / (8 * h);
  Vector3 centre = (s + t) * 0.5f - side * (radius - h);
  // Rounding could push the ratio just above 1, where asin gives no number.
  float theta = glm::degrees(std::asin(std::clamp(4 * b * h / (4 * h * h + b * b), -1.0f, 1.0f)));
  Vector3 spoke = s - centre;
  for (int i = 1; i <= count; ++i) points.push_back(centre + TurnY(spoke, -2 * theta * sideSign * i / (count + 1)));
  // The target itself is added, not the last turned spoke, so the curve ends on it without
  // rounding error.
  points.push_back(t);
  return points;
}
