#include "match/ball/BaseBall.h"

#include <memory>
#include <string>
#include <vector>

#include "data/GameSettings.h"
#include "footballers/BallController.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/replay/GameRecData.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/ClothCollider.h"
#include "platform/ContentReader.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/Texture.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {
// The landing pointer's size on the ground; in the top-down view the shadow is this much wider
// than the ball (m); the skin rolls as if its radius were this much larger (m).
constexpr float kPointerScale = 0.35f;
constexpr float kFlatShadowMargin = 0.1f;
constexpr float kRollRadiusMargin = 0.02f;
// A dribbled ball this far (m) from its owner may be taken by anyone.
constexpr float kLooseBallDistance = 1.2f;
// Within the control window after a kick, a ball may be taken this long (s) after the kick once
// it is slower than this (m/s).
constexpr float kControlWindowDelay = 0.1f;
constexpr float kControlWindowSpeed = 5;
// A pass counts as a plain shot once slower than this (m/s) or older than this (s).
constexpr float kPassSlowSpeed = 7;
constexpr float kPassLifetime = 1.1f;
// A pushed ball brakes (m/s²) once its owner is this far (m) from it, and so does a free ball
// hit by a push: harder after a sharp turn of the owner (within the window, s, beyond the angle,
// degrees), below and above the height (m), else softer below and above its height; it is not
// slowed below the floor speed (m/s).
constexpr float kBrakeOwnerDistance = 0.5f;
constexpr float kBrakeTurnWindow = 0.8f;
constexpr float kBrakeTurnAngle = 90;
constexpr float kTurnBrakeHeight = 1;
constexpr float kTurnBrakeLow = 3.5f;
constexpr float kTurnBrakeHigh = 3.0f;
constexpr float kBrakeHeight = 0.5f;
constexpr float kBrakeLow = 2.4f;
constexpr float kBrakeHigh = 2.8f;
constexpr float kBrakeFloorSpeed = 1;
// A dribbled ball gets free this far (m) from its owner, farther while he pushes it.
constexpr float kDribbleLeash = 2.0f;
constexpr float kPushLeash = 2.5f;

std::shared_ptr<platform::AudioClip> LoadClip(const platform::ContentReader& r, const char* key) {
  std::string path;
  r.Get(key, path);
  return path.empty() ? nullptr : platform::AudioClip::Load(path);
}

platform::Transform* Detach(platform::Transform& parent, const char* name) {
  platform::Transform* child = parent.Find(name);
  if (!child) return nullptr;
  child->SetParent(nullptr, true);
  // Moved out while the ball's own object is being activated, the child would be missed by
  // that activation.
  platform::SceneObject& o = child->object();
  if (o.activeInHierarchy()) o.PropagateActivation(true);
  return child;
}

platform::MeshRenderer* RendererOf(platform::Transform* t) {
  return t ? t->object().GetComponentInChildren<platform::MeshRenderer>(true) : nullptr;
}
}  // namespace

float BaseBall::Now() const { return static_cast<float>(platform::Time::time()); }

// ---- creation and settings ----

void BaseBall::Read(const platform::ContentReader& r) {
  r.Get("radius", radius);
  r.Get("bounceScale", bounceScale);
  r.Get("bounceRate", bounceRate);
  r.Get("bounceEnabled", bounceEnabled);
  std::string winter;
  r.Get("winterSkin", winter);
  if (!winter.empty()) winterSkin = platform::Texture::LoadContent(winter);
  std::vector<std::string> paths;
  r.Get("skins", paths);
  skins.clear();
  for (auto& p : paths)
    if (auto t = platform::Texture::LoadContent(p)) skins.push_back(t);
  poleSound = LoadClip(r, "poleSound");
  panelSound = LoadClip(r, "panelSound");
  paths.clear();
  r.Get("kickSounds", paths);
  kickSounds.clear();
  for (auto& p : paths)
    if (auto c = platform::AudioClip::Load(p)) kickSounds.push_back(c);
}

