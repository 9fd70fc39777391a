// What the ball does when it meets the ground, a footballer, the goal frame, a board or a net.
#include "match/ball/BaseBall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/GhostBall.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "platform/ClothCollider.h"
#include "platform/Contact.h"

using platform::Vector3;

namespace {
// A ground contact this soon (s) after a kick counts for nothing.
constexpr float kGroundIgnoreTime = 0.15f;
// Inside a goal's net a ball is no faster than this (m/s), off a post or the bar no faster than
// this one.
constexpr float kNetSpeedLimit = 12;
constexpr float kFrameSpeedLimit = 15;
// The net's cloth collider is this thick (m) while the ball is on the pitch, and thicker off it.
constexpr float kNetThicknessOnPitch = 0.2f;
constexpr float kNetThicknessOffPitch = 0.35f;
// Contact sounds play at this volume: a board hit faster than its speed (m/s), a post hit faster
// than its own, a footballer's touch faster than the kick sound's; the crowd reacts to a post
// hit within this distance (m) of the goal.
constexpr float kHitSoundVolume = 1;
constexpr float kBoardSoundSpeed = 8;
constexpr float kPostSoundSpeed = 10;
constexpr float kTouchSoundSpeed = 8;
constexpr float kPostReactionDistance = 6;
// A footballer deflects a kick that is slower than this (m/s) or turned more than this
// (degrees); a deflection this early (s) after the kick, this near (m) its start, ends the
// kick's trace.
constexpr float kDeflectSpeed = 10;
constexpr float kDeflectAngle = 30;
constexpr float kEarlyDeflectTime = 0.2f;
constexpr float kEarlyDeflectDistance = 0.6f;
// A hard landing (faster than this, m/s) damps the spin for this long (s) unless it is damped
// already; after any contact faster than the bounce speed (m/s) the skin bounces with power
// from at least the floor speed (m/s).
constexpr float kLandingDampSpeed = 10;
constexpr float kLandingDampTime = 0.5f;
constexpr float kSpinDampThreshold = 0.01f;
constexpr float kContactBounceSpeed = 5;
constexpr float kContactBounceFloor = 15;

bool IsFrame(const std::string& name) { return name == "postM" || name == "postL" || name == "postR"; }

bool IsBoard(const std::string& name) {
  return name == "signages001" || name == "signages002" || name == "signages003";
}

bool IsStand(const std::string& name) { return name == "standCollider"; }

// An elevation measure of a velocity: its vertical share scaled to degrees, not its arcsine.
float Elevation(Vector3 v) {
  float s = glm::length(v);
  return s > 1e-5f ? std::fabs(v.y) / s * platform::Rad2Deg : 0;
}
}  // namespace

void BaseBall::CheckGoalCollisions() {
  bool flag = false;
  if ((isFree() || Game::isPlayback()) && SideManager::current) {
    for (Goal* goal : SideManager::current->goals) {
      if (!goal || !goal->isClothActive()) continue;
      if (!isKinematic() && moveSpeed() > kNetSpeedLimit && goal->collisionInArea.InArea(position()))
        SetBodyVelocity(platform::Vectors::Normalized(bodyVelocity()) * kNetSpeedLimit);
      flag = true;
    }
  }
  if (!clothCollider) return;
  clothCollider->SetEnabled(flag);
  Pitch* pitch = Game::pitch.get();
  bool onPitch = pitch && pitch->gameArea.InArea(position());
  clothCollider->thickness = onPitch ? kNetThicknessOnPitch : kNetThicknessOffPitch;
}

void BaseBall::OnContactBegin(const platform::Contact& contact) {
  GameSystem* system = Game::system.get();
  if (!system || !system->isActive || Game::isPlayback()) return;
  int layer = contact.object().layer();
  bool ground = layer == static_cast<int>(CollisionLayer::Ground);
  if (ground && Now() < shot->time + kGroundIgnoreTime) return;
  if (layer == static_cast<int>(CollisionLayer::Bone) && isDribbling()) {
    if (auto* p = contact.root().object().GetComponent<Player>()) {
      shot->lastTouched = p;
      p->OnBallCollision();
    }
    return;
  }
  if (!isFree()) return;
  float s = glm::length(bodyVelocity());
  const std::string& name = contact.object().name();
  if (ground) {
    OnGrounded();
    auto* ghost = GhostBall::current;
    int segmentCount = ghost ? static_cast<int>(ghost->segments.size()) : 0;
    if (_segment.id + 1 >= segmentCount) autoSimulate = true;
  } else if (layer == static_cast<int>(CollisionLayer::Bone)) {
    ContactWithPlayer(contact, s);
  } else if (IsFrame(name)) {
    ContactWithFrame(s);
  } else if (IsBoard(name)) {
    autoSimulate = true;
    if (s > kBoardSoundSpeed) PlaySound(panelSound, kHitSoundVolume);
  } else if (IsStand(name)) {
    autoSimulate = true;
  }
  AfterContact(ground);
}

