// The body side of the base footballer: bone capsules, level of detail and culling, footprints,
// the view mode, and the animator capture that replays store and play back.
#include <algorithm>

#include "data/GameSettings.h"
#include "data/players/PlayerData.h"
#include "footballers/AnimLayer.h"
#include "footballers/AnimParam.h"
#include "footballers/BallController.h"
#include "footballers/BasePlayer.h"
#include "footballers/MotorOwner.h"
#include "footballers/PartFinder.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/GkController.h"
#include "foundation/App.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/CollisionMask.h"
#include "match/Game.h"
#include "match/ball/Ball.h"
#include "match/field/Pitch.h"
#include "match/replay/GameRecData.h"
#include "platform/Animator.h"
#include "platform/CapsuleCollider.h"
#include "platform/CharacterController.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using platform::Json;
using platform::Vector3;

namespace {
// A missing key returns before out.clear(), so the capsules already in the list stay. A value that
// is not a list is logged and changes nothing either. Once the key holds a list, its entries
// replace the old ones, and an empty list leaves no capsules.
void ReadColliders(const platform::ContentReader& r, const char* key, std::vector<ColliderInfo>& out) {
  if (!r.Has(key)) return;
  const Json& list = r.json()[key];
  if (!list.is_array()) {
    platform::Log::Warning(r.owner().name() + ": " + key + " is not a list of capsules");
    return;
  }
  out.clear();
  for (const Json& entry : list) {
    // An entry without a bone name is dropped on its own and the rest of the list is still read.
    if (!entry.is_object() || !entry.contains("obj") || !entry["obj"].is_string()) {
      platform::Log::Warning(r.owner().name() + ": a capsule of " + key + " names no bone");
      continue;
    }
    ColliderInfo info;
    info.bone = entry["obj"].get<std::string>();
    info.radius = entry.value("radius", 0.1f);
    // The height takes in both round ends, so it can't be less than twice the radius: radius 0.15
    // with height 0.2 gives 0.3.
    info.height = std::max(entry.value("height", 0.2f), 2 * info.radius);
    // The axis is an index from 0 to 2. A value outside is pulled to the nearest end, so 5 becomes
    // 2 and -1 becomes 0.
    info.direction = std::clamp(entry.value("direction", 1), 0, 2);
    if (entry.contains("center") && entry["center"].is_array() && entry["center"].size() == 3)
      info.center = {entry["center"][0].get<float>(), entry["center"][1].get<float>(), entry["center"][2].get<float>()};
    out.push_back(std::move(info));
  }
}

// Passes over a renderer that isn't set, so callers may hand in any body part without a check of
// their own.
void SetActive(const PlayerRenderer& r, bool active) {
  if (r) r.object()->SetActive(active);
}
}  // namespace

// Authored: "bodyColliders" and "gkColliders": [{ "obj": bone name, "center": [x, y, z],
// "radius", "height", "direction" }], and the visual base's fields.
void BasePlayer::Read(const platform::ContentReader& r) {
  PlayerBehaviour::Read(r);
  ReadColliders(r, "bodyColliders", bodyColliders);
  ReadColliders(r, "gkColliders", gkColliders);
}

// Capsules.

void BasePlayer::InitializeColliders() {
  // Both lists are bound to their bones whatever his position, since only CreateColliders decides
  // if the keeper's capsules are used. A bone is searched by name only while info.obj is unset, so
  // a second call keeps those already found.
  for (auto* list : {&bodyColliders, &gkColliders})
    for (ColliderInfo& info : *list) {
      if (!info.obj && !info.bone.empty()) info.obj = PartFinder::Find(object(), info.bone);
      if (!info.Initialize()) platform::Log::Warning(object().name() + ": no bone " + info.bone + " for its capsule");
    }
}

// The raw pointers in colliders go first, then the capsules they point to, so the list never holds
// a destroyed one.
void BasePlayer::DestroyColliders() {
  colliders.clear();
  for (auto* list : {&bodyColliders, &gkColliders})
    for (ColliderInfo& info : *list) info.DestroyCollider();
}

