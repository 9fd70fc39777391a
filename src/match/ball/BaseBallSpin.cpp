// The skin's visual bounce and spin, and the shadow under it.
#include "match/ball/BaseBall.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/Geom.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {
// The skin bounces while the ball is within the margin (m) above its radius, faster than the
// least speed (m/s) and rising or falling slower than the steepest speed (m/s).
constexpr float kBounceMargin = 0.015f;
constexpr float kBounceLeastSpeed = 0.4f;
constexpr float kBounceSteepestSpeed = 0.8f;
// Each landing of the skin keeps this share of the bounce's power and damps the spin for this
// long (s); the bounce ends below the least power.
constexpr float kBounceKeep = 0.8f;
constexpr float kBounceLandingDamp = 0.3f;
constexpr float kBounceLeastPower = 0.05f;
// A damping shorter than this (s) counts as none.
constexpr float kSpinDampThreshold = 0.01f;
// A ball whose predicted path rises above this (m) spins about a random axis in the air, at
// this share of its ground speed, more after a contact; no spin below the least speed (m/s).
constexpr float kAirSpinApex = 1.5f;
constexpr float kAirSpinShare = 0.175f;
constexpr float kAirSpinShareAfterContact = 0.35f;
constexpr float kSpinLeastSpeed = 0.01f;
// The top-down view: the skin grows with its height over the height per scale (m) times the
// rate, within the bounds; the shadow moves off by the height times its rate over the same
// height, up to its longest offset (m).
constexpr float kFlatHeightPerScale = 20;
constexpr float kFlatSkinRate = 1.2f;
constexpr float kFlatSkinSmallest = 0.2f;
constexpr float kFlatSkinLargest = 1.2f;
constexpr float kFlatShadowRate = 8;
constexpr float kFlatShadowLongest = 8.0f;
}  // namespace

void BaseBall::OnFrameSkin() {
  if (!isFree() && !isMotionActive()) return;
  Vector3 v = GetVelocity();
  bool bouncing = height() < radius + kBounceMargin && moveSpeed() > kBounceLeastSpeed;
  if (isBounceActive() && bouncing && std::fabs(v.y) < kBounceSteepestSpeed) OnBounce();
  else UpdateSkinPosition();
  UpdateShadowPosition();
  Rotate(v);
}

void BaseBall::ApplyBounce(float power) {
  _bounce.height = 0;
  _bounce.active = true;
  _bounce.up = true;
  _bounce.power = _bounce.speed = power * bounceScale;
}

void BaseBall::OnBounce() {
  float dt = platform::Time::deltaTime();
  if (_bounce.up) {
    _bounce.height += _bounce.speed * dt;
    _bounce.speed -= bounceRate * dt;
    if (_bounce.speed < 0) {
      _bounce.up = false;
      _bounce.speed = 0;
    }
  } else {
    _bounce.height -= _bounce.speed * dt;
    _bounce.speed += bounceRate * dt;
    if (_bounce.height < 0) {
      _bounce.height = 0;
      _bounce.up = true;
      _bounce.power *= kBounceKeep;
      _bounce.speed = _bounce.power;
      RotationSleep(kBounceLandingDamp);
    }
  }
  if (_bounce.power < kBounceLeastPower) _bounce.active = false;
  if (skin) skin->SetPosition(position() + Vector3(0, _bounce.height, 0));
}

void BaseBall::RotationSleep(float time) {
  if (_rotationSleepTime < kSpinDampThreshold) _rotationSleepTime = time;
}

void BaseBall::DefineRotateDirection() { _rotateDirection = Geom::RandomDirection(); }

void BaseBall::OnDribbling(Vector3 velocity) {
  _dribblingVelocity = velocity;
  Rotate(velocity);
}

void BaseBall::Rotate(Vector3 v) {
  if (!skin) return;
  float dt = platform::Time::deltaTime();
  bool airborne = isFree() && !isGrounded && !isKinematic() && _segment.maxPoint.height() > kAirSpinApex;
  if (airborne) {
    float f = isCollided ? kAirSpinShareAfterContact : kAirSpinShare;
    v = {v.x * f, 0, v.z * f};
  }
  if (_rotationSleepTime > 0) {
    v *= 1 - _rotationSleepTime;
    _rotationSleepTime -= dt;
  }
  float a = glm::length(v);
  if (a <= kSpinLeastSpeed || _circumference <= 0) return;
  float angle = a * 360 / _circumference * dt;
  using Space = platform::Transform::Space;
  if (airborne) {
    skin->Rotate(_rotateDirection, angle, Space::World);
    return;
  }
  Vector3 n = v / a;
  skin->Rotate({0, 0, -1}, angle * n.x, Space::World);
  skin->Rotate({1, 0, 0}, angle * n.z, Space::World);
}

void BaseBall::UpdateSkinPosition() {
  if (skin) skin->SetPosition(position());
}

void BaseBall::UpdateShadowPosition() {
  if (!shadow) return;
  Vector3 p = position();
  shadow->SetPosition({p.x, 0, p.z});
}

void BaseBall::Update2DTransforms() {
  if (!skin) return;
  Vector3 s = skin->position();
  float h = s.y;
  float scale = std::clamp(h * kFlatSkinRate / kFlatHeightPerScale, kFlatSkinSmallest, kFlatSkinLargest);
  skin->SetLocalScale(Vector3(scale));
  if (!shadow) return;
  float o = std::clamp(h * kFlatShadowRate / kFlatHeightPerScale, 0.0f, kFlatShadowLongest);
  shadow->SetPosition({s.x + o * _shadowDirection.x, o * _shadowDirection.y, s.z + o * _shadowDirection.z});
}
