/*
 * Builds an AnimatorController from JSON in a single pass and gives up at the first fault.
 * Parameters are read before layers, and a layer's states before its transitions, because later
 * parts refer to earlier ones by name and are stored as indices. ParseState goes down through
 * ParseMotion and ParseBlend, which call each other for nested blend trees and append to the
 * layer's motions. The helpers share _controller, the object being filled, _clipIndex, which lets
 * motions reuse clips across layers, and _context, which tells Fail what was being read.
 */
#include "platform/AnimatorControllerParser.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/JsonValue.h"
#include "platform/Log.h"

namespace platform {

namespace {
using Controller = AnimatorController;

// Bounds the lists of parameters, layers, states, transitions and conditions; blend children have
// their own smaller limit.
constexpr size_t kMaxItems = 4096;
// Reserved as a transition source, which is why ParseState refuses a state of this name.
constexpr const char* kAnyState = "AnyState";

// A missing key and a value of another kind both read as empty, so callers that need the text test
// for empty.
std::string Text(const Json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A finite number within float under key; fallback when absent; false when present but no finite number.
bool Number(const Json& node, const char* key, float& out) {
  auto it = node.find(key);
  // Null counts as absent. out is left untouched, so whatever the caller put there beforehand is
  // the default.
  if (it == node.end() || it->is_null()) return true;
  return JsonValue::To(*it, out);
}

// Works like Number: absent or null keeps the caller's default, and only a real JSON boolean is
// accepted, not 0 or 1.
bool Flag(const Json& node, const char* key, bool& out) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return true;
  if (!it->is_boolean()) return false;
  out = it->get<bool>();
  return true;
}

// The result points into node and lives only as long as it. Callers cannot tell a missing list
// from a value that is not a list.
const Json* List(const Json& node, const char* key) {
  auto it = node.find(key);
  return it != node.end() && it->is_array() ? &*it : nullptr;
}

// The position in names is cast to the enumerator, so the names must stand in the order of the
// enum's declaration: "Bool" is at position 2, which is ParameterType::Bool. Without a match, out
// keeps its value.
template <class E>
bool Enum(const std::string& text, std::initializer_list<const char*> names, E& out) {
  int i = 0;
  for (const char* n : names) {
    if (text == n) {
      out = static_cast<E>(i);
      return true;
    }
    ++i;
  }
  return false;
}
}  // namespace

// The result is false on purpose of the call sites: bool functions return it directly, while those
// returning an index or pointer write "Fail(...), -1" or "Fail(...), nullptr".
bool AnimatorControllerParser::Fail(const std::string& message) {
  Log::Error("animator controller " + _what + (_context.empty() ? "" : ", " + _context) + ": " + message);
  return false;
}

std::shared_ptr<AnimatorController> AnimatorControllerParser::Parse(const Json& document) {
  auto controller = std::make_shared<AnimatorController>();
  // A borrowed pointer: the shared_ptr owns the object, and the helpers use it only while Parse
  // runs.
  _controller = controller.get();
  controller->_name = _what;
  try {
    if (!document.is_object()) return Fail("not a JSON object"), nullptr;
    controller->_rootBone = Text(document, "rootBone");
    if (document.contains("parameters") && !ParseParameters(document["parameters"])) return nullptr;
    const Json* layers = List(document, "layers");
    if (!layers || layers->empty() || layers->size() > kMaxItems) return Fail("no \"layers\" list"), nullptr;
    for (const Json& node : *layers) {
      // Added to the controller only once complete, so the search for a duplicate name in
      // ParseLayer meets earlier layers only.
      Layer layer;
      if (!ParseLayer(node, layer)) return nullptr;
      controller->_layers.push_back(std::move(layer));
    }
    controller->_layers[0].weight = 1;  // the base layer always counts fully
  } catch (const Json::exception& e) {
    // Exceptions from the JSON library end as the same logged null as other faults, with _context
    // still naming the part being read.
    Fail(std::string("malformed: ") + e.what());
    return nullptr;
  }
  return controller;
}

bool AnimatorControllerParser::ParseParameters(const Json& list) {
  if (!list.is_array() || list.size() > kMaxItems) return Fail("\"parameters\" is not a list");
  for (const Json& node : list) {
    AnimatorController::Parameter p;
    p.name = node.is_object() ? Text(node, "name") : std::string();
    // Set before the checks so that their messages name the parameter.
    _context = "parameter " + p.name;
    if (p.name.empty()) return Fail("a parameter without a name");
    if (!Enum(Text(node, "type"), {"Float", "Int", "Bool", "Trigger"}, p.type))
      return Fail("type is none of Float, Int, Bool, Trigger");
    p.hash = Controller::Hash(p.name);
    // Compares hashes, so two different names that hash alike are refused too. Lookups by hash
    // could not tell them apart.
    if (_controller->FindParameter(p.hash) >= 0) return Fail("named twice");
    bool flag = false;
    // A trigger's default is not read; it starts at 0.
    if (p.type == Controller::ParameterType::Bool) {
      if (!Flag(node, "default", flag)) return Fail("default is no bool");
      p.defaultValue = flag ? 1.0f : 0.0f;
    } else if (p.type != Controller::ParameterType::Trigger) {
      if (!Number(node, "default", p.defaultValue)) return Fail("default is no number");
      // Ints are kept as whole floats, since Equals and NotEqual later compare exactly. A default
      // of 2.6 becomes 3.
      if (p.type == Controller::ParameterType::Int) p.defaultValue = std::round(p.defaultValue);
    }
    _controller->_parameters.push_back(std::move(p));
  }
  // Otherwise a later fault in the document itself would be reported under the last parameter.
  _context.clear();
  return true;
}

// An absent mask leaves the list empty. An entry that is not a non-empty string fails the whole
// document instead of being skipped.
bool AnimatorControllerParser::ParseMask(const Json& node, const char* key, std::vector<std::string>& out) {
  auto it = node.find(key);
  if (it == node.end() || it->is_null()) return true;
  if (!it->is_array()) return Fail(std::string("\"") + key + "\" is not a list of bone names");
  for (const Json& name : *it) {
    if (!name.is_string() || name.get<std::string>().empty())
      return Fail(std::string("\"") + key + "\" holds something other than a bone name");
    out.push_back(name.get<std::string>());
  }
  return true;
}

bool AnimatorControllerParser::ParseLayer(const Json& node, Layer& layer) {
  if (!node.is_object()) return Fail("a layer is not an object");
  layer.name = Text(node, "name");
  _context = "layer " + layer.name;
  if (layer.name.empty()) return Fail("a layer without a name");
  if (_controller->FindLayer(layer.name) >= 0) return Fail("named twice");
  if (!Number(node, "weight", layer.weight)) return Fail("weight is no number");
  layer.weight = Mathf::Clamp01(layer.weight);
  std::string blending = Text(node, "blending");
  // An absent blending keeps the default Override; other unknown text is a fault.
  if (!blending.empty() && !Enum(blending, {"Override", "Additive"}, layer.blending))
    return Fail("blending is neither Override nor Additive");
  if (!ParseMask(node, "mask", layer.mask) || !ParseMask(node, "maskExclude", layer.maskExclude)) return false;
  const Json* states = List(node, "states");
  if (!states || states->empty() || states->size() > kMaxItems) return Fail("no \"states\" list");
  for (const Json& s : *states) {
    State state;
    if (!ParseState(s, layer, state)) return false;
    layer.states.push_back(std::move(state));
  }
  // ParseState has moved the context to the last state, so it is set back for the faults that
  // follow.
  _context = "layer " + layer.name;
  // Matched by short name, and only after the states are read. Without the key, index 0 stays in
  // place.
  std::string initial = Text(node, "defaultState");
  if (!initial.empty()) {
    auto it = std::find_if(layer.states.begin(), layer.states.end(), [&](const State& s) { return s.name == initial; });
    if (it == layer.states.end()) return Fail("default state \"" + initial + "\" does not exist");
    layer.defaultState = static_cast<int>(it - layer.states.begin());
  }
  // Comes after all states, since a transition may lead to a state authored later than its source.
  if (const Json* transitions = List(node, "transitions")) {
    if (transitions->size() > kMaxItems) return Fail("too many transitions");
    for (const Json& t : *transitions)
      if (!ParseTransition(t, layer)) return false;
  }
  _context.clear();
  return true;
}

bool AnimatorControllerParser::ParseState(const Json& node, Layer& layer, State& state) {
  if (!node.is_object()) return Fail("a state is not an object");
  state.name = Text(node, "name");
  _context = "layer " + layer.name + ", state " + state.name;
  if (state.name.empty() || state.name == kAnyState) return Fail("a state needs a name other than AnyState");
  // The new state is not in the layer yet, so it cannot match itself.
  for (const State& other : layer.states)
    if (other.name == state.name) return Fail("named twice");
  // State "Idle" in layer "Base" becomes "Base.Idle". Two layers may both have an "Idle", and only
  // the full hash tells these apart.
  state.fullName = layer.name + "." + state.name;
  state.nameHash = Controller::Hash(state.name);
  state.fullPathHash = Controller::Hash(state.fullName);
  if (!Number(node, "speed", state.speed)) return Fail("speed is no number");
  if (node.contains("speedParameter") && !node["speedParameter"].is_null()) {
    state.speedParameter = FloatParameter(node["speedParameter"]);
    if (state.speedParameter < 0) return Fail("speedParameter is no float parameter");
  }
  if (node.contains("motion") && !node["motion"].is_null()) {
    state.motion = ParseMotion(node["motion"], layer, 0);
    if (state.motion < 0) return false;
  }
  // A state loops when its first clip does, unless it says otherwise.
  int m = state.motion;
  while (m >= 0 && layer.motions[m].kind != Controller::MotionKind::Clip) m = layer.motions[m].children.front();
  // The first child of a 1D blend is the one with the lowest threshold, as the children are sorted
  // by now. Without a motion the state does not loop.
  state.loop = m >= 0 && _controller->_clips[layer.motions[m].clip]->loop;
  if (!Flag(node, "loop", state.loop)) return Fail("loop is no bool");
  return true;
}

// Gives the same index for a repeated reference, so a clip used by many states is resolved and
// stored once. The key is the text as written. An empty resolver makes the clip count as not
// found.
int AnimatorControllerParser::ClipIndex(const std::string& reference) {
  auto it = _clipIndex.find(reference);
  if (it != _clipIndex.end()) return it->second;
  std::shared_ptr<AnimationClip> clip = _resolve ? _resolve(reference) : nullptr;
  if (!clip) return Fail("clip \"" + reference + "\" not found"), -1;
  _controller->_clips.push_back(std::move(clip));
  int index = static_cast<int>(_controller->_clips.size()) - 1;
  _clipIndex[reference] = index;
  return index;
}

// Reports nothing itself: the caller words the fault for -1. Int parameters are refused as well.
int AnimatorControllerParser::FloatParameter(const Json& name) {
  if (!name.is_string()) return -1;
  int p = _controller->FindParameter(Controller::Hash(name.get<std::string>()));
  return p >= 0 && _controller->_parameters[p].type == Controller::ParameterType::Float ? p : -1;
}

// A clip name is accepted at any depth, because the depth check comes after it. With a limit of 4,
// blends may sit at depths 0 to 3, and the children of the deepest must be clips.
int AnimatorControllerParser::ParseMotion(const Json& node, Layer& layer, int depth) {
  if (node.is_string()) {
    int clip = ClipIndex(node.get<std::string>());
    if (clip < 0) return -1;
    Controller::Motion motion;
    motion.clip = clip;
    layer.motions.push_back(std::move(motion));
    return static_cast<int>(layer.motions.size()) - 1;
  }
  if (!node.is_object()) return Fail("a motion is neither a clip name nor a blend tree"), -1;
  if (depth >= Controller::kMaxBlendDepth) return Fail("blend trees nested too deep"), -1;
  return ParseBlend(node, layer, depth);
}

// Sorts a list of indices and applies it to children and positions alike, so the pairs stay
// together. Thresholds 4, 0, 2 give the order 1, 2, 0. BlendWeights needs this ascending order to
// find the span around a value. The sort is stable, so children with equal thresholds keep their
// authored order.
void AnimatorControllerParser::SortByThreshold(AnimatorController::Motion& blend) {
  std::vector<size_t> order(blend.children.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return blend.positions[a].x < blend.positions[b].x; });
  AnimatorController::Motion sorted = blend;
  for (size_t i = 0; i < order.size(); ++i) {
    sorted.children[i] = blend.children[order[i]];
    sorted.positions[i] = blend.positions[order[i]];
  }
  blend = std::move(sorted);
}

