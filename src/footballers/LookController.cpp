/*
 * Bends chains of bones towards a point. Setup records each segment's reference directions, chain
 * length and rest rotations; Look then holds the target's height and hands each usable segment to
 * Bend. Bend measures the sideways and vertical angles to the target, shapes, limits and smooths
 * them, and spreads the resulting turn over the chain. The smoothed angles and up direction stay
 * in the segment from frame to frame, and Setup puts them back to rest.
 */
#include "footballers/LookController.h"

#include <cmath>
#include <limits>
#include <string>

#include "footballers/PartFinder.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"

using namespace platform;

namespace {
constexpr float kMinTargetHeight = 1;
constexpr float kMaxTargetHeight = 5;
constexpr float kUpSmoothing = 5;

// Removes nothing for an axis of (almost) no length.
Vector3 RemoveAlong(Vector3 v, Vector3 axis) {
  float sq = glm::dot(axis, axis);
  // A float is below the smallest denormal only when it is zero, which also covers a tiny axis
  // whose square underflows; the division below needs this.
  if (sq < std::numeric_limits<float>::denorm_min()) return v;
  return v - axis * (glm::dot(v, axis) / sq);
}

float UnsignedAngle(Vector3 a, Vector3 b) {
  float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return std::acos(Mathf::Clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * Rad2Deg;
}

Vector3 AnyPerpendicular(Vector3 v) {
  Vector3 p = glm::cross(v, Vector3(1, 0, 0));
  // The first product vanishes when v runs along x; the y axis then serves.
  if (glm::dot(p, p) < 1e-12f) p = glm::cross(v, Vector3(0, 1, 0));
  return Vectors::Normalized(p);
}

// Normalises a, then makes b a unit vector at right angles to it in the plane of the two.
void OrthoNormalize(Vector3& a, Vector3& b) {
  a = Vectors::Normalized(a);
  // Gives b something to stand at right angles to even when a has no direction.
  if (a == Vector3(0)) a = Vector3(0, 1, 0);
  b = RemoveAlong(b, a);
  b = glm::dot(b, b) > 1e-12f ? glm::normalize(b) : AnyPerpendicular(a);
}

// Turns a towards b by the share t of the angle between them; the length moves linearly.
Vector3 SlerpVector(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  float la = glm::length(a), lb = glm::length(b);
  // Without a direction at both ends there is no angle to share out, so the vectors are blended
  // directly.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  Vector3 ua = a / la, ub = b / lb;
  float angle = std::acos(Mathf::Clamp(glm::dot(ua, ub), -1.0f, 1.0f));
  if (angle < 1e-6f) return a + (b - a) * t;
  Vector3 axis = glm::cross(ua, ub);
  // Opposite vectors have no cross product, so any perpendicular axis will do for the half turn.
  axis = glm::dot(axis, axis) > 1e-12f ? glm::normalize(axis) : AnyPerpendicular(ua);
  return (Rotations::AngleAxis(angle * t * Rad2Deg, axis) * ua) * (la + (lb - la) * t);
}

Quaternion ParentRotation(const Transform& t) {
  Transform* p = t.parent();
  return p ? p->rotation() : Rotations::Identity();
}

// The share of the angle a chain takes: beyond the dead zone by the multiplier, but never
// lagging more than maxAngleDifference behind.
float Shape(float angle, const BendingSegment& s) {
  float sign = Mathf::Sign(s.bendingMultiplier) * Mathf::Sign(angle);
  float a = std::fabs(angle);
  // With a threshold of 10, a multiplier of 0.5 and a maximum difference of 40, an angle of 5
  // gives 0, 50 gives max(20, 10) = 20, and 80 gives max(35, 40) = 40.
  return sign * std::max(std::fabs(s.bendingMultiplier) * std::max(a - s.thresholdAngleDifference, 0.0f),
                         a - s.maxAngleDifference);
}

void ReadSegment(const Json& fields, const ContentReader& r, const std::string& owner, BendingSegment& s) {
  static const std::vector<SceneObject*> noTops;
  ContentReader sub(fields, r.owner(), noTops);
  for (auto [key, bone] : {std::pair{"firstTransform", &s.firstTransform}, {"lastTransform", &s.lastTransform}}) {
    std::string path;
    sub.Get(key, path);
    if (path.empty()) continue;
    // Bones go through r first, then by path or bare name below the owner. A named bone that is
    // not found becomes null, and Setup leaves its segment unused.
    SceneObject* o = r.Resolve(path);
    if (!o) o = PartFinder::Resolve(r.owner(), path);
    if (!o) Log::Warning("look controller on " + owner + ": no bone \"" + path + "\" for " + key);
    *bone = o ? &o->transform() : nullptr;
  }
  sub.Get("thresholdAngleDifference", s.thresholdAngleDifference);
  sub.Get("bendingMultiplier", s.bendingMultiplier);
  sub.Get("maxAngleDifference", s.maxAngleDifference);
  sub.Get("maxBendingAngleH", s.maxBendingAngleH);
  sub.Get("maxBendingAngleV", s.maxBendingAngleV);
  sub.Get("responsiveness", s.responsiveness);
  sub.Get("overrideAnimation", s.overrideAnimation);
}
}  // namespace

float LookController::AngleAroundAxis(Vector3 dirA, Vector3 dirB, Vector3 axis) {
  dirA = RemoveAlong(dirA, axis);
  dirB = RemoveAlong(dirB, axis);
  float angle = UnsignedAngle(dirA, dirB);
  // The cross product points along axis for a positive turn: from z to x about y it is +y, so the
  // angle is +90; from x to z it is -90.
  return glm::dot(axis, glm::cross(dirA, dirB)) < 0 ? -angle : angle;
}

void LookController::Read(const ContentReader& r) {
  if (r.Has("rootNode")) {
    SceneObject* o = r.Object("rootNode");
    rootNode = o ? &o->transform() : nullptr;
  }
  r.Get("headLookVector", headLookVector);
  r.Get("headUpVector", headUpVector);
  r.Get("effect", effect);
  if (!r.Has("segments")) return;
  const Json& list = r.json()["segments"];
  if (!list.is_array()) {
    Log::Warning("look controller on " + r.owner().name() + ": segments is not a list");
    return;
  }
  // Cleared only once the content is known to be a list, so a malformed value keeps the present
  // segments.
  segments.clear();
  for (const Json& fields : list) {
    if (!fields.is_object()) continue;
    ReadSegment(fields, r, r.owner().name(), segments.emplace_back());
  }
}

void LookController::OnCreate() { Setup(); }

void LookController::Setup() {
  if (!rootNode) rootNode = &transform();
  Quaternion root = rootNode->rotation();
  for (BendingSegment& s : segments) {
    // A length of 0 marks the segment as unusable; Look passes it over.
    s.chainLength = 0;
    s.origRotations.clear();
    if (!s.firstTransform || !s.lastTransform) continue;
    // The references are held in the frame of the first bone's parent. The chain's own bending
    // does not turn that frame, so they follow the body without feeding back on themselves.
    Quaternion parentInverse = glm::inverse(ParentRotation(*s.firstTransform));
    s.referenceLookDir = parentInverse * root * Vectors::Normalized(headLookVector);
    s.referenceUpDir = parentInverse * root * Vectors::Normalized(headUpVector);
    s.angleH = s.angleV = 0;
    s.dirUp = s.referenceUpDir;
    s.chainLength = 1;
    // Counts both ends: one bone as first and last gives 1, one bone between them gives 3.
    for (Transform* t = s.lastTransform; t != s.firstTransform && t->parent(); t = t->parent()) ++s.chainLength;
    s.origRotations.resize(static_cast<size_t>(s.chainLength));
    Transform* t = s.lastTransform;
    // Filled from the back, so index 0 is the bone nearest the root. RestorePose walks in the same
    // order.
    for (int i = s.chainLength - 1; i >= 0; --i, t = t->parent()) s.origRotations[static_cast<size_t>(i)] = t->localRotation();
  }
  _isSetup = true;
}

void LookController::RestorePose(const BendingSegment& s) {
  Transform* t = s.lastTransform;
  for (int i = s.chainLength - 1; i >= 0 && t; --i, t = t->parent())
    t->SetLocalRotation(s.origRotations[static_cast<size_t>(i)]);
}

void LookController::Look(Vector3 target) {
  if (!_isSetup) Setup();
  float dt = Time::unscaledDeltaTime();
  // A target on the ground, at height 0, is looked at as if it were at 1.
  target.y = Mathf::Clamp(target.y, kMinTargetHeight, kMaxTargetHeight);
  for (BendingSegment& s : segments)
    if (s.chainLength > 0 && s.firstTransform && s.lastTransform) Bend(s, target, dt);
}

void LookController::Bend(BendingSegment& s, Vector3 target, float dt) const {
  // Bend multiplies its turn onto the current rotations. On a chain that nothing else resets
  // between frames, the turn would pile up without this.
  if (s.overrideAnimation) RestorePose(s);
  Quaternion parent = ParentRotation(*s.firstTransform);
  Vector3 goal = glm::inverse(parent) * Vectors::Normalized(target - s.lastTransform->position());

  float h = AngleAroundAxis(s.referenceLookDir, goal, s.referenceUpDir);
  Vector3 right = glm::cross(s.referenceUpDir, goal);
  Vector3 flat = goal - Vectors::Project(goal, s.referenceUpDir);
  // With y up and z forward, a goal 45 degrees above the horizon puts right along +x and gives v =
  // -45. The turn about the matching side axis below raises the look by the same amount.
  float v = AngleAroundAxis(flat, goal, right);
  h = Mathf::Clamp(Shape(h, s), -s.maxBendingAngleH, s.maxBendingAngleH);
  v = Mathf::Clamp(Shape(v, s), -s.maxBendingAngleV, s.maxBendingAngleV);

  // At 0.02 s and a responsiveness of 5, k is 0.1, so a tenth of the remaining angle is covered.
  // The clamp keeps a long frame from overshooting.
  float k = Mathf::Clamp01(dt * s.responsiveness);
  s.angleH += (h - s.angleH) * k;
  s.angleV += (v - s.angleV) * k;

  // The vertical turn comes first, about the side axis of the reference look; the sideways turn
  // then carries the result about up.
  Vector3 look = Rotations::AngleAxis(s.angleH, s.referenceUpDir) *
                 (Rotations::AngleAxis(s.angleV, glm::cross(s.referenceUpDir, s.referenceLookDir)) * s.referenceLookDir);
  // Look keeps its direction; up is turned to stand at right angles to it.
  Vector3 up = s.referenceUpDir;
  OrthoNormalize(look, up);
  s.dirUp = SlerpVector(s.dirUp, up, dt * kUpSmoothing);
  // The smoothed up lags behind and need not be at right angles to the new look, so it is squared
  // again before the rotation is built from both.
  OrthoNormalize(look, s.dirUp);

  Quaternion bent = parent * Rotations::LookRotation(look, s.dirUp);
  Quaternion rest = parent * Rotations::LookRotation(s.referenceLookDir, s.referenceUpDir);
  // The world-space turn that takes the reference look to the bent one.
  Quaternion whole = bent * glm::inverse(rest);
  // A turn of 30 degrees over three bones at full effect gives shares of 10. Each bone carries
  // those below it, so the first ends up turned by 10, the middle one by 20 and the last by the
  // whole 30.
  Quaternion share = Rotations::Slerp(Rotations::Identity(), whole, effect / static_cast<float>(s.chainLength));
  Transform* t = s.lastTransform;
  for (int i = 0; i < s.chainLength && t; ++i, t = t->parent()) t->SetRotation(share * t->rotation());
}
