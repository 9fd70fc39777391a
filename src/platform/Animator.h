#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/AnimatorController.h"
#include "platform/AnimatorLayer.h"
#include "platform/AnimatorPose.h"
#include "platform/Avatar.h"
#include "platform/BonePose.h"
#include "platform/Component.h"
#include "platform/HumanBone.h"
#include "platform/Weak.h"

namespace platform {

class SkinnedMeshRenderer;

// Plays an AnimatorController on the bones below its object, once a frame in the engine's
// animation step (before the after-animation hooks). Bones are the transforms its clips name,
// found by name; what no clip names is never touched. Parameters, states and transitions are
// addressed by name or by the hash of the name (StringToHash); layers by index.
//
// Root motion: the controller's root bone's ground travel and heading are taken out of the
// pose; a component beside the animator that is a RootMotionReceiver gets them, otherwise the
// animator moves its own object when applyRootMotion is set.
class Animator : public Component {
 public:
  enum class CullingMode { AlwaysAnimate, CullCompletely };
  enum class UpdateMode { Normal, UnscaledTime };
  // Play's default: start the state from the beginning unless it already plays.
  static constexpr float kKeepTime = std::numeric_limits<float>::quiet_NaN();

  // CullCompletely: no animation at all while none of the skinned renderers below is seen.
  CullingMode cullingMode = CullingMode::AlwaysAnimate;
  UpdateMode updateMode = UpdateMode::Normal;
  bool applyRootMotion = true;
  float speed = 1;

  static int StringToHash(std::string_view name) { return AnimatorController::Hash(name); }
  // Enabled animators on active objects.
  static const std::vector<Animator*>& all() { return Registry(); }
  // Start-up state again: nothing registered (while no engine runs).
  static void Reset() { Registry().clear(); }

  // Authored: "controller" and "avatar" (content files), "cullingMode" ("AlwaysAnimate",
  // "CullCompletely"), "updateMode" ("Normal", "UnscaledTime"), "applyRootMotion", "speed".
  void Read(const ContentReader& r) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  const std::shared_ptr<AnimatorController>& controller() const { return _controller; }
  // Binds the bones afresh and starts every layer in its default state.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<Avatar>& avatar() const { return _avatar; }
  void SetAvatar(std::shared_ptr<Avatar> avatar);
  bool isInitialized() const { return _bound; }

