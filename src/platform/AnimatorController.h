#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Json.h"
#include "platform/Math.h"

namespace platform {

// An authored animation state machine, shared by every Animator that plays it. Content form
// (content/animators/NAME.json), every key but "layers" and the names optional:
// {
//   "rootBone": "Root",                   bone whose ground motion becomes root motion
//   "clipSource": "models/clips.glb",     model file of clip names given without a file
//   "parameters": [ { "name": "Speed", "type": "Float" | "Int" | "Bool" | "Trigger", "default": 0 } ],
//   "layers": [ {
//     "name": "Base", "weight": 1, "blending": "Override" | "Additive",
//     "mask": ["Spine"], "maskExclude": ["LeftUpperArm"],   bones with all below them (bone or
//                                                           human bone names); none: every bone
//     "defaultState": "Idle",                                else the first state
//     "states": [ { "name": "Idle", "motion": MOTION, "speed": 1, "speedParameter": "AnimSpeed",
//                   "loop": true } ],
//     "transitions": [ { "from": "Idle" | "AnyState", "to": "Forward",
//                        "conditions": [ { "parameter": "Moving", "mode": "If" | "IfNot" | "Greater" |
//                                          "Less" | "Equals" | "NotEqual", "threshold": 0 } ],
//                        "exitTime": 0.9, "hasExitTime": true, "duration": 0.25,
//                        "fixedDuration": false, "offset": 0, "canTransitionToSelf": false } ] } ]
// }
// MOTION is a clip ("file.glb#Clip", or "Clip" from clipSource), a blend tree
//   { "blend": "1D", "parameter": "Speed", "children": [ { "motion": MOTION, "threshold": 0 } ] }
//   { "blend": "2D", "parameters": ["Direction", "Speed"],
//     "children": [ { "motion": MOTION, "position": [0, 1] } ] }
// or absent: a state without motion, which leaves the bones to the layers below. Durations and
// exit times are fractions of the source state's length unless "fixedDuration" (seconds).
// States are named "Layer.State" in full; transitions "A -> B" (from any state: "AnyState -> B").
class AnimatorController {
 public:
  enum class ParameterType { Float, Int, Bool, Trigger };
  enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
  enum class LayerBlending { Override, Additive };
  enum class MotionKind { Clip, Blend1D, Blend2D };
  static constexpr int kMaxBlendChildren = 32;
  static constexpr int kMaxBlendDepth = 4;

  struct Parameter {
    std::string name;
    int hash = 0;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  // bools and triggers 0 or 1, ints whole
  };
  struct Condition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
  };
  // A clip, or a blend of child motions (indices into the layer's motions) by one or two
  // float parameters; children of a 1D blend are sorted by threshold (positions[i].x).
  struct Motion {
    MotionKind kind = MotionKind::Clip;
    int clip = -1;
    int parameterX = -1, parameterY = -1;
    std::vector<int> children;
    std::vector<Vector2> positions;
  };
  struct State {
    std::string name, fullName;
    int nameHash = 0, fullPathHash = 0;
    int motion = -1;  // -1: no motion
    float speed = 1;
    int speedParameter = -1;
    bool loop = false;
    std::vector<int> transitions;  // this state's own, in authored order
  };
  struct Transition {
    int source = -1;  // -1: from any state
    int destination = 0;
    std::string name;  // "A -> B"
    int nameHash = 0, fullPathHash = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    bool fixedDuration = false;
    float offset = 0;
    bool canTransitionToSelf = false;
  };
  struct Layer {
    std::string name;
    float weight = 1;
    LayerBlending blending = LayerBlending::Override;
    std::vector<std::string> mask, maskExclude;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;
    std::vector<int> anyStateTransitions;
    std::vector<Motion> motions;
  };

  // Finds the clip a motion names; null when there is none.
  using ClipResolver = std::function<std::shared_ptr<AnimationClip>(const std::string& reference)>;

  // The stable 32-bit hash of names (parameters, states "Layer.State", transitions).
  static int Hash(std::string_view text);
  // Null with a logged reason for a malformed document, an unknown clip, state or parameter.
  static std::shared_ptr<AnimatorController> FromJson(const Json& document, const std::string& what,
                                                      const ClipResolver& clips);
  // A content file whose clips come from models in the content folder, shared by every caller.
  static std::shared_ptr<AnimatorController> Load(const std::string& relative);

  const std::string& name() const { return _name; }
  const std::string& rootBone() const { return _rootBone; }
  const std::vector<Parameter>& parameters() const { return _parameters; }
  const std::vector<Layer>& layers() const { return _layers; }
  const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return _clips; }

  // Indices, -1 when absent. States answer to their full-path or short name hash, transitions
  // to their full-path or name hash.
  int FindParameter(int hash) const;
  int FindLayer(std::string_view name) const;
  int FindState(int layer, int hash) const;
  int FindTransition(int layer, int hash) const;

  // The share of each child of a blend (as many as it has children) at these parameter values
  // (one per parameter); shares sum to 1.
  void BlendWeights(const Motion& blend, const float* parameters, float* weights) const;
  // A motion's length in seconds: a clip's own, a blend's the mean of its children's by share.
  float MotionLength(const Layer& layer, int motion, const float* parameters) const;
  // A state's length (1 s without motion or with a still pose) and its speed with its speed
  // parameter.
  float StateLength(int layer, int state, const float* parameters) const;
  float StateSpeed(int layer, int state, const float* parameters) const;

 private:
  friend class AnimatorControllerParser;

  std::string _name;
  std::string _rootBone;
  std::vector<Parameter> _parameters;
  std::vector<Layer> _layers;
  std::vector<std::shared_ptr<AnimationClip>> _clips;
};

}  // namespace platform
