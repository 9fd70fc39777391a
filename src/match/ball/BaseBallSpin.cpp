// The skin's visual bounce and spin, and the shadow under it.
#include "match/ball/BaseBall.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/Geom.h"
#include "platform/Time.h"

using platform::Vector3;

void BaseBall::OnFrameSkin() {
  if (!isFree() && !isMotionActive()) return;
  Vector3 v = GetVelocity();
  if (isBounceActive() && height() < radius + 0.015f && moveSpeed() > 0.4f && std::fabs(v.y) < 0.8f) OnBounce();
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
      _bounce.power *= 0.8f;
      _bounce.speed = _bounce.power;
      RotationSleep(0.3f);
    }
  }
  if (_bounce.power < 0.05f) _bounce.active = false;
  if (skin) skin->SetPosition(position() + Vector3(0, _bounce.height, 0));
}

void BaseBall::RotationSleep(float time) {
  if (_rotationSleepTime < 0.01f) _rotationSleepTime = time;
}

void BaseBall::DefineRotateDirection() { _rotateDirection = Geom::RandomDirection(); }

void BaseBall::OnDribbling(Vector3 velocity) {
  _dribblingVelocity = velocity;
  Rotate(velocity);
}

void BaseBall::Rotate(Vector3 v) {
  if (!skin) return;
  float dt = platform::Time::deltaTime();
  bool airborne = isFree() && !isGrounded && !isKinematic() && _segment.maxPoint.height() > 1.5f;
  if (airborne) {
    float f = isCollided ? 0.35f : 0.175f;
    v = {v.x * f, 0, v.z * f};
  }
  if (_rotationSleepTime > 0) {
    v *= 1 - _rotationSleepTime;
    _rotationSleepTime -= dt;
  }
  float a = glm::length(v);
  if (a <= 0.01f || _circumference <= 0) return;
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
  skin->SetLocalScale(Vector3(std::clamp(h * 1.2f / 20, 0.2f, 1.2f)));
  if (!shadow) return;
  float o = std::clamp(h * 8 / 20, 0.0f, 8.0f);
  shadow->SetPosition({s.x + o * _shadowDirection.x, o * _shadowDirection.y, s.z + o * _shadowDirection.z});
}
