/*
 * Answers questions about a loaded state machine: hashes and names become indices, and indices
 * with the caller's parameter values become blend shares, lengths and speeds. Load resolves clips
 * through the model files and hands the document to FromJson, so callers of one path share one
 * controller while someone holds it. BlendWeights feeds MotionLength, which feeds StateLength. No
 * playback state is kept here: values come in as one float per parameter, in the order of
 * _parameters.
 */
#include "platform/AnimatorController.h"

#include <algorithm>
#include <map>

#include "platform/AnimatorControllerParser.h"
#include "platform/JsonValue.h"
#include "platform/Content.h"
#include "platform/Model.h"

namespace platform {

int AnimatorController::Hash(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (char c : text) {
    // FNV-1a step. Without the cast, bytes above 127 would sign-extend where char is signed, and
    // the same name would hash differently there.
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& document, const std::string& what,
                                                                 const ClipResolver& clips) {
  return AnimatorControllerParser(what, clips).Parse(document);
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& relative) {
  static std::map<std::string, std::weak_ptr<AnimatorController>> cache;
  // The cache holds weak references, so a controller goes away with its last user and the next
  // call reads the file again.
  if (auto hit = cache[relative].lock()) return hit;
  auto document = Content::ReadJson(relative);
  if (!document) return nullptr;
  std::string source = JsonValue::Get(*document, "clipSource", std::string());
  // A controller names many clips of a few files: each file is read once for all of them,
  // held here while the controller is read (the model cache holds a file only while it is used).
  std::map<std::string, std::shared_ptr<Model>> files;
  ClipResolver resolve = [&source, &files](const std::string& reference) {
    std::string file = Model::ClipFile(reference, source);
    // A file that fails to load stays in the map as null, so further clips from it fail at once
    // without another attempt.
    auto [it, fresh] = files.try_emplace(file);
    if (fresh && !file.empty()) it->second = Model::Load(file);
    if (!file.empty() && !it->second) return std::shared_ptr<AnimationClip>();
    return Model::LoadClip(reference, source);
  };
  auto controller = FromJson(*document, relative, resolve);
  if (controller) cache[relative] = controller;
  return controller;
}

int AnimatorController::FindParameter(int hash) const {
  for (size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].hash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < _layers.size(); ++i)
    if (_layers[i].name == name) return static_cast<int>(i);
  return -1;
}

// A layer out of range gives -1 like an unknown state. The first state matching either hash wins.
int AnimatorController::FindState(int layer, int hash) const {
  if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
  const auto& states = _layers[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].fullPathHash == hash || states[i].nameHash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindTransition(int layer, int hash) const {
  if (layer < 0 || layer >= static_cast<int>(_layers.size())) return -1;
  const auto& transitions = _layers[layer].transitions;
  for (size_t i = 0; i < transitions.size(); ++i)
    if (transitions[i].fullPathHash == hash || transitions[i].nameHash == hash) return static_cast<int>(i);
  return -1;
}

// The caller provides room in weights for one float per child.
void AnimatorController::BlendWeights(const Motion& blend, const float* parameters, float* weights) const {
  size_t n = blend.children.size();
  std::fill(weights, weights + n, 0.0f);
  if (n == 0) return;
  if (blend.kind == MotionKind::Blend1D) {
    float x = parameters[blend.parameterX];
    const auto& p = blend.positions;
    if (x <= p.front().x) {
      weights[0] = 1;
      return;
    }
    // Relies on ascending thresholds. With children at 0, 2 and 6 and x = 3, t is (3 - 2) / (6 -
    // 2) = 0.25, so the second child gets 0.75 and the third 0.25.
    for (size_t i = 0; i + 1 < n; ++i)
      if (x < p[i + 1].x) {
        float span = p[i + 1].x - p[i].x;
        float t = span > 0 ? (x - p[i].x) / span : 0;
        weights[i] = 1 - t;
        weights[i + 1] = t;
        return;
      }
    weights[n - 1] = 1;
    return;
  }
  // Gradient bands: each child's influence falls off towards every other child.
  Vector2 at(parameters[blend.parameterX], parameters[blend.parameterY]);
  float total = 0;
  // With children at (0,0), (1,0) and (0,1) and the point (0.25,0.25), the raw influences are
  // 0.75, 0.25 and 0.25; divided by their total of 1.25 they become 0.6, 0.2 and 0.2.
  for (size_t i = 0; i < n; ++i) {
    float w = 1;
    for (size_t j = 0; j < n && w > 0; ++j) {
      if (i == j) continue;
      Vector2 edge = blend.positions[j] - blend.positions[i];
      float length2 = glm::dot(edge, edge);
      // Children at the same spot have no direction between them, and their zero distance would be
      // a divisor.
      if (length2 < 1e-12f) continue;
      w = std::min(w, 1 - glm::dot(at - blend.positions[i], edge) / length2);
    }
    weights[i] = std::max(w, 0.0f);
    total += weights[i];
  }
  if (total <= 0) {
    size_t nearest = 0;
    for (size_t i = 1; i < n; ++i)
      if (glm::length(at - blend.positions[i]) < glm::length(at - blend.positions[nearest])) nearest = i;
    weights[nearest] = total = 1;
  }
  for (size_t i = 0; i < n; ++i) weights[i] /= total;
}

float AnimatorController::MotionLength(const Layer& layer, int motion, const float* parameters) const {
  if (motion < 0 || motion >= static_cast<int>(layer.motions.size())) return 0;
  const Motion& m = layer.motions[motion];
  if (m.kind == MotionKind::Clip) return _clips[m.clip]->length();
  float weights[kMaxBlendChildren];
  BlendWeights(m, parameters, weights);
  float length = 0;
  for (size_t i = 0; i < m.children.size(); ++i)
    if (weights[i] > 0) length += weights[i] * MotionLength(layer, m.children[i], parameters);
  return length;
}

// Layer and state are used unchecked, so they must be valid indices.
float AnimatorController::StateLength(int layer, int state, const float* parameters) const {
  const Layer& l = _layers[layer];
  const State& s = l.states[state];
  float length = s.motion < 0 ? 0 : MotionLength(l, s.motion, parameters);
  return length > 1e-4f ? length : 1.0f;  // a still pose plays as long as an empty state
}

float AnimatorController::StateSpeed(int layer, int state, const float* parameters) const {
  const State& s = _layers[layer].states[state];
  return s.speed * (s.speedParameter >= 0 ? parameters[s.speedParameter] : 1.0f);
}

}  // namespace platform
