#include "match/ball/BaseBall.h"

#include <algorithm>
#include <cmath>

#include "data/GameSettings.h"
#include "footballers/BallController.h"
#include "footballers/CurveData.h"
#include "footballers/TouchControl.h"
#include "footballers/player/GkController.h"
#include "footballers/player/KickData.h"
#include "footballers/player/Player.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "foundation/util/Utils.h"
#include "match/CollisionLayer.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/GhostBall.h"
#include "match/ball/Projection.h"
#include "match/field/Goal.h"
#include "match/field/Pitch.h"
#include "match/field/SideManager.h"
#include "match/replay/GameRecData.h"
#include "match/stadium/CrowdSystem.h"
#include "match/team/Team.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Cloth.h"
#include "platform/ClothCollider.h"
#include "platform/Contact.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "platform/Texture.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {
float EffectVolume(float value) { return GameSettings::data ? GameSettings::data->GetEffectSoundVolume(value) : 0; }
constexpr float kGroundIgnoreTime = 0.15f;
constexpr float kNetSpeedLimit = 12;
constexpr float kFrameSpeedLimit = 15;

float Gravity() { return std::fabs(platform::Physics::gravity().y); }

bool IsFrame(const std::string& name) { return name == "postM" || name == "postL" || name == "postR"; }

bool IsBoard(const std::string& name) {
  return name == "signages001" || name == "signages002" || name == "signages003";
}

std::shared_ptr<platform::AudioClip> LoadClip(const platform::ContentReader& r, const char* key) {
  std::string path;
  r.Get(key, path);
  return path.empty() ? nullptr : platform::AudioClip::Load(path);
}

// An elevation measure of a velocity: its vertical share scaled to degrees, not its arcsine.
float Elevation(Vector3 v) {
  float s = glm::length(v);
  return s > 1e-5f ? std::fabs(v.y) / s * platform::Rad2Deg : 0;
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
    pointer->SetLocalScale({0.35f, 1, 0.35f});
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
  _circumference = 2 * glm::pi<float>() * (value + 0.02f);
}