// Appends to colliders without emptying it, so a rebuild needs DestroyColliders first. A capsule
// that could not be made returns null and is left out, which lets the other methods use the
// pointers unchecked.
void BasePlayer::CreateColliders() {
  auto add = [this](std::vector<ColliderInfo>& list) {
    for (ColliderInfo& info : list)
      if (platform::CapsuleCollider* c = info.CreateCollider()) colliders.push_back(c);
  };
  add(bodyColliders);
  if (tactics.mainPos == MainPos::GK) add(gkColliders);
}

void BasePlayer::CollidersEnabled(bool value) {
  for (platform::CapsuleCollider* c : colliders) c->SetEnabled(value);
}

// The window ends at an absolute game time: at 12 s with a time of 0.5 it runs to 12.5. A new call
// replaces the old end, even with an earlier one. With a time of 0 or less the window is already
// over and the capsules are left as they are. Only the switching off happens here.
void BasePlayer::CollisionDisabled(float time) {
  _collisionActiveTime = gameTime() + time;
  if (isCollisionDisabled()) CollidersEnabled(false);
}

bool BasePlayer::isCollisionDisabled() const { return gameTime() < _collisionActiveTime; }

void BasePlayer::CollisionNotifyDisabled(float time) { _collisionNotifyActiveTime = gameTime() + time; }

bool BasePlayer::isCollisionNotifyDisabled() const { return gameTime() < _collisionNotifyActiveTime; }

bool BasePlayer::CheckBallCollisions() const {
  Ball* b = ball();
  if (!b || colliders.empty()) return false;
  // The Bone mask also lets in the capsules of other footballers, so each hit is looked up in his
  // own list.
  for (platform::Collider* hit : platform::Physics::OverlapSphere(b->position(), 0.2f, static_cast<int>(CollisionMask::Bone)))
    if (std::find(colliders.begin(), colliders.end(), hit) != colliders.end()) return true;
  return false;
}

// Visibility.

void BasePlayer::UpdateLod(Vector3 camPos) {
  float d = platform::Vectors::Distance(transform().position(), camPos);
  // Both limits belong to the nearer level: at exactly kFullBodyDistance he still has the full
  // body. The distance is measured in space, so the camera's height counts too.
  int level = d <= kFullBodyDistance ? 0 : (d <= kSecondBodyDistance ? 1 : 2);
  SetActive(bodyRenderer, level == 0);
  SetActive(body2Renderer, level == 1);
  SetActive(body3Renderer, level == 2);
}

// Decides if he must go on drawing and animating even outside the camera's view. A keeper stays
// visible for kGkUncullTime after lastAnimTime, which the playback methods also stamp so that he
// isn't culled as a replay starts or ends.
bool BasePlayer::IsKeptVisible(bool inFrustum) const {
  if (isGoalkeeper() && gkc && gameTime() - gkc->lastAnimTime < kGkUncullTime) return true;
  if (inFrustum || isHolding() || isDribbling() || isPressPlayer() || isGkActioning()) return true;
  if (bc && bc->isBodyControlling()) return true;
  // Shooting and acting are the footballer's own timed states.
  const auto* owner = dynamic_cast<const MotorOwner*>(this);
  // The cast gives null for a footballer who isn't a MotorOwner, and he is then culled by the
  // tests above alone.
  return owner && (owner->isShoting() || owner->isActioning());
}

// Works on the renderers' enabled flag, while UpdateLod and ApplyGameSettings switch whole
// objects. The two are independent, so coming back into view doesn't bring back a body that the
// level of detail has turned off.
void BasePlayer::UpdateCulling(bool inFrustum) {
  bool visible = IsKeptVisible(inFrustum);
  if (data() && data()->head > 0 && hairRenderer) hairRenderer.SetEnabled(visible);
  if (PlayerLoader::current && PlayerLoader::current->lodActive) {
    if (body2Renderer) body2Renderer.SetEnabled(visible);
    if (body3Renderer) body3Renderer.SetEnabled(visible);
  }
  for (PlayerRenderer* r : {&bodyRenderer, &headRenderer, &shadowRenderer})
    if (*r) r->SetEnabled(visible);
  if (!animator) return;
  // While the animator is off, GetAnimatorStates returns an empty list and SetAnimatorStates does
  // nothing, so a culled footballer is recorded without layer states.
  animator->SetEnabled(visible);
  animator->cullingMode =
      visible ? platform::Animator::CullingMode::AlwaysAnimate : platform::Animator::CullingMode::CullCompletely;
}