bool AnimatorControllerParser::ParseBlendParameters(const Json& node, AnimatorController::Motion& blend) {
  std::string kind = Text(node, "blend");
  if (kind == "1D") {
    blend.kind = Controller::MotionKind::Blend1D;
    blend.parameterX = node.contains("parameter") ? FloatParameter(node["parameter"]) : -1;
    return blend.parameterX >= 0 || Fail("a 1D blend needs a float \"parameter\"");
  }
  if (kind != "2D") return Fail("\"blend\" is neither 1D nor 2D");
  blend.kind = Controller::MotionKind::Blend2D;
  const Json* names = List(node, "parameters");
  // With any other count both indices stay -1 and the check below reports it.
  if (names && names->size() == 2) {
    blend.parameterX = FloatParameter((*names)[0]);
    blend.parameterY = FloatParameter((*names)[1]);
  }
  return (blend.parameterX >= 0 && blend.parameterY >= 0) || Fail("a 2D blend needs two float \"parameters\"");
}

// Children are appended before their parent, so a child's index is smaller than its parent's.
// Blends therefore cannot form a cycle, and walks down the tree come to an end.
int AnimatorControllerParser::ParseBlend(const Json& node, Layer& layer, int depth) {
  Controller::Motion blend;
  if (!ParseBlendParameters(node, blend)) return -1;
  const Json* children = List(node, "children");
  // The upper limit matches the fixed weights array in MotionLength, and the lower one lets
  // ParseState take the first child unchecked.
  if (!children || children->empty() || children->size() > static_cast<size_t>(Controller::kMaxBlendChildren))
    return Fail("a blend tree needs 1 to 32 children"), -1;
  for (const Json& child : *children) {
    if (!child.is_object() || !child.contains("motion")) return Fail("a blend child without a motion"), -1;
    Vector2 at(0);
    if (blend.kind == Controller::MotionKind::Blend1D) {
      // Number accepts an absent key, so the presence of the threshold is tested separately.
      if (!child.contains("threshold") || !Number(child, "threshold", at.x)) return Fail("a 1D child needs a threshold"), -1;
    } else {
      const Json* p = List(child, "position");
      if (!p || p->size() != 2 || !JsonValue::To((*p)[0], at.x) || !JsonValue::To((*p)[1], at.y))
        return Fail("a 2D child needs a position [x, y]"), -1;
    }
    int m = ParseMotion(child["motion"], layer, depth + 1);
    if (m < 0) return -1;
    blend.children.push_back(m);
    blend.positions.push_back(at);
  }
  if (blend.kind == Controller::MotionKind::Blend1D) SortByThreshold(blend);
  layer.motions.push_back(std::move(blend));
  return static_cast<int>(layer.motions.size()) - 1;
}