void BaseBall::OnCreate() {
  Initialize();
  if (rigidbody) {
    rigidbody->SetInterpolation(platform::RigidbodyInterpolation::Interpolate);
    rigidbody->SetCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
  }
  audio = GetComponent<platform::AudioSource>();
  clothCollider = GetComponent<platform::ClothCollider>();
  skin = Detach(transform(), "skin");
  shadow = Detach(transform(), "shadow");
  pointer = Detach(transform(), "pointer");
  skinRenderer = RendererOf(skin);
  shadowRenderer = RendererOf(shadow);
  pointerRenderer = RendererOf(pointer);
  if (pointer) {
    pointer->object().SetLayer(static_cast<int>(CollisionLayer::Ignore));
    pointer->SetLocalScale({kPointerScale, 1, kPointerScale});
  }
  HidePointer();
  _onTrajectory = false;
  _point = {};
  _segment = {};
  SetRadius(radius);
}

void BaseBall::OnStart() {
  for (auto* r : {skinRenderer, shadowRenderer, pointerRenderer})
    if (r) r->receiveShadows = false;
  _shadowDirection = {0, 0, -1};
}

void BaseBall::SetRadius(float value) {
  radius = value;
  transform().SetLocalScale(Vector3(value));
  if (skin) skin->SetLocalScale(Vector3(value));
  if (shadow) shadow->SetLocalScale({value, 1, value});
  _circumference = 2 * glm::pi<float>() * (value + kRollRadiusMargin);
}

void BaseBall::ApplyGameSettings(const GameSettings& settings) {
  if (shadow) shadow->object().SetActive(!settings.isShadowActive());
  if (settings.viewMode != ViewMode::D3) {
    if (shadow) shadow->SetLocalScale({radius + kFlatShadowMargin, 1, radius + kFlatShadowMargin});
    return;
  }
  if (skin) skin->SetLocalScale(Vector3(radius));
  if (shadow) shadow->SetLocalScale({radius, 1, radius});
}

std::string BaseBall::GetSkinName() const {
  auto* m = skinRenderer ? skinRenderer->material.get() : nullptr;
  auto t = m ? m->mainTexture() : nullptr;
  return t ? t->name : "";
}

void BaseBall::DefineSkin(const std::string& name) {
  if (!skinRenderer || !skinRenderer->material) return;
  std::shared_ptr<platform::Texture> found;
  for (auto& t : skins)
    if (t && t->name == name) found = t;
  skinRenderer->material->SetMainTexture(found);
}

void BaseBall::DefineRandomSkin() {
  if (!skins.empty() && skinRenderer && skinRenderer->material)
    skinRenderer->material->SetMainTexture(Utils::RandomItem(skins));
}

void BaseBall::DefineWinterSkin() {
  if (skinRenderer && skinRenderer->material) skinRenderer->material->SetMainTexture(winterSkin);
}

// ---- reporting and state ----

Vector3 BaseBall::GetVelocity() const {
  if (isDribbling() && !isMotionActive()) return _dribblingVelocity;
  return bodyVelocity();
}

Vector3 BaseBall::GetVelocityXZ() const {
  if (isDribbling() && !isMotionActive()) return _dribblingVelocity;
  return shot->moveDirectionXZ * VectorXZ::Magnitude(bodyVelocity());
}

void BaseBall::SetPosition(Vector3 v) {
  BallBehaviour::SetPosition(v);
  UpdateSkinPosition();
  UpdateShadowPosition();
}

void BaseBall::SetState(BallState state) {
  _state = state;
  if (state == BallState::Free && rigidbody) rigidbody->SetIsKinematic(false);
}

bool BaseBall::isPotentialFree() const {
  if (!isDribbling() || !_owner) return false;
  bool isStatic = _owner->bc && _owner->bc->isStatic;
  return !isStatic && VectorXZ::Distance(_owner->position(), position()) > kLooseBallDistance;
}

bool BaseBall::isSkill() const { return _owner && _owner->isSkill(); }

bool BaseBall::isDribblingOrSkill() const { return isDribbling() || isSkill(); }