void BaseBall::ContactWithPlayer(const platform::Contact& contact, float s) {
  Player* p = contact.root().object().GetComponent<Player>();
  if (!p) return;
  Vector3 v = bodyVelocity();
  ShotTracer* t = shot->owner ? &shot->owner->tracer : nullptr;
  bool rival = t && p->team && shot->owner->team && p->team->side != shot->owner->team->side;
  bool deflected = s < kDeflectSpeed || VectorXZ::Angle(shot->moveDirectionXZ, v) > kDeflectAngle;
  bool early = false;
  if (t && t->isActive) {
    if (!t->collidedPlayer) t->collidedPlayer = p;
    if (t->collidedPoint == Vector3(0)) t->collidedPoint = position();
    early = Now() < t->startTime + kEarlyDeflectTime;
  }
  if (t && deflected && t->isActive && early && glm::length(position() - t->startPoint) < kEarlyDeflectDistance)
    t->Stop();
  if (t && rival && t->isActive && (t->isPassShot() || t->isCrossShot())) {
    t->isSuccess = false;
    t->CompletePassTrace();
  }
  if (t && rival && t->isActive && t->isGoalShot() && !t->isCollided && (t->onGoal || p->isGoalkeeper())) {
    AreaData* area = p->area();
    bool inBox = area && p->InArea(p->isGoalkeeper() ? area->gkBox2 : area->gkBox1);
    if (inBox) {
      t->isCollided = t->isSuccess = true;
      t->endPoint = position();
    }
  }
  if (t && t->isActive && deflected) t->isCollided = true;
  shot->lastTouched = p;
  shot->state = ShotState::Shot;
  p->OnBallCollision();
  if (s > kTouchSoundSpeed && isFree()) PlayKickSound();
}

void BaseBall::ContactWithFrame(float s) {
  ShotTracer* t = shot->owner ? &shot->owner->tracer : nullptr;
  if (t && t->isActive && t->collidedPoint == Vector3(0)) {
    t->isPostCollided = true;
    t->collidedPoint = position();
  }
  if (s > kPostSoundSpeed) PlaySound(poleSound, kHitSoundVolume);
  if (CrowdSystem* crowd = Game::crowd.get()) crowd->CheckAndPlayReactionSound(kPostReactionDistance);
  if (s > kFrameSpeedLimit) SetBodyVelocity(platform::Vectors::Normalized(bodyVelocity()) * kFrameSpeedLimit);
  autoSimulate = true;
}

void BaseBall::AfterContact(bool ground) {
  float s2 = glm::length(bodyVelocity());
  if (ground) {
    isGrounded = true;
    isCollided = false;
    if (s2 > kLandingDampSpeed && _rotationSleepTime < kSpinDampThreshold) _rotationSleepTime = kLandingDampTime;
  } else {
    isGrounded = false;
    isCollided = true;
    isCurveMoving = false;
  }
  if (!isFree()) return;
  if (s2 > kContactBounceSpeed) {
    _bounce.height = 0;
    _bounce.up = true;
    _bounce.active = true;
    _bounce.power = _bounce.speed = std::max(s2, kContactBounceFloor) * bounceScale;
  }
  _rotateDirection = Geom::RandomDirection();
}

void BaseBall::OnContactEnd(const platform::Contact& contact) {
  GameSystem* system = Game::system.get();
  if (!system || !system->isActive || Game::isPlayback() || !isFree()) return;
  bool ground = contact.object().layer() == static_cast<int>(CollisionLayer::Ground);
  if (ground && Now() < shot->time + kGroundIgnoreTime) return;
  Vector3 v = bodyVelocity();
  DefineMoveParams(glm::length(v), Elevation(v), v);
  if (autoSimulate) StartSimulation();
  else CheckAndShowPointer();
}