bool AnimatorControllerParser::ParseCondition(const Json& node, AnimatorController::Condition& c) {
  using Type = Controller::ParameterType;
  using Mode = Controller::ConditionMode;
  if (!node.is_object()) return Fail("a condition is not an object");
  std::string name = Text(node, "parameter");
  c.parameter = _controller->FindParameter(Controller::Hash(name));
  if (c.parameter < 0) return Fail("condition on unknown parameter \"" + name + "\"");
  if (!Enum(Text(node, "mode"), {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"}, c.mode))
    return Fail("condition mode is none of If, IfNot, Greater, Less, Equals, NotEqual");
  if (!Number(node, "threshold", c.threshold)) return Fail("threshold is no number");
  Type type = _controller->_parameters[c.parameter].type;
  // If takes bools and triggers, IfNot bools only, Greater and Less floats and ints, Equals and
  // NotEqual ints only, as those two compare exactly.
  bool fits = (c.mode == Mode::If && (type == Type::Bool || type == Type::Trigger)) ||
              (c.mode == Mode::IfNot && type == Type::Bool) ||
              ((c.mode == Mode::Greater || c.mode == Mode::Less) && (type == Type::Float || type == Type::Int)) ||
              ((c.mode == Mode::Equals || c.mode == Mode::NotEqual) && type == Type::Int);
  if (!fits) return Fail("condition mode does not fit the type of \"" + name + "\"");
  return true;
}

bool AnimatorControllerParser::ParseTransition(const Json& node, Layer& layer) {
  if (!node.is_object()) return Fail("a transition is not an object");
  std::string from = Text(node, "from"), to = Text(node, "to");
  _context = "layer " + layer.name + ", transition " + from + " -> " + to;
  auto find = [&](const std::string& n) {
    for (size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].name == n) return static_cast<int>(i);
    return -1;
  };
  AnimatorController::Transition t;
  // Here -1 stands both for any state and for a name not found, so the check below looks at the
  // text of from again.
  t.source = from == kAnyState ? -1 : find(from);
  t.destination = find(to);
  if ((t.source < 0 && from != kAnyState) || t.destination < 0) return Fail("names a state that does not exist");
  t.name = from + " -> " + to;
  t.nameHash = Controller::Hash(t.name);
  t.fullPathHash = Controller::Hash(layer.name + "." + t.name);
  // Giving an exitTime switches it on, and an explicit hasExitTime read afterwards overrides that:
  // exitTime 0.9 with hasExitTime false is ignored. hasExitTime true alone waits for the default
  // exit time of 1.
  t.hasExitTime = node.contains("exitTime");
  if (!Number(node, "exitTime", t.exitTime) || !Flag(node, "hasExitTime", t.hasExitTime) ||
      !Number(node, "duration", t.duration) || !Flag(node, "fixedDuration", t.fixedDuration) ||
      !Number(node, "offset", t.offset) || !Flag(node, "canTransitionToSelf", t.canTransitionToSelf))
    return Fail("a field has the wrong kind of value");
  if (t.duration < 0 || t.exitTime < 0) return Fail("duration and exit time cannot be negative");
  if (const Json* conditions = List(node, "conditions")) {
    if (conditions->size() > kMaxItems) return Fail("too many conditions");
    for (const Json& c : *conditions) {
      AnimatorController::Condition condition;
      if (!ParseCondition(c, condition)) return false;
      t.conditions.push_back(condition);
    }
  }
  // Nothing would hold such a transition back, and it would fire as soon as it was tested. It is
  // dropped with a warning, and true lets the rest of the document load.
  if (t.conditions.empty() && !t.hasExitTime) {
    Log::Warning("animator controller " + _what + ", " + _context + ": no condition and no exit time, left out");
    return true;
  }
  // The index the transition will have once it is appended below. Both index lists keep the
  // authored order, which decides which transition is tried first.
  int index = static_cast<int>(layer.transitions.size());
  if (t.source < 0)
    layer.anyStateTransitions.push_back(index);
  else
    layer.states[t.source].transitions.push_back(index);
  layer.transitions.push_back(std::move(t));
  return true;
}

}  // namespace platform
