/*
 * Ties the tracks of a controller's clips to the scene objects below this one by name, then on
 * each update steps the layers, blends their states into one pose, writes it to the bones, hands
 * out root motion and last the events. Binding numbers the animated objects, and the rest pose,
 * masks, scale flags and pose all use that number, so they are rebuilt together. Parameters of
 * every kind sit in one float array that the layers read while stepping and blending. Setters,
 * Play and the fades bind first when needed; getters work with what is there.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "platform/AnimationEventReceiver.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/RootMotionReceiver.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/Time.h"

namespace platform {

namespace {
using Type = AnimatorController::ParameterType;

// Every object from root down, parents before children, by name; the first of a name wins.
std::unordered_map<std::string_view, SceneObject*> ObjectsByName(SceneObject& root) {
  // The keys are views of the objects' own names, so the map is good only while no object is
  // renamed or destroyed. Bind uses it and lets it go.
  std::unordered_map<std::string_view, SceneObject*> byName;
  std::deque<SceneObject*> open{&root};
  while (!open.empty()) {
    SceneObject* o = open.front();
    open.pop_front();
    // The queue makes the walk breadth-first and emplace keeps the entry already there, so of two
    // objects with one name the shallower is found.
    byName.emplace(o->name(), o);
    for (auto& child : o->children()) open.push_back(child.get());
  }
  return byName;
}

// Eases current towards target and keeps the speed between calls in velocity. From 0 to 1 at rest
// with smoothTime 0.2 and deltaTime 0.1: omega is 10, x is 1, decay about 0.368, so the result is
// about 0.263 and velocity about 3.68. Without time passing, neither value nor velocity changes.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  // The floor keeps a tiny smoothTime from blowing up the division.
  float omega = 2 / std::max(smoothTime, 1e-4f);
  float x = omega * deltaTime;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step reached or passed the target from either side. The value then lands on it
  // exactly and the velocity is dropped, so it cannot swing back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}
}  // namespace

// A static inside the function exists from the first call on, whatever the order in which other
// statics are set up.
std::vector<Animator*>& Animator::Registry() {
  static std::vector<Animator*> animators;
  return animators;
}

void Animator::Read(const ContentReader& r) {
  std::string path;
  r.Get("controller", path);
  if (!path.empty()) _controller = AnimatorController::Load(path);
  // Emptied between the two reads so that the controller's path cannot be taken for the avatar's.
  path.clear();
  r.Get("avatar", path);
  if (!path.empty()) _avatar = Avatar::Load(path);
  r.GetEnum("cullingMode", cullingMode, {"AlwaysAnimate", "CullCompletely"});
  r.GetEnum("updateMode", updateMode, {"Normal", "UnscaledTime"});
  r.Get("applyRootMotion", applyRootMotion);
  r.Get("speed", speed);
}

// Without a controller this does nothing, and if SetController has bound already, binding again
// would reset its parameters and layers.
void Animator::OnCreate() {
  if (_controller && !_bound) Bind();
}

void Animator::OnEnable() { Registry().push_back(this); }

// Only the registration goes: bones, parameters and layer states stay, so an animator enabled
// again continues from where it was.
void Animator::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// The old rest pose must go back on the bones before anything is cleared, since Bind takes
// whatever pose it finds as the new rest pose. The lists are emptied here because Bind returns
// early for a null controller and would leave the old bones in place.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  RestoreDefaults();
  _controller = std::move(controller);
  _bones.clear();
  _defaults.clear();
  Bind();
}

// Masks and human bones get their names through the avatar, so a bound animator has to bind again,
// which also resets its parameters and layers. An unbound one picks the avatar up at its next
// Bind.
void Animator::SetAvatar(std::shared_ptr<Avatar> avatar) {
  _avatar = std::move(avatar);
  if (_bound) Rebind();
}

// ---- binding ----

bool Animator::Bind() {
  // Cleared first, so that a Bind that fails leaves the animator unbound with a layerCount of 0,
  // and the layer queries answer with their empty results.
  _bound = false;
  _layers.clear();
  if (!_controller) return false;
  auto byName = ObjectsByName(object());
  std::vector<SceneObject*> found;
  std::vector<std::vector<int>> trackBones = BindTracks(byName, found);
  // Sizes the scale flags that the loop below fills in, so it has to come before it.
  BindBones(found);
  // Marks a bone once a single track in any clip has a scale index of 0 or more. Unmarked bones
  // never get a scale from a clip or from RestoreDefaults, so a scale set by other code stays.
  // This has to run before trackBones is moved into the pose.
  for (size_t c = 0; c < trackBones.size(); ++c)
    for (size_t k = 0; k < trackBones[c].size(); ++k)
      if (int b = trackBones[c][k]; b >= 0 && _controller->clips()[c]->tracks()[k].scale >= 0) _writesScale[b] = 1;
  _rootBone = -1;
  // The root bone must be among the animated bones, not just exist below: one that no track moves
  // gives the warning, and _rootBone stays -1, which means no root motion.
  if (const std::string& root = _controller->rootBone(); !root.empty()) {
    auto it = byName.find(root);
    auto at = it == byName.end() ? found.end() : std::find(found.begin(), found.end(), it->second);
    if (at != found.end()) _rootBone = static_cast<int>(at - found.begin());
    else Log::Warning("animator on " + name() + ": root bone " + root + " is not animated here");
  }
  BindMasks(found);
  BindHumanBones(byName);
  std::vector<SkinnedMeshRenderer*> renderers;
  object().GetComponentsInChildren(renderers, true);
  _renderers.assign(renderers.begin(), renderers.end());
  _pose.Bind(*_controller, std::move(trackBones), _rootBone, found.size());
  ResetState();
  _bound = true;
  return true;
}

// For every track of every clip, the bone it moves (an index into found), or -1.
std::vector<std::vector<int>> Animator::BindTracks(const std::unordered_map<std::string_view, SceneObject*>& byName,
                                                   std::vector<SceneObject*>& found) {
  // Gives each object one number however many tracks name it. If one clip has tracks for hips and
  // spine and the next for spine and a missing prop, found is {hips, spine} and the rows are {0,
  // 1} and {1, -1}.
  std::unordered_map<SceneObject*, int> index;
  std::vector<std::vector<int>> trackBones;
  for (const auto& clip : _controller->clips()) {
    std::vector<int> bones;
    for (const auto& track : clip->tracks()) {
      auto it = byName.find(track.target);
      // A track that names the animator's own object is dropped as well, so clips cannot move it
      // directly; only root motion does. The -1 keeps each row as long as its clip's track list,
      // so position k still means track k.
      if (it == byName.end() || it->second == &object()) {
        bones.push_back(-1);
        continue;
      }
      auto [at, added] = index.emplace(it->second, static_cast<int>(found.size()));
      if (added) found.push_back(it->second);
      bones.push_back(at->second);
    }
    trackBones.push_back(std::move(bones));
  }
  return trackBones;
}

// Bones keep the pose they had when first bound as their rest pose, through later rebinds.
void Animator::BindBones(const std::vector<SceneObject*>& found) {
  std::vector<Weak<SceneObject>> bones(found.begin(), found.end());
  std::vector<BonePose> defaults(found.size());
  // Reads the transforms as they are now, which is why SetController and Rebind put the rest pose
  // back before they bind. Otherwise a half-played frame would become the rest pose.
  for (size_t i = 0; i < found.size(); ++i) {
    Transform& t = found[i]->transform();
    defaults[i] = {t.localPosition(), t.localRotation(), t.localScale()};
  }
  _bones = std::move(bones);
  _defaults = std::move(defaults);
  _writesScale.assign(found.size(), 0);
  // Every bind drops the held scales, so SetBoneLocalScale has to be called again after Rebind,
  // SetController or SetAvatar on a bound animator.
  _holdsScale.assign(found.size(), 0);
  _heldScale.assign(found.size(), Vector3(1));
}

// Builds one row per layer with a 1 for each bone the layer may move. Going up from the bone, the
// nearest listed object decides. With Spine included and LeftArm below it excluded, a hand under
// LeftArm gets 0, a chest under Spine gets 1, and a leg that meets neither keeps the starting
// value 0.
void Animator::BindMasks(const std::vector<SceneObject*>& found) {
  // Masks may use human bone names, which become the avatar's names for this rig, or the standard
  // names without an avatar. Other names are taken as they are.
  auto boneName = [&](const std::string& n) {
    HumanBone h = HumanBones::FromName(n);
    if (h == HumanBone::Count) return n;
    return _avatar ? _avatar->BoneName(h) : std::string(HumanBones::Name(h));
  };
  _masks.clear();
  for (const auto& layer : _controller->layers()) {
    std::vector<std::string> include, exclude;
    for (auto& n : layer.mask) include.push_back(boneName(n));
    for (auto& n : layer.maskExclude) exclude.push_back(boneName(n));
    auto has = [](const std::vector<std::string>& list, const std::string& n) {
      return std::find(list.begin(), list.end(), n) != list.end();
    };
    // With no include list the layer moves everything that is not excluded.
    std::vector<std::uint8_t> mask(found.size(), include.empty() ? 1 : 0);
    for (size_t b = 0; b < found.size(); ++b)
      for (SceneObject* o = found[b]; o && o != &object(); o = o->parent()) {
        // Exclusion is tested first, so a name on both lists is excluded. The walk ends below the
        // animator's own object, whose name is therefore never matched.
        if (has(exclude, o->name())) {
          mask[b] = 0;
          break;
        }
        if (has(include, o->name())) {
          mask[b] = 1;
          break;
        }
      }
    _masks.push_back(std::move(mask));
  }
}

// Searches all objects below, not just the animated ones, so GetBoneTransform also finds human
// bones that no clip moves. A bone that is not found is stored as null.
void Animator::BindHumanBones(const std::unordered_map<std::string_view, SceneObject*>& byName) {
  for (int h = 0; h < HumanBones::count; ++h) {
    auto bone = static_cast<HumanBone>(h);
    std::string n = _avatar ? _avatar->BoneName(bone) : std::string(HumanBones::Name(bone));
    auto it = byName.find(n);
    _humanBones[h] = it == byName.end() ? nullptr : it->second;
  }
}

// Does nothing before the first bind, when the lists are empty, and passes over bones that have
// been destroyed since.
void Animator::RestoreDefaults() {
  for (size_t b = 0; b < _bones.size() && b < _defaults.size(); ++b) {
    SceneObject* o = _bones[b].get();
    if (!o) continue;
    o->transform().SetLocalPosition(_defaults[b].position);
    o->transform().SetLocalRotation(_defaults[b].rotation);
    if (_writesScale[b]) o->transform().SetLocalScale(_defaults[b].scale);
  }
}

// Needs a controller. Values and damping velocities get one entry per parameter, in the
// controller's order, so one index serves both.
void Animator::ResetState() {
  const auto& parameters = _controller->parameters();
  _parameters.resize(parameters.size());
  for (size_t i = 0; i < parameters.size(); ++i) _parameters[i] = parameters[i].defaultValue;
  _velocities.assign(parameters.size(), 0);
  _layers.assign(_controller->layers().size(), AnimatorLayer{});
  for (size_t i = 0; i < _layers.size(); ++i) _layers[i].Reset(*_controller, static_cast<int>(i));
  _deltaPosition = _velocity = _angularVelocity = Vector3(0);
  _deltaRotation = Quaternion(1, 0, 0, 0);
}

void Animator::Rebind() {
  RestoreDefaults();
  Bind();
}

// ---- evaluation ----

void Animator::AnimateFrame() {
  if (cullingMode == CullingMode::CullCompletely && !isVisible()) return;
  Update(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Renderers that no longer exist are not counted, so an animator that has lost all of them counts
// as visible and keeps running.
bool Animator::isVisible() const {
  bool any = false;
  for (const auto& w : _renderers) {
    SkinnedMeshRenderer* r = w.get();
    if (!r) continue;
    any = true;
    if (r->isActiveAndEnabled() && r->isVisible()) return true;
  }
  return !any;  // nothing to be seen by: never held back
}

void Animator::Update(float deltaTime) {
  if (!_bound && !Bind()) return;
  // Written as a negation so that NaN is caught along with negative times. The update then still
  // runs, with no time passing.
  if (!(deltaTime >= 0) || !std::isfinite(deltaTime)) deltaTime = 0;
  // Only the layers see the scaled step; root motion gets the plain deltaTime. At speed 2 a frame
  // of 0.02 s steps the layers 0.04 s, and 0.06 units of travel in it gives a velocity of 3 units
  // a second, as the object really moves.
  float step = deltaTime * (std::isfinite(speed) ? speed : 0);
  for (auto& layer : _layers) layer.Step(step, _parameters);
  Evaluate();
  WriteBones();
  FinishRootMotion(deltaTime);
  // Comes last so that receivers see this frame's bones and root motion in place.
  DispatchEvents();
}

void Animator::Evaluate() {
  const auto& layers = _controller->layers();
  _pose.Begin(_defaults);
  for (size_t i = 0; i < _layers.size(); ++i) {
    const AnimatorLayer& layer = _layers[i];
    _pose.BeginLayer(static_cast<int>(i), _masks[i]);
    // Splits the layer between the state it leaves and the one it enters: at a transition weight
    // of 0.25 they get 0.75 and 0.25. Outside a transition only the current slot is added.
    float w = layer.transitionWeight();
    auto add = [&](const AnimatorLayer::Slot& slot, float share) {
      // A slot with no state adds nothing.
      if (slot.state < 0) return;
      const auto& state = layers[i].states[slot.state];
      _pose.AddMotion(state.motion, slot.previousTime, slot.time, state.loop, share, _parameters.data());
    };
    add(layer.current(), 1 - w);
    if (layer.inTransition()) add(layer.next(), w);
    // The base layer counts in full whatever its stored weight, in line with GetLayerWeight.
    _pose.EndLayer(i == 0 ? 1.0f : layer.weight);
  }
}

void Animator::WriteBones() {
  const auto& pose = _pose.result();
  for (size_t b = 0; b < _bones.size(); ++b) {
    SceneObject* o = _bones[b].get();
    // A destroyed bone keeps its number, so the bones after it still match their entries in the
    // pose.
    if (!o) continue;
    Transform& t = o->transform();
    // Each write marks the bones below as moved; most bones only turn, so unchanged values
    // are not written again.
    if (t.localPosition() != pose[b].position) t.SetLocalPosition(pose[b].position);
    if (t.localRotation() != pose[b].rotation) t.SetLocalRotation(pose[b].rotation);
    // A held scale wins over the clips and is written each frame. A bone neither held nor scaled
    // by a clip is left alone.
    if (_holdsScale[b]) t.SetLocalScale(_heldScale[b]);
    else if (_writesScale[b]) t.SetLocalScale(pose[b].scale);
  }
}

void Animator::FinishRootMotion(float deltaTime) {
  // Zeroed first, so without a root bone or a parent for it receivers and accessors get no motion
  // instead of the last frame's.
  _deltaPosition = _velocity = _angularVelocity = Vector3(0);
  _deltaRotation = Quaternion(1, 0, 0, 0);
  SceneObject* root = _rootBone >= 0 ? _bones[_rootBone].get() : nullptr;
  Transform* frame = root ? root->transform().parent() : nullptr;
  if (frame) {
    // The pose gives travel and heading in the space of the root bone's parent. Both are turned
    // into world space here, the heading as a turn about the parent's up axis.
    Vector3 axis = Vectors::Normalized(frame->TransformDirection(Vectors::up()));
    _deltaPosition = frame->TransformVector(_pose.motionPosition());
    _deltaRotation = Rotations::AngleAxis(_pose.motionYaw(), axis);
    // With no time passed the velocities stay zero, which avoids dividing by it. The yaw is in
    // degrees: 90 in half a second gives about 3.14 radians a second.
    if (deltaTime > 0) {
      _velocity = _deltaPosition / deltaTime;
      _angularVelocity = axis * (_pose.motionYaw() * Deg2Rad / deltaTime);
    }
  }
  bool handled = false;
  auto& components = object().components();
  // Receivers are game code and may change the component list, so the loop goes by index and reads
  // the size on every pass.
  for (size_t i = 0; i < components.size(); ++i) {
    auto* receiver = dynamic_cast<RootMotionReceiver*>(components[i].get());
    // A disabled receiver does not count, so the built-in motion takes over again while it is off.
    if (!receiver || !components[i]->isActiveAndEnabled()) continue;
    // Called every update, even when there is no motion to report. An exception from here leaves
    // Update before the events are dispatched.
    receiver->OnAnimatorMove(*this);
    handled = true;
  }
  if (!handled && applyRootMotion && frame) ApplyBuiltinRootMotion();
}

void Animator::ApplyBuiltinRootMotion() {
  Transform& t = transform();
  // The rotation is a world-space turn, so it is multiplied on the left, and the object turns
  // about its own position. Each call adds the motion again, so a receiver should call this once
  // per update.
  t.SetPositionAndRotation(t.position() + _deltaPosition, _deltaRotation * t.rotation());
}

void Animator::DispatchEvents() {
  auto& components = object().components();
  for (int e = 0; e < _pose.eventCount(); ++e) {
    const AnimatorPose::Event& pending = _pose.event(e);
    const AnimationClip::Event& source = pending.clip->events()[pending.index];
    AnimationEvent event{source.name, source.time, source.floatParameter, source.intParameter,
                         source.stringParameter, pending.clip, pending.layer, pending.weight};
    // Every active receiver gets one event before the next event starts. Being active is checked
    // for each event, so a receiver that the first event disables misses the second.
    for (size_t i = 0; i < components.size(); ++i) {
      auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get());
      if (receiver && components[i]->isActiveAndEnabled()) receiver->OnAnimationEvent(event);
    }
  }
}

// ---- parameters ----

void Animator::Warn(int hash, const char* message) const {
  // One report per hash for the life of the animator, whatever the message: a name reported as a
  // missing parameter stays silent if Play later fails on it too.
  if (std::find(_warned.begin(), _warned.end(), hash) != _warned.end()) return;
  _warned.push_back(hash);
  std::string what = _callName.empty() ? "name hash " + std::to_string(hash) : "\"" + std::string(_callName) + "\"";
  Log::Warning("animator on " + name() + ": " + message + " (" + what + ")");
}

// By-name calls: the hash call, with the name at hand should it need reporting.
template <class F>
auto Animator::Named(std::string_view name, F&& call) const {
  // Only a view of the caller's string, so it must not outlast the call. The guard clears it on
  // return and on exceptions alike, and a later call by hash cannot report a stale name.
  _callName = name;
  struct Clear {
    std::string_view& n;
    ~Clear() { n = {}; }
  } clear{_callName};
  return call(StringToHash(name));
}

float Animator::GetFloat(std::string_view n) const { return Named(n, [&](int h) { return GetFloat(h); }); }
void Animator::SetFloat(std::string_view n, float v) {
  Named(n, [&](int h) { SetFloat(h, v); });
}
void Animator::SetFloat(std::string_view n, float v, float damp, float dt) {
  Named(n, [&](int h) { SetFloat(h, v, damp, dt); });
}
int Animator::GetInteger(std::string_view n) const { return Named(n, [&](int h) { return GetInteger(h); }); }
void Animator::SetInteger(std::string_view n, int v) {
  Named(n, [&](int h) { SetInteger(h, v); });
}
bool Animator::GetBool(std::string_view n) const { return Named(n, [&](int h) { return GetBool(h); }); }
void Animator::SetBool(std::string_view n, bool v) {
  Named(n, [&](int h) { SetBool(h, v); });
}
void Animator::SetTrigger(std::string_view n) {
  Named(n, [&](int h) { SetTrigger(h); });
}
void Animator::ResetTrigger(std::string_view n) {
  Named(n, [&](int h) { ResetTrigger(h); });
}
void Animator::Play(std::string_view n, int layer, float time) {
  Named(n, [&](int h) { Play(h, layer, time); });
}
void Animator::CrossFade(std::string_view n, float duration, int layer, float offset, float transitionTime) {
  Named(n, [&](int h) { CrossFade(h, duration, layer, offset, transitionTime); });
}

// Returns the parameter's index, or -1 after a warning, which getters turn into 0 or false and
// setters into no change. The value array is empty before the first bind, so a getter called that
// early ends here too.
int Animator::Parameter(int hash, Type type, const char* use) const {
  int p = _controller ? _controller->FindParameter(hash) : -1;
  if (p < 0 || p >= static_cast<int>(_parameters.size())) {
    Warn(hash, "no such parameter");
    return -1;
  }
  Type actual = _controller->parameters()[p].type;
  // GetBool may read a trigger and is true while it is set, but SetBool on a trigger is refused,
  // as its use is not "get".
  bool readsTrigger = type == Type::Bool && actual == Type::Trigger && std::string_view(use) == "get";
  if (actual != type && !readsTrigger) {
    Warn(hash, "parameter of another kind");
    return -1;
  }
  return p;
}

// Asks the controller alone, so it works before binding and never warns.
bool Animator::HasParameter(int hash) const { return _controller && _controller->FindParameter(hash) >= 0; }

float Animator::GetFloat(int hash) const {
  int p = Parameter(hash, Type::Float, "get");
  return p < 0 ? 0 : _parameters[p];
}

void Animator::SetFloat(int hash, float value) {
  // Binding resets the parameters to their defaults, so it has to happen before the value is
  // stored; otherwise the first update would wipe it out. The other setters do the same.
  if (!_bound && !Bind()) return;
  if (int p = Parameter(hash, Type::Float, "set"); p >= 0 && std::isfinite(value)) {
    _parameters[p] = value;
    // A direct set ends any damping under way, so the next damped call starts from rest.
    _velocities[p] = 0;
  }
}

void Animator::SetFloat(int hash, float value, float dampTime, float deltaTime) {
  if (!_bound && !Bind()) return;
  int p = Parameter(hash, Type::Float, "set");
  if (p < 0 || !std::isfinite(value)) return;
  // No damping time means a plain set, whatever deltaTime is.
  if (dampTime <= 0) {
    _parameters[p] = value;
    _velocities[p] = 0;
    return;
  }
  _parameters[p] = SmoothDamp(_parameters[p], value, _velocities[p], dampTime, deltaTime);
}

int Animator::GetInteger(int hash) const {
  int p = Parameter(hash, Type::Int, "get");
  return p < 0 ? 0 : static_cast<int>(_parameters[p]);
}

void Animator::SetInteger(int hash, int value) {
  if (!_bound && !Bind()) return;
  // Stored as a float, which holds whole numbers exactly up to 16777216; 16777217 would read back
  // as 16777216.
  if (int p = Parameter(hash, Type::Int, "set"); p >= 0) _parameters[p] = static_cast<float>(value);
}

bool Animator::GetBool(int hash) const {
  int p = Parameter(hash, Type::Bool, "get");
  return p >= 0 && _parameters[p] != 0;
}

void Animator::SetBool(int hash, bool value) {
  if (!_bound && !Bind()) return;
  if (int p = Parameter(hash, Type::Bool, "set"); p >= 0) _parameters[p] = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(int hash) {
  if (!_bound && !Bind()) return;
  if (int p = Parameter(hash, Type::Trigger, "set"); p >= 0) _parameters[p] = 1;
}

void Animator::ResetTrigger(int hash) {
  if (!_bound && !Bind()) return;
  if (int p = Parameter(hash, Type::Trigger, "set"); p >= 0) _parameters[p] = 0;
}

// ---- layers and states ----

std::string_view Animator::GetLayerName(int layer) const {
  // Checked against the controller and not layerCount, so names are available before the first
  // bind.
  if (!_controller || layer < 0 || layer >= static_cast<int>(_controller->layers().size())) return {};
  return _controller->layers()[layer].name;
}

int Animator::GetLayerIndex(std::string_view name) const { return _controller ? _controller->FindLayer(name) : -1; }

float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0;
  return layer == 0 ? 1.0f : _layers[layer].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
  // The base layer's weight is fixed, so layer 0 is ignored, as are layers that are not bound yet.
  // Other weights are clamped: 1.5 becomes 1.
  if (layer > 0 && layer < layerCount() && std::isfinite(weight)) _layers[layer].weight = Mathf::Clamp01(weight);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return _layers[layer].StateInfo(_layers[layer].current(), _parameters);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount() || !_layers[layer].inTransition()) return {};
  return _layers[layer].StateInfo(_layers[layer].next(), _parameters);
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && _layers[layer].inTransition();
}

AnimatorTransitionInfo Animator::GetTransitionInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) return {};
  return _layers[layer].TransitionInfo();
}

bool Animator::HasState(int layer, int hash) const { return _controller && _controller->FindState(layer, hash) >= 0; }

// Looks for the hash as a state and then as a transition, one layer at a time. A negative layer
// tries them all from 0 up, and layer is then set to the one that matched. The callers bind first,
// since this uses the controller unchecked.
bool Animator::ResolveTarget(int hash, int& layer, int& state, int& transition) const {
  int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
  if (layer >= layerCount()) return false;
  for (int l = first; l <= last; ++l) {
    // Reset for each layer, so on success it is -1 unless the hash named a transition.
    transition = -1;
    state = _controller->FindState(l, hash);
    if (state < 0 && (transition = _controller->FindTransition(l, hash)) >= 0)
      state = _controller->layers()[l].transitions[transition].destination;
    if (state >= 0) {
      layer = l;
      return true;
    }
  }
  return false;
}

void Animator::Play(int hash, int layer, float normalizedTime) {
  if (!_bound && !Bind()) return;
  int state, transition;
  if (!ResolveTarget(hash, layer, state, transition)) return Warn(hash, "Play: no such state on that layer");
  AnimatorLayer& l = _layers[layer];
  // NaN is the default time. A state already playing outside a transition is left alone; in every
  // other case it starts from 0. Infinite times are ignored below.
  if (std::isnan(normalizedTime)) {
    if (l.current().state == state && !l.inTransition()) return;
    normalizedTime = 0;
  }
  if (std::isfinite(normalizedTime)) l.Play(state, normalizedTime);
}

void Animator::CrossFade(int hash, float normalizedDuration, int layer, float normalizedTimeOffset,
                         float normalizedTransitionTime) {
  if (!_bound && !Bind()) return;
  int state, transition;
  if (!ResolveTarget(hash, layer, state, transition)) return Warn(hash, "CrossFade: no such state on that layer");
  if (!std::isfinite(normalizedDuration) || !std::isfinite(normalizedTimeOffset) ||
      !std::isfinite(normalizedTransitionTime))
    return;
  AnimatorLayer& l = _layers[layer];
  // The duration counts in lengths of the state being left: 0.25 of a 2 second state is a fade of
  // 0.5 seconds.
  float seconds = normalizedDuration * GetCurrentStateInfo(layer).length;
  // A transition named by the caller comes first; otherwise the layer is asked for one that leads
  // to the state.
  int authored = transition >= 0 ? transition : l.FindTransitionTo(state);
  l.CrossFade(state, seconds, normalizedTimeOffset, normalizedTransitionTime, authored, _parameters);
}

void Animator::CrossFadeInFixedTime(int hash, float fixedDuration, int layer, float fixedTimeOffset,
                                    float normalizedTransitionTime) {
  if (!_bound && !Bind()) return;
  int state, transition;
  if (!ResolveTarget(hash, layer, state, transition)) return Warn(hash, "CrossFade: no such state on that layer");
  if (!std::isfinite(fixedDuration) || !std::isfinite(fixedTimeOffset) || !std::isfinite(normalizedTransitionTime))
    return;
  AnimatorLayer& l = _layers[layer];
  // This is the target's length under the present parameters, not that of the state being left. It
  // turns the offset from seconds into a share of the target: 0.5 seconds into a 2 second state is
  // 0.25.
  float length = _controller->StateLength(layer, state, _parameters.data());
  int authored = transition >= 0 ? transition : l.FindTransitionTo(state);
  l.CrossFade(state, fixedDuration, fixedTimeOffset / length, normalizedTransitionTime, authored, _parameters);
}

// ---- bones ----

Transform* Animator::GetBoneTransform(HumanBone bone) const {
  int h = static_cast<int>(bone);
  if (h < 0 || h >= HumanBones::count) return nullptr;
  // Null when the rig lacks the bone or its object is gone.
  SceneObject* o = _humanBones[h].get();
  return o ? &o->transform() : nullptr;
}

// Takes effect at once for any transform. Only an animated bone is also marked as held, since
// nothing here would overwrite the scale of the others.
void Animator::SetBoneLocalScale(Transform& bone, Vector3 scale) {
  bone.SetLocalScale(scale);
  for (size_t b = 0; b < _bones.size(); ++b)
    if (_bones[b].get() == &bone.object()) {
      _holdsScale[b] = 1;
      _heldScale[b] = scale;
    }
}

void Animator::SetBoneLocalScale(HumanBone bone, Vector3 scale) {
  if (Transform* t = GetBoneTransform(bone)) SetBoneLocalScale(*t, scale);
}

}  // namespace platform