void BaseBall::ApplyGameSettings(const GameSettings& settings) {
  if (shadow) shadow->object().SetActive(!settings.isShadowActive());
  if (settings.viewMode != ViewMode::D3) {
    if (shadow) shadow->SetLocalScale({radius + 0.1f, 1, radius + 0.1f});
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
  return !isStatic && VectorXZ::Distance(_owner->position(), position()) > 1.2f;
}

bool BaseBall::isSkill() const { return _owner && _owner->isSkill(); }

bool BaseBall::isDribblingOrSkill() const { return isDribbling() || isSkill(); }

bool BaseBall::isMotionActive() const {
  return isDribbling() && _owner && _owner->bc && _owner->bc->ballMotionActive;
}

bool BaseBall::isControllable() const {
  float now = Now();
  return now > _controlDuration || (now > shot->time + 0.1f && moveSpeed() < 5);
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

// ---- sounds ----

void BaseBall::PlayKickSound() {
  if (Now() < _lastSoundTime + 0.1f || moveSpeed() < 10 || kickSounds.empty()) return;
  std::vector<std::shared_ptr<platform::AudioClip>> others;
  for (auto& c : kickSounds)
    if (c != _lastKickSound) others.push_back(c);
  if (others.empty()) return;
  _lastKickSound = Utils::RandomItem(others);
  PlaySound(_lastKickSound, moveSpeed() / 25);
}

void BaseBall::PlaySound(const std::shared_ptr<platform::AudioClip>& clip, float volume) {
  if (!audio || !clip || (audio->isPlaying() && audio->clip() == clip)) return;
  _lastSoundTime = Now();
  audio->SetLoop(false);
  audio->SetClip(clip);
  audio->SetVolume(EffectVolume(volume));
  audio->SetSpatialBlend(1);
  audio->SetMinDistance(8);
  audio->Play();
}

// ---- kicks and flight planning ----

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
  if (speed > 14 && angle <= 10) _controlDuration = now + speed / 80;
  else if (speed > 9 && angle > 10) _controlDuration = now + speed / 40;
  else _controlDuration = now + 0.05f;
  if (angle < 15 && (speed > 17 || (speed > 12 && Utils::RandomPercent(50)))) {
    GameSystem* system = Game::system.get();
    float power = speed * bounceScale * (system && system->isShootoutModeActive() ? 0.7f : 1.0f);
    _bounceHeight = 0;
    _bounceUp = true;
    _bounceActive = true;
    _bouncePower = _bounceSpeed = power;
  }
  _rotateDirection = Geom::RandomDirection();
  DefineMoveParams(speed, angle, direction);
  SetState(BallState::Free);
  isCurveMoving = false;
  isCollided = false;
  isGrounded = height() <= radius + 0.1f && angle < 1;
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

// ---- curved kicks ----

void BaseBall::StartCurve(bool isGoalShot) {
  Vector3 start = shot->positionXZ;
  Vector3 end = VectorXZ::XZ(shot->shotTarget);
  Pitch* pitch = Game::pitch.get();
  if (isGoalShot) {
    bool inside = pitch && pitch->gameArea.InArea(end, 0.1f);
    Goal* goal = shot->owner && shot->owner->team ? shot->owner->team->rivalGoal() : nullptr;
    Vector3 hit;
    if (!inside && goal && goal->RaycastFrontPlane(start, shot->moveDirectionXZ, hit)) {
      end = VectorXZ::XZ(hit);
      platform::Log::Info("Curve End Point Moved");
    }
  } else if (shot->maxHeight > 1.8f) {
    end = shot->fallPoint;
  }
  float distance = VectorXZ::Distance(positionXZ(), end);
  int n = static_cast<int>(std::nearbyint(distance));
  float k = std::clamp(0.8f * shot->maxHeight, 0.9f, 1.6f);
  float r = distance * k / 20;
  int side = shot->owner && shot->owner->bc && shot->owner->bc->foot() == Foot::Left ? -1 : 1;
  Vector3 c = Geom::RotateDirection(shot->moveDirectionXZ, static_cast<float>(side) * 90);
  if (!CurveInGameArea(start, end, c, r)) {
    r *= 0.5f;
    if (!CurveInGameArea(start, end, c, r)) r = 0.2f;
    platform::Log::Info("Curve Radius Changed > " + std::to_string(r));
  }
  if (!isGoalShot) shot->topPoint += c * r;
  Vector3 v = shot->velocity;
  shot->velocity = v + platform::Vectors::Normalized(v) * (r / 10);
  shot->speed = shot->shotSpeed = glm::length(shot->velocity);
  SetBodyVelocity(shot->velocity);
  curveIndex = -1;
  isCurveMoving = true;
  curvePoints = CreateCurvePoints(start, end, r, side, n);
  curveUnitDistance = curvePoints.size() > 1 ? glm::length(curvePoints[1].origin - curvePoints[0].origin) + 0.1f : 0.1f;
  GoNextCurvePoint();
}

void BaseBall::StartCurve(const CurveData& data) {
  Vector3 c = Geom::RotateDirection(shot->moveDirectionXZ, static_cast<float>(data.side) * 90);
  int n = static_cast<int>(std::nearbyint(glm::length(data.startPoint - data.endPoint)));
  float r = data.radius;
  shot->topPoint += c * r;
  Vector3 v = shot->velocity;
  shot->velocity = v + platform::Vectors::Normalized(v) * (r / 10);
  shot->speed = shot->shotSpeed = glm::length(shot->velocity);
  SetBodyVelocity(shot->velocity);
  curveIndex = -1;
  isCurveMoving = true;
  curvePoints = CreateCurvePoints(data.startPoint, data.endPoint, r, data.side, n);
  curveUnitDistance = curvePoints.size() > 1 ? glm::length(curvePoints[1].origin - curvePoints[0].origin) + 0.1f : 0.1f;
  GoNextCurvePoint();
}

bool BaseBall::CurveInGameArea(Vector3 start, Vector3 end, Vector3 c, float r) const {
  Pitch* pitch = Game::pitch.get();
  if (!pitch) return true;
  Vector3 m = (start + end) * 0.5f;
  Vector3 q1 = (start + m) * 0.5f;
  Vector3 q3 = (m + end) * 0.5f;
  return pitch->gameArea.InArea(m + c * r) && pitch->gameArea.InArea(q1 + c * (0.75f * r)) &&
         pitch->gameArea.InArea(q3 + c * (0.75f * r));
}

std::vector<platform::Ray> BaseBall::CreateCurvePoints(Vector3 start, Vector3 end, float r, int side, int count) {
  start = VectorXZ::XZ(start);
  end = VectorXZ::XZ(end);
  int n = std::max(count, 0);
  std::vector<platform::Ray> rays(static_cast<size_t>(n) + 2);
  rays.front().origin = start;
  rays.back().origin = end;
  float b = VectorXZ::Distance(start, end);
  if (r > 1e-5f && b > 1e-5f) {
    Vector3 p = Geom::RotateDirection(VectorXZ::Normalize(end - start), static_cast<float>(side) * 90);
    float R = (4 * r * r + b * b) / (8 * r);
    float alpha = std::asin(std::clamp(4 * b * r / (4 * r * r + b * b), -1.0f, 1.0f));
    Vector3 o = (start + end) * 0.5f - p * (R - r);
    Vector3 v = platform::Vectors::Normalized(start - o);
    float step = -alpha * platform::Rad2Deg * 2 * static_cast<float>(side) / static_cast<float>(n + 1);
    for (int i = 1; i <= n; ++i) {
      v = Geom::RotateDirection(v, step);
      rays[i].origin = o + v * R;
    }
  } else {
    for (int i = 1; i <= n; ++i) rays[i].origin = start + (end - start) * (static_cast<float>(i) / (n + 1));
  }
  for (size_t i = 0; i + 1 < rays.size(); ++i)
    rays[i].direction = platform::Vectors::Normalized(rays[i + 1].origin - rays[i].origin);
  rays.back().direction = rays[rays.size() - 2].direction;
  return rays;
}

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
  clothCollider->thickness = pitch && pitch->gameArea.InArea(position()) ? 0.2f : 0.35f;
}

void BaseBall::OnAfterAnimation() {
  GameSystem* system = Game::system.get();
  if (!system || !system->isActive || Game::isPaused()) return;
  if (!Game::isPlayback()) {
    BrakeBallMotion();
    ReleaseDribbledBall();
    if (isFree() && shot->state == ShotState::Pass && (moveSpeed() < 7 || Now() > shot->time + 1.1f))
      shot->state = ShotState::Shot;
    OnFrameSkin();
  }
  if (Game::is2D()) Update2DTransforms();
}

void BaseBall::BrakeBallMotion() {
  bool ownerAway = _owner && VectorXZ::Distance(_owner->position(), position()) > 0.5f;
  if (!((isMotionActive() && ownerAway) || (isFree() && shot->isMotionHit))) return;
  float b;
  if (_owner && _owner->IsTurning(0.8f, 90)) b = height() < 1 ? 3.5f : 3.0f;
  else b = height() < 0.5f ? 2.4f : 2.8f;
  Vector3 v = GetVelocity();
  float speed = VectorXZ::Magnitude(v) - b * platform::Time::deltaTime();
  if (speed <= 1) return;
  Vector3 ground = VectorXZ::Normalize(v) * speed;
  SetBodyVelocity({ground.x, bodyVelocity().y, ground.z});
}

void BaseBall::ReleaseDribbledBall() {
  if (!isDribbling() || !_owner || (_owner->bc && _owner->bc->isStatic)) return;
  float limit = _owner->bc && _owner->bc->ballMotionActive ? 2.5f : 2.0f;
  if (VectorXZ::Distance(_owner->position(), position()) > limit) SetState(BallState::Free);
}

void BaseBall::OnFrameSkin() {
  if (!isFree() && !isMotionActive()) return;
  Vector3 v = GetVelocity();
  if (isBounceActive() && height() < radius + 0.015f && moveSpeed() > 0.4f && std::fabs(v.y) < 0.8f) OnBounce();
  else UpdateSkinPosition();
  UpdateShadowPosition();
  Rotate(v);
}

// ---- contacts ----

void BaseBall::OnContactBegin(const platform::Contact& contact) {
  GameSystem* system = Game::system.get();
  if (!system || !system->isActive || Game::isPlayback()) return;
  int layer = contact.object().layer();
  bool ground = layer == static_cast<int>(CollisionLayer::Ground);
  if (ground && Now() < shot->time + kGroundIgnoreTime) return;
  if (layer == static_cast<int>(CollisionLayer::Bone) && isDribbling()) {
    if (auto* p = contact.root().object().GetComponent<Player>()) shot->lastTouched = p;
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
    if (s > 8) PlaySound(panelSound, 1);
  }
  AfterContact(ground);
}

void BaseBall::ContactWithPlayer(const platform::Contact& contact, float s) {
  Player* p = contact.root().object().GetComponent<Player>();
  if (!p) return;
  Vector3 v = bodyVelocity();
  ShotTracer* t = shot->owner ? &shot->owner->tracer : nullptr;
  bool rival = t && p->team && shot->owner->team && p->team->side != shot->owner->team->side;
  bool deflected = s < 10 || VectorXZ::Angle(shot->moveDirectionXZ, v) > 30;
  bool early = false;
  if (t && t->isActive) {
    if (!t->collidedPlayer) t->collidedPlayer = p;
    if (t->collidedPoint == Vector3(0)) t->collidedPoint = position();
    early = Now() < t->startTime + 0.2f;
  }
  if (t && deflected && t->isActive && early && glm::length(position() - t->startPoint) < 0.6f) t->Stop();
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
  // A keeper in a save deals with the ball himself: he catches or parries it.
  if (p->gkc && p->isGkActioning() && !p->isTackling() && p->gkc->OnBallCollision()) return;
  if (s > 8 && isFree()) PlayKickSound();
}

void BaseBall::ContactWithFrame(float s) {
  ShotTracer* t = shot->owner ? &shot->owner->tracer : nullptr;
  if (t && t->isActive && t->collidedPoint == Vector3(0)) {
    t->isPostCollided = true;
    t->collidedPoint = position();
  }
  if (s > 10) PlaySound(poleSound, 1);
  if (CrowdSystem* crowd = Game::crowd.get()) crowd->CheckAndPlayReactionSound(6);
  if (s > kFrameSpeedLimit) SetBodyVelocity(platform::Vectors::Normalized(bodyVelocity()) * kFrameSpeedLimit);
  autoSimulate = true;
}

void BaseBall::AfterContact(bool ground) {
  float s2 = glm::length(bodyVelocity());
  if (ground) {
    isGrounded = true;
    isCollided = false;
    if (s2 > 10 && _rotationSleepTime < 0.01f) _rotationSleepTime = 0.5f;
  } else {
    isGrounded = false;
    isCollided = true;
    isCurveMoving = false;
  }
  if (!isFree()) return;
  if (s2 > 5) {
    _bounceHeight = 0;
    _bounceUp = true;
    _bounceActive = true;
    _bouncePower = _bounceSpeed = std::max(s2, 15.0f) * bounceScale;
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

// ---- visual bounce and spin ----

void BaseBall::ApplyBounce(float power) {
  _bounceHeight = 0;
  _bounceActive = true;
  _bounceUp = true;
  _bouncePower = _bounceSpeed = power * bounceScale;
}

void BaseBall::OnBounce() {
  float dt = platform::Time::deltaTime();
  if (_bounceUp) {
    _bounceHeight += _bounceSpeed * dt;
    _bounceSpeed -= bounceRate * dt;
    if (_bounceSpeed < 0) {
      _bounceUp = false;
      _bounceSpeed = 0;
    }
  } else {
    _bounceHeight -= _bounceSpeed * dt;
    _bounceSpeed += bounceRate * dt;
    if (_bounceHeight < 0) {
      _bounceHeight = 0;
      _bounceUp = true;
      _bouncePower *= 0.8f;
      _bounceSpeed = _bouncePower;
      RotationSleep(0.3f);
    }
  }
  if (_bouncePower < 0.05f) _bounceActive = false;
  if (skin) skin->SetPosition(position() + Vector3(0, _bounceHeight, 0));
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

// ---- trajectory prediction ----

void BaseBall::StartSimulation() {
  autoSimulate = false;
  HidePointer();
  OnSimulationStarted();
  // The second half runs after exactly one physics step, however many steps a frame holds.
  _simulationStep = PhysicsSteps();
}

// Before the next physics step of a frame that holds several, or in the frame itself.
void BaseBall::RunDueSimulation() {
  if (_simulationStep < 0 || PhysicsSteps() <= _simulationStep) return;
  _simulationStep = -1;
  DoSimulateTrajectory();
}

long BaseBall::PhysicsSteps() const {
  platform::PhysicsWorld* world = rigidbody ? rigidbody->world() : nullptr;
  return world ? world->stepCount() : 0;
}

void BaseBall::OnSimulationStarted() {
  ResetPoint();
  UpdatePoint();
  ResetSegment();
  if (GhostBall* ghost = GhostBall::current) {
    ghost->points.clear();
    ghost->segments.clear();
  }
}

void BaseBall::ResetPoint() {
  _point.id = _point.segmentId = 0;
  _point.time = _point.distance = _point.rayDistance = 0;
}

void BaseBall::ResetSegment() {
  _segment.id = 0;
  _segment.closed = true;
  _segment.startPoint = _segment.maxPoint = _segment.groundedPoint = _point;
  _segment.startPoint.ray.origin = shot->fallStart;
  _segment.maxPoint.ray.origin = shot->topPoint;
  _segment.groundedPoint.ray.origin = shot->fallPoint;
}

void BaseBall::DoSimulateTrajectory() {
  if (collider) collider->SetIsTrigger(false);
  if (Projection* projection = Projection::current) projection->SimulateGhostBall();
  OnUpdateTrajectoryPoint();
  CancelInvoke("CheckAndShowPointer");
  Invoke("CheckAndShowPointer", 0.1f, [this] { CheckAndShowPointer(); });
}

void BaseBall::UpdatePoint() {
  Vector3 v = bodyVelocity();
  _point.curve = isCurveMoving;
  _point.speed = glm::length(v);
  _point.ray.origin = position();
  if (VectorXZ::Magnitude(v) > 1) _point.ray.direction = platform::Vectors::Normalized(v);
}

void BaseBall::UpdateSegment() { _segment.startPoint = _segment.maxPoint = _segment.groundedPoint = _point; }

void BaseBall::OnUpdateTrajectoryPoint() {
  GhostBall* ghost = GhostBall::current;
  const std::vector<TrajectoryPoint>* points = ghost ? &ghost->points : nullptr;
  int count = points ? static_cast<int>(points->size()) : 0;
  if (_point.id < count) {
    Vector3 ball = position();
    int best = -1;
    float bestDistance = 0;
    for (int i = std::max(_point.id, 0); i < count; ++i) {
      const TrajectoryPoint& p = (*points)[i];
      Vector3 from = ball - p.position();
      bool ahead = from == Vector3(0) || Geom::VectorAngle(from, p.direction()) > 90;
      if (!ahead) continue;
      float d = glm::length(from);
      if (best < 0 || d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    if (best >= 0) {
      const TrajectoryPoint& p = (*points)[best];
      if (p.segmentId < static_cast<int>(ghost->segments.size())) {
        _onTrajectory = true;
        _point = p;
        _segment = ghost->segments[p.segmentId];
        return;
      }
    }
  }
  _onTrajectory = false;
  UpdatePoint();
  UpdateSegment();
}

void BaseBall::OnUpdateDribblingPoint() {
  _onTrajectory = false;
  _point.ray.origin = position();
  Vector3 d = platform::Vectors::Normalized(_dribblingVelocity);
  if (d == Vector3(0) && _owner) d = _owner->direction();
  _point.ray.direction = d;
}

void BaseBall::CheckAndShowPointer() {
  TouchControl* touch = TouchControl::current;
  bool touchShown = touch && touch->isActive();
  if (isFree() && _segment.maxPoint.height() > 1.7f && shot->shotType != ShotType::Goal && !touchShown) ShowPointer();
  else HidePointer();
}

void BaseBall::ShowPointer() {
  if (pointerRenderer) pointerRenderer->SetEnabled(true);
  if (pointer) pointer->SetPosition(VectorXZ::XZ(_segment.groundedPoint.position()));
}

void BaseBall::HidePointer() {
  if (pointerRenderer) pointerRenderer->SetEnabled(false);
}

// ---- path queries ----

Vector3 BaseBall::fallPoint() const { return VectorXZ::XZ(_segment.groundedPoint.position()); }

Vector3 BaseBall::fallDirection() const { return VectorXZ::XZ(_segment.groundedPoint.direction()); }

template <class PlaneTest>
bool BaseBall::WalkPath(PlaneTest&& planeFor, TrajectoryPoint& point, Vector3& closest) const {
  auto test = [&](TrajectoryPoint p, bool limited) {
    std::optional<platform::Plane> plane = planeFor(p);
    if (!plane) return false;
    float enter = 0;
    if (!plane->Raycast(p.ray, enter) || enter < 0) return false;
    if (limited && enter >= p.rayDistance + 0.1f) return false;
    point = p;
    closest = p.ray.GetPoint(enter);
    return true;
  };
  GhostBall* ghost = GhostBall::current;
  int count = ghost ? static_cast<int>(ghost->points.size()) : 0;
  if (_onTrajectory && _point.id < count) {
    for (int i = _point.id; i < count; ++i) {
      TrajectoryPoint p = ghost->points[i];
      if (i == _point.id) p.ray.origin = position();
      if (test(p, i + 1 < count)) return true;
    }
  } else {
    TrajectoryPoint live = _point;
    live.ray.origin = position();
    if (test(live, false)) return true;
  }
  point = _point;
  closest = Vector3(0);
  return false;
}

bool BaseBall::RaycastPlane(Vector3 planePoint, TrajectoryPoint& point, Vector3& closest) const {
  return WalkPath(
      [planePoint](const TrajectoryPoint& p) -> std::optional<platform::Plane> {
        Vector3 n = VectorXZ::Normalize(p.direction());
        if (n == Vector3(0)) return std::nullopt;
        return platform::Plane::FromNormalAndPoint(n, planePoint);
      },
      point, closest);
}

bool BaseBall::RaycastPlane(const platform::Plane& plane, TrajectoryPoint& point, Vector3& closest) const {
  return WalkPath([&plane](const TrajectoryPoint&) -> std::optional<platform::Plane> { return plane; }, point,
                  closest);
}

Vector3 BaseBall::GetTakePoint(const Player& player) const { return GetTakePoint(player.position(), player.maxSpeed()); }

Vector3 BaseBall::GetTakePoint(Vector3 playerPosition, float playerSpeed) const {
  TrajectoryPoint crossingPoint;
  Vector3 crossing;
  if (!RaycastPlane(playerPosition, crossingPoint, crossing)) {
    crossingPoint = _point;
    crossing = position();
  }
  Vector3 v = GetVelocityXZ();
  bool current = crossingPoint.id == _point.id;
  Vector3 d = current ? VectorXZ::Normalize(v) : VectorXZ::Normalize(crossing - position());
  Vector3 meet = Geom::GetFollowPoint(playerPosition, playerSpeed, positionXZ(), d, VectorXZ::Magnitude(v));
  if (!isCurveMoving) return meet;
  TrajectoryPoint onCurve;
  Vector3 curveCrossing;
  if (RaycastPlane(meet, onCurve, curveCrossing)) return VectorXZ::XZ(curveCrossing);
  return meet;
}

Vector3 BaseBall::GetFallPoint(const Player& player, float frontDistance) const {
  Vector3 f = fallPoint();
  if (frontDistance <= 0 || DistanceXZ(f) < frontDistance) return f;
  Vector3 q = f - fallDirection() * frontDistance;
  float speed = player.maxSpeed();
  if (speed <= 0) return f;
  float t = VectorXZ::Distance(player.position(), q) / speed;
  return moveSpeedXZ() * t < DistanceXZ(q) ? q : f;
}

Vector3 BaseBall::GetClosestPoint(Vector3 point) const {
  Vector3 b = positionXZ();
  return Geom::PointSegmentClosest(point, b, b + GetVelocityXZ(), true);
}

Area BaseBall::GetTargetMoveArea(float timing, float width, Vector3 target) const {
  Vector3 b = positionXZ();
  Area a;
  a.Create(b, b + VectorXZ::Normalize(target - b) * (moveSpeedXZ() * timing), width);
  return a;
}

Area BaseBall::GetTargetShotArea(float timing, float width, Vector3 target) const {
  Vector3 s = shot->positionXZ;
  Area a;
  a.Create(s, s + VectorXZ::Normalize(target - s) * (shot->shotSpeed * timing), width);
  return a;
}

Area BaseBall::GetMotionArea(float timing, float width) const {
  Vector3 b = positionXZ();
  Vector3 v = GetVelocityXZ();
  Area a;
  a.Create(b, b + VectorXZ::Normalize(v) * (VectorXZ::Magnitude(v) * timing), width);
  return a;
}

// ---- replays ----

void BaseBall::OnStartPlayback(const GameRecData& data) {
  _lastKinematic = isKinematic();
  _lastPosition = position();
  _lastVelocity = bodyVelocity();
  OnResumePlayback(data);
}

void BaseBall::OnResumePlayback(const GameRecData& data) {
  if (collider) collider->SetEnabled(false);
  if (rigidbody) rigidbody->SetIsKinematic(true);
  SetPosition(data.ballPosition);
}

void BaseBall::OnStopPlayback() {
  if (collider) collider->SetEnabled(true);
  if (rigidbody) rigidbody->SetIsKinematic(_lastKinematic);
  SetPosition(_lastPosition);
  if (!_lastKinematic) SetBodyVelocity(_lastVelocity);
}