void BasePlayer::ShowKitItems(bool d3) {
  for (PItem item : {PItem::Socks, PItem::HalfGloves, PItem::Armband, PItem::WristbandL, PItem::WristbandR})
    VisibleItem(item, d3);
  VisibleItem(PItem::GkGloves, d3 && isGoalkeeper());
}

// Swaps the 3D head and body for the flat one, or back. With levels of detail active, both farther
// bodies are switched on together in 3D, and the next UpdateLod leaves one body showing.
void BasePlayer::ApplyGameSettings(const GameSettings& settings) {
  if (animator) animator->SetInteger(AnimParam::TurnDir, 0);
  bool d3 = settings.viewMode == ViewMode::D3;
  SetActive(headRenderer, d3);
  SetActive(bodyRenderer, d3);
  SetActive(bodyRenderer2D, !d3);
  if (PlayerLoader::current && PlayerLoader::current->lodActive) {
    SetActive(body2Renderer, d3);
    SetActive(body3Renderer, d3);
  }
  // This shadow object stands in for the rendered shadows, so it shows just when the settings have
  // those off.
  SetActive(shadowRenderer, !settings.isShadowActive());
  ShowKitItems(d3);
  if (platform::Transform* shadow = shadowRenderer.transform()) {
    shadow->SetLocalScale(d3 ? Vector3(1) : Vector3(2, 1, 2));
    platform::Transform* flat = bodyRenderer2D.transform();
    // In the flat view the shadow follows the 2D body's own offset. In 3D, or with no flat body,
    // it goes back to his origin.
    shadow->SetLocalPosition(!d3 && flat ? flat->localPosition() : Vector3(0));
  }
}

// Footprints.

void BasePlayer::CreateFootprints() {
  // Without a pitch the old pool and both last prints stay untouched.
  Pitch* p = pitch();
  if (!p) return;
  footprints.clear();
  // Prints that could not be made are skipped, so the pool may be smaller than kFootprintCount or
  // even empty. The code after it therefore goes by footprints.size().
  for (int i = 0; i < kFootprintCount; ++i)
    if (platform::MeshRenderer* print = p->CreateFootprint()) footprints.push_back(print);
  footprintIndex = 0;
  footprintL = footprints.size() > 0 ? footprints[0] : nullptr;
  footprintR = footprints.size() > 1 ? footprints[1] : nullptr;
}

// Each foot remembers its own last print, but both draw from one pool through footprintIndex.
void BasePlayer::FootprintLoop() {
  if (footprints.empty()) return;
  footprintL = NextFootprint(bones.leftFoot, footprintL);
  footprintR = NextFootprint(bones.rightFoot, footprintR);
}

// Returns the foot's latest print: a newly placed one, or lastSteep unchanged when the foot is in
// the air or has not gone far enough. The caller must store the result, as the next stride is
// measured from it.
platform::MeshRenderer* BasePlayer::NextFootprint(platform::Transform* foot, platform::MeshRenderer* lastSteep) {
  if (!foot || footprints.empty()) return lastSteep;
  Vector3 at = foot->position();
  Vector3 last = lastSteep ? lastSteep->transform().position() : Vector3(0);
  // A foot at height 0.05 and 1 m from its last print leaves a new one. At 0.1 or higher, or at
  // 0.9 m or less, it doesn't, so a standing foot doesn't use up the pool.
  if (at.y >= 0.1f || VectorXZ::Distance(at, last) <= 0.9f) return lastSteep;
  platform::MeshRenderer* print = footprints[footprintIndex];
  print->SetEnabled(true);
  print->transform().SetPosition(VectorXZ::XZ(at));
  // The index runs in a ring: with 4 prints it goes 0, 1, 2, 3, 0, and the print placed longest
  // ago is moved next. The empty check above keeps the divisor from being zero.
  footprintIndex = (footprintIndex + 1) % static_cast<int>(footprints.size());
  return print;
}

