// Kicks: the kick record, the control window after a strike, and the closed-form flight plan.
#include "match/ball/BaseBall.h"

#include <cmath>

#include "footballers/player/KickData.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "platform/Physics.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {
// The control window after a kick (s): a fast low kick (above its speed, m/s, at most its
// elevation, degrees) speed over its divisor; a fast lofted one (above its own speed, higher
// than that elevation) speed over its divisor; anything else the short window.
constexpr float kFastLowKickSpeed = 14;
constexpr float kLowKickAngle = 10;
constexpr float kFastLowKickDivisor = 80;
constexpr float kFastLoftedKickSpeed = 9;
constexpr float kFastLoftedKickDivisor = 40;
constexpr float kShortControlWindow = 0.05f;
// A kick flatter than the bounce angle (degrees) bounces the skin when harder than the sure
// speed (m/s), or by the chance (percent) when harder than the chance speed; in a shootout at
// the damped power.
constexpr float kKickBounceAngle = 15;
constexpr float kKickBounceSureSpeed = 17;
constexpr float kKickBounceChanceSpeed = 12;
constexpr float kKickBounceChance = 50;
constexpr float kShootoutBounceRate = 0.7f;
// A kick along the ground (flatter than this, degrees, from within this of the ground, m)
// leaves the ball grounded.
constexpr float kGroundKickAngle = 1;
constexpr float kGroundKickHeight = 0.1f;

float Gravity() { return std::fabs(platform::Physics::gravity().y); }
}  // namespace

void BaseBall::DefineStartAndKickParams(Player* shotOwner, ShotState state, Limb limb, const KickData* data) {
  shot->state = state;
  shot->time = Now();
  shot->owner = shot->lastTouched = shotOwner;
  shot->positionXZ = positionXZ();
  GameSystem* system = Game::system.get();
  shot->minute = system ? system->GetMinute() : 1;
  shot->ResetKickParams();
  if (!data) return;
  shot->shotLimb = limb;
  shot->isTrickShot = data->isTrickShot;
  shot->shotType = data->shotType;
  shot->passType = data->passType;
  shot->passPlayer = data->passPlayer;
}

void BaseBall::ShotByTarget(float speed, float angle, Vector3 target) {
  shot->shotTarget = target;
  ShotByDirection(speed, angle, target - position());
}

void BaseBall::ShotByDirection(float speed, float angle, Vector3 direction) {
  if (height() < radius) SetHeight(radius);
  float now = Now();
  if (speed > kFastLowKickSpeed && angle <= kLowKickAngle)
    _controlDuration = now + speed / kFastLowKickDivisor;
  else if (speed > kFastLoftedKickSpeed && angle > kLowKickAngle)
    _controlDuration = now + speed / kFastLoftedKickDivisor;
  else
    _controlDuration = now + kShortControlWindow;
  if (angle < kKickBounceAngle &&
      (speed > kKickBounceSureSpeed || (speed > kKickBounceChanceSpeed && Utils::RandomPercent(kKickBounceChance)))) {
    GameSystem* system = Game::system.get();
    float power = speed * bounceScale * (system && system->isShootoutModeActive() ? kShootoutBounceRate : 1.0f);
    _bounce.height = 0;
    _bounce.up = true;
    _bounce.active = true;
    _bounce.power = _bounce.speed = power;
  }
  _rotateDirection = Geom::RandomDirection();
  DefineMoveParams(speed, angle, direction);
  SetState(BallState::Free);
  isCurveMoving = false;
  isCollided = false;
  isGrounded = height() <= radius + kGroundKickHeight && angle < kGroundKickAngle;
  shot->shotSpeed = speed;
  shot->shotAngle = angle;
  shot->shotDirectionXZ = VectorXZ::Normalize(direction);
  if (collider) {
    collider->SetEnabled(true);
    collider->SetIsTrigger(IsStepClear(shot->velocity * platform::Time::fixedDeltaTime()));
  }
  if (rigidbody) {
    rigidbody->SetIsKinematic(false);
    rigidbody->SetSleepThreshold(0);
    rigidbody->SetAngularVelocity(Vector3(0));
    rigidbody->SetVelocity(shot->velocity);
  }
  StartSimulation();
}

// The struck ball passes through the footballers for one step; a kick whose step would cross
// the goal frame, a net wall or a board stays solid, or it would end up inside or behind it.
bool BaseBall::IsStepClear(Vector3 travel) const {
  constexpr int kLetThrough = (1 << static_cast<int>(CollisionLayer::Ignore)) |
                              (1 << static_cast<int>(CollisionLayer::Ball)) |
                              (1 << static_cast<int>(CollisionLayer::Player)) |
                              (1 << static_cast<int>(CollisionLayer::Bone)) |
                              (1 << static_cast<int>(CollisionLayer::Ground));
  float length = glm::length(travel);
  int samples = static_cast<int>(std::ceil(length / radius)) + 1;
  Vector3 start = position();
  for (int i = 0; i <= samples; ++i) {
    Vector3 at = start + travel * (static_cast<float>(i) / static_cast<float>(samples));
    if (!platform::Physics::OverlapSphere(at, radius, ~kLetThrough, false).empty()) return false;
  }
  return true;
}

void BaseBall::DefineMoveParams(float speed, float angle, Vector3 direction) {
  shot->PlanFlight(speed, angle, direction, positionXZ(), height(), radius, Gravity());
}