  // Parameters. Unknown names and kinds that do not fit are reported once and ignored.
  float GetFloat(int hash) const;
  void SetFloat(int hash, float value);
  // Moves towards value as a critically damped spring that takes about dampTime seconds,
  // stepped by deltaTime (given, so that replays step it alike).
  void SetFloat(int hash, float value, float dampTime, float deltaTime);
  int GetInteger(int hash) const;
  void SetInteger(int hash, int value);
  bool GetBool(int hash) const;
  void SetBool(int hash, bool value);
  // A trigger stays set until a transition uses it (once) or ResetTrigger.
  void SetTrigger(int hash);
  void ResetTrigger(int hash);
  bool HasParameter(int hash) const;
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  int GetInteger(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Layers.
  int layerCount() const { return static_cast<int>(_layers.size()); }
  std::string_view GetLayerName(int layer) const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // States of a layer. During a transition the current state is still the one it leaves.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  AnimatorStateInfo GetNextStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  AnimatorTransitionInfo GetTransitionInfo(int layer) const;
  std::string_view GetCurrentStateName(int layer) const { return GetCurrentStateInfo(layer).name; }
  bool HasState(int layer, int hash) const;

  // Targets are states (full-path or short name hash) or transitions, which stand for their
  // destination state. layer -1: the first layer that has the target.
  void Play(int hash, int layer = -1, float normalizedTime = kKeepTime);
  void Play(std::string_view name, int layer = -1, float normalizedTime = kKeepTime);
  // Fades to the target over normalizedDuration lengths of the state playing now; the target
  // starts at normalizedTimeOffset and the fade is normalizedTransitionTime done already.
  void CrossFade(int hash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0,
                 float normalizedTransitionTime = 0);
  void CrossFade(std::string_view name, float normalizedDuration, int layer = -1, float normalizedTimeOffset = 0,
                 float normalizedTransitionTime = 0);
  // The same in seconds: a fade of fixedDuration, the target starting fixedTimeOffset in.
  void CrossFadeInFixedTime(int hash, float fixedDuration, int layer = -1, float fixedTimeOffset = 0,
                            float normalizedTransitionTime = 0);

  // Puts the bones back in the pose they had when first bound, finds them again, and starts
  // over: default states, default parameters, authored layer weights.
  void Rebind();
  // Evaluates now, deltaTime seconds on (times speed). The engine calls it once a frame.
  void Update(float deltaTime);
  // The engine's frame step: culling and the update mode, then Update.
  void AnimateFrame();
  // A skinned renderer below is enabled and was seen by a camera in this frame or the last.
  bool isVisible() const;

  // Root motion of the last update, in world space.
  Vector3 deltaPosition() const { return _deltaPosition; }
  Quaternion deltaRotation() const { return _deltaRotation; }
  Vector3 velocity() const { return _velocity; }
  Vector3 angularVelocity() const { return _angularVelocity; }  // radians a second about the axis
  Vector3 rootPosition() const { return transform().position() + _deltaPosition; }
  Quaternion rootRotation() const { return _deltaRotation * transform().rotation(); }
  // Moves the object by the last update's root motion (for receivers that want it as it is).
  void ApplyBuiltinRootMotion();

  // Bones.
  Transform* GetBoneTransform(HumanBone bone) const;
  // Holds a bone at this local scale whatever the clips do to it.
  void SetBoneLocalScale(Transform& bone, Vector3 scale);
  void SetBoneLocalScale(HumanBone bone, Vector3 scale);
  int boneCount() const { return static_cast<int>(_bones.size()); }

 private:
  static std::vector<Animator*>& Registry();

  bool Bind();
  std::vector<std::vector<int>> BindTracks(const std::unordered_map<std::string_view, SceneObject*>& byName,
                                           std::vector<SceneObject*>& found);
  void BindBones(const std::vector<SceneObject*>& found);
  void BindMasks(const std::vector<SceneObject*>& found);
  void BindHumanBones(const std::unordered_map<std::string_view, SceneObject*>& byName);
  void RestoreDefaults();
  void ResetState();
  void Evaluate();
  void WriteBones();
  void FinishRootMotion(float deltaTime);
  void DispatchEvents();
  bool ResolveTarget(int hash, int& layer, int& state, int& transition) const;
  int Parameter(int hash, AnimatorController::ParameterType type, const char* use) const;
  void Warn(int hash, const char* message) const;
  template <class F>
  auto Named(std::string_view name, F&& call) const;

  std::shared_ptr<AnimatorController> _controller;
  std::shared_ptr<Avatar> _avatar;
  bool _bound = false;

  std::vector<Weak<SceneObject>> _bones;
  std::vector<BonePose> _defaults;
  std::vector<std::uint8_t> _writesScale;
  std::vector<std::uint8_t> _holdsScale;
  std::vector<Vector3> _heldScale;
  std::vector<std::vector<std::uint8_t>> _masks;
  std::array<Weak<SceneObject>, HumanBones::count> _humanBones;
  std::vector<Weak<SkinnedMeshRenderer>> _renderers;
  int _rootBone = -1;

  std::vector<float> _parameters;
  std::vector<float> _velocities;
  std::vector<AnimatorLayer> _layers;
  AnimatorPose _pose;

  Vector3 _deltaPosition{0}, _velocity{0}, _angularVelocity{0};
  Quaternion _deltaRotation{1, 0, 0, 0};
  mutable std::vector<int> _warned;
  mutable std::string_view _callName;  // the name a by-name call was given, for its warning
};

}  // namespace platform