// Prints are only switched off. They keep their places in the pool, and NextFootprint enables them
// again one by one.
void BasePlayer::HideFootprints() {
  if (Game::weather() != Weather::Snowy) return;
  for (platform::MeshRenderer* print : footprints) print->SetEnabled(false);
}

// Animator.

void BasePlayer::ResetAnimator() {
  if (animator) animator->Rebind();
}

void BasePlayer::SetIdle(bool value) {
  // The value is kept in animParams as well, because GetRecData records from there and
  // OnStopPlayback restores from there.
  animParams.idle = value;
  if (animator) animator->SetBool(AnimParam::Idle, value);
}

bool BasePlayer::IsAnimActive(int layer, std::string_view anim) const {
  return animator && layer >= 0 && layer < animator->layerCount() && animator->GetCurrentStateInfo(layer).IsName(anim);
}

bool BasePlayer::IsLayerActive(int layer) const {
  if (!animator || layer < 0 || layer >= animator->layerCount()) return false;
  // A layer still in Idle but already blending to another state counts as active, and so does one
  // blending back to Idle.
  return !animator->GetCurrentStateInfo(layer).IsName("Idle") || animator->IsInTransition(layer);
}

void BasePlayer::ResizeAnimatorStates(int size) {
  if (size >= 0 && static_cast<int>(_animatorStates.size()) != size) _animatorStates.resize(size);
}

// Fills the member buffer and returns a copy of it, so a caller's list survives the next capture.
// Without an enabled animator the list is empty.
std::vector<PlayerAnimatorState> BasePlayer::GetAnimatorStates() {
  _animatorStates.clear();
  if (!animator || !animator->enabled()) return _animatorStates;
  auto capture = [this](auto&& layers) {
    for (int layer : layers) {
      PlayerAnimatorState s;
      s.layer = layer;
      // A layer the animator lacks still gets an entry with its number and default values.
      // SetAnimatorStates skips such an entry by the same bound.
      if (layer < animator->layerCount()) {
        platform::AnimatorStateInfo info = animator->GetCurrentStateInfo(layer);
        s.hash = info.fullPathHash;
        s.time = info.normalizedTime;
        if (animator->IsInTransition(layer)) {
          platform::AnimatorTransitionInfo trans = animator->GetTransitionInfo(layer);
          s.isTrans = true;
          s.transHash = trans.fullPathHash;
          s.transTime = trans.normalizedTime;
          s.transDuration = trans.duration;
        }
      }
      _animatorStates.push_back(s);
    }
  };
  if (isGoalkeeper())
    capture(AnimLayer::layersGk);
  else
    capture(AnimLayer::layers);
  return _animatorStates;
}

// Applies each recorded layer by itself, so the order of the list and missing layers don't matter.
void BasePlayer::SetAnimatorStates(const std::vector<PlayerAnimatorState>& states) {
  if (!animator || !animator->enabled()) return;
  for (const PlayerAnimatorState& s : states) {
    // A layer that is blending right now is left to finish. Applying a state on each playback step
    // would otherwise keep restarting the blend.
    if (s.layer < 0 || s.layer >= animator->layerCount() || animator->IsInTransition(s.layer)) continue;
    if (s.isTrans)
      animator->CrossFade(s.transHash, s.transDuration, s.layer, 0, s.transTime);
    else
      animator->Play(s.hash, s.layer, s.time);
  }
}