bool BaseBall::isMotionActive() const {
  return isDribbling() && _owner && _owner->bc && _owner->bc->ballMotionActive;
}

bool BaseBall::isControllable() const {
  float now = Now();
  return now > _controlDuration || (now > shot->time + kControlWindowDelay && moveSpeed() < kControlWindowSpeed);
}

void BaseBall::Stop(bool isKinematic) {
  if (!rigidbody) return;
  if (!isKinematic) rigidbody->SetIsKinematic(false);
  rigidbody->SetAngularVelocity(Vector3(0));
  rigidbody->SetVelocity(Vector3(0));
  if (isKinematic) rigidbody->SetIsKinematic(true);
}

void BaseBall::ResetPosition(Vector3 pos) {
  Stop(true);
  SetPosition(pos);
  SetHeight(radius);
}

void BaseBall::ApplyControlDuration(float time) { _controlDuration = Now() + time; }

// ---- the physics step, the frame and after animation ----

void BaseBall::OnFixedStep() {
  RunDueSimulation();
  if (Game::isPlayback()) return;
  if (isFree() && isCurveMoving) OnCurveLoop();
  if (isFree() || isMotionActive()) OnUpdateTrajectoryPoint();
  else if (isDribbling()) OnUpdateDribblingPoint();
}

void BaseBall::OnFrame() {
  RunDueSimulation();
  CheckGoalCollisions();
}

void BaseBall::OnAfterAnimation() {
  GameSystem* system = Game::system.get();
  if (!system || !system->isActive || Game::isPaused()) return;
  if (!Game::isPlayback()) {
    BrakeBallMotion();
    ReleaseDribbledBall();
    if (isFree() && shot->state == ShotState::Pass &&
        (moveSpeed() < kPassSlowSpeed || Now() > shot->time + kPassLifetime))
      shot->state = ShotState::Shot;
    OnFrameSkin();
  }
  if (Game::is2D()) Update2DTransforms();
}

void BaseBall::BrakeBallMotion() {
  bool ownerAway = _owner && VectorXZ::Distance(_owner->position(), position()) > kBrakeOwnerDistance;
  if (!((isMotionActive() && ownerAway) || (isFree() && shot->isMotionHit))) return;
  float b;
  if (_owner && _owner->IsTurning(kBrakeTurnWindow, kBrakeTurnAngle))
    b = height() < kTurnBrakeHeight ? kTurnBrakeLow : kTurnBrakeHigh;
  else
    b = height() < kBrakeHeight ? kBrakeLow : kBrakeHigh;
  Vector3 v = GetVelocity();
  float speed = VectorXZ::Magnitude(v) - b * platform::Time::deltaTime();
  if (speed <= kBrakeFloorSpeed) return;
  Vector3 ground = VectorXZ::Normalize(v) * speed;
  SetBodyVelocity({ground.x, bodyVelocity().y, ground.z});
}

void BaseBall::ReleaseDribbledBall() {
  if (!isDribbling() || !_owner || (_owner->bc && _owner->bc->isStatic)) return;
  float limit = _owner->bc && _owner->bc->ballMotionActive ? kPushLeash : kDribbleLeash;
  if (VectorXZ::Distance(_owner->position(), position()) > limit) SetState(BallState::Free);
}

// ---- replays ----

void BaseBall::OnStartPlayback(const GameRecData& data) {
  _playback.lastKinematic = isKinematic();
  _playback.lastPosition = position();
  _playback.lastVelocity = bodyVelocity();
  OnResumePlayback(data);
}

void BaseBall::OnResumePlayback(const GameRecData& data) {
  if (collider) collider->SetEnabled(false);
  if (rigidbody) rigidbody->SetIsKinematic(true);
  SetPosition(data.ballPosition);
}

void BaseBall::OnStopPlayback() {
  if (collider) collider->SetEnabled(true);
  if (rigidbody) rigidbody->SetIsKinematic(_playback.lastKinematic);
  SetPosition(_playback.lastPosition);
  if (!_playback.lastKinematic) SetBodyVelocity(_playback.lastVelocity);
}