// Writes to the animator only and leaves animParams alone, so the live values outlast a replay.
// The floats approach their targets over their damp times, by deltaTime a step.
void BasePlayer::SetAnimatorParameters(const PlayerAnimatorParameters& p, float deltaTime) {
  if (!animator) return;
  animator->SetBool(AnimParam::Idle, p.idle);
  animator->SetBool(AnimParam::Holding, p.holding);
  animator->SetBool(AnimParam::Dribbling, p.dribbling);
  animator->SetBool(AnimParam::Guard, p.guard);
  animator->SetBool(AnimParam::Moving, p.moving);
  animator->SetBool(AnimParam::Motion, p.motion);
  animator->SetFloat(AnimParam::Speed, p.speed, p.speedDampTime, deltaTime);
  animator->SetFloat(AnimParam::Direction, p.direction, p.directionDampTime, deltaTime);
  animator->SetFloat(AnimParam::DirectionA, p.directionA, p.directionDampTime, deltaTime);
  animator->SetFloat(AnimParam::AngularSpeed, p.angularSpeed, p.angularSpeedDampTime, deltaTime);
}

// Replay.

PlayerRecData BasePlayer::GetRecData() {
  PlayerRecData rec;
  // The pointer is the record's key: FindRecData matches by identity, not by name or number.
  rec.player = this;
  rec.lookPoint = lookPoint;
  rec.bodyPosition = transform().position();
  rec.bodyDirection = transform().forward();
  rec.animParameters = animParams;
  rec.animStates = GetAnimatorStates();
  return rec;
}

// The result points into data.players, so it holds only while that list is neither changed nor
// destroyed. Null means he was not in the recorded moment.
const PlayerRecData* BasePlayer::FindRecData(const GameRecData& data) const {
  auto it = std::find_if(data.players.begin(), data.players.end(), [this](const PlayerRecData& p) { return p.player == this; });
  return it == data.players.end() ? nullptr : &*it;
}

// Saves his live state before OnResumePlayback overwrites it. A second call during a replay would
// save the replayed pose in its place; OnResumePlayback can be called again without touching what
// was saved.
void BasePlayer::OnStartPlayback(const GameRecData& data) {
  _activeObj = object().activeSelf();
  _animatorEnabled = animator && animator->enabled();
  _lastPosition = transform().position();
  _lastRotation = transform().eulerAngles();
  _lastAnimatorStates = GetAnimatorStates();
  OnResumePlayback(data);
}

void BasePlayer::OnResumePlayback(const GameRecData& data) {
  if (const PlayerRecData* rec = FindRecData(data)) {
    object().SetActive(true);
    transform().SetPosition(rec->bodyPosition);
    // A zero vector gives no facing, so he keeps the one he has.
    if (rec->bodyDirection != Vector3(0)) transform().SetForward(rec->bodyDirection);
    lookPoint = data.ballPosition;
    SetAnimatorParameters(rec->animParameters, App::deltaTime());
    SetAnimatorStates(rec->animStates);
  } else {
    // He took no part in the recorded moment, so he is hidden and moved off to the pitch's exit
    // point.
    object().SetActive(false);
    if (Pitch* p = pitch()) transform().SetPosition(p->exitPoint);
  }
  if (isGoalkeeper() && gkc) gkc->lastAnimTime = gameTime();
  // The recording drives him now, so his capsules and controller must not push or be pushed.
  CollidersEnabled(false);
  if (controller) controller->SetEnabled(false);
}

// Advances the animation only; his place and facing stay as OnResumePlayback set them.
void BasePlayer::OnPlayback(const PlayerRecData& data, float deltaTime) {
  SetAnimatorParameters(data.animParameters, deltaTime);
  SetAnimatorStates(data.animStates);
}

void BasePlayer::OnPlayback(const GameRecData& data, float deltaTime) {
  if (const PlayerRecData* rec = FindRecData(data)) OnPlayback(*rec, deltaTime);
}

void BasePlayer::OnStopPlayback() {
  object().SetActive(_activeObj);
  // The enabled flag must be back before the states below, since SetAnimatorStates ignores a
  // disabled animator.
  if (animator) animator->SetEnabled(_animatorEnabled);
  transform().SetPosition(_lastPosition);
  transform().SetEulerAngles(_lastRotation);
  if (object().activeSelf()) {
    // animParams still holds the values from before the replay, as playback wrote only to the
    // animator.
    SetAnimatorParameters(animParams, App::deltaTime());
    SetAnimatorStates(_lastAnimatorStates);
  }
  if (isGoalkeeper() && gkc) gkc->lastAnimTime = gameTime();
}
