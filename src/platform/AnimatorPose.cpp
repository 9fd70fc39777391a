/*
 * Builds one frame's pose and root motion from weighted sums. After Bind, a frame runs Begin, then
 * BeginLayer, AddMotion and EndLayer for each layer, from the bottom up, because EndLayer mixes
 * the layer's sums into _result and the next layer reads that as what lies below. AddMotion walks
 * blends down to clips, and AddClip feeds the bone sums, the root motion and the event list.
 */
#include "platform/AnimatorPose.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float kMinShare = 1e-4f;

// Heading about the up axis, degrees: +z is 0, +x is 90.
inline float Yaw(const Quaternion& q) {
  Vector3 f = q * Vector3(0, 0, 1);
  return std::atan2(f.x, f.z) * Rad2Deg;
}

// Seconds into the clip. With a length of 2, a normalised 2.25 gives 0.5 when looping and 2 when
// not, so a clip that doesn't loop holds its last frame.
float LocalTime(float normalized, float length, bool loop) {
  if (loop) return (normalized - std::floor(normalized)) * length;
  return Mathf::Clamp01(normalized) * length;
}

// q and -q are the same rotation, but summed as vectors they would cancel. Each sample is flipped
// to the reference's side before it is added.
inline Vector4 Aligned(const Quaternion& q, const Quaternion& reference) {
  float side = q.x * reference.x + q.y * reference.y + q.z * reference.z + q.w * reference.w < 0 ? -1.0f : 1.0f;
  return Vector4(q.x, q.y, q.z, q.w) * side;
}

// Scales a summed quaternion back to unit length. A sum that cancelled to almost nothing becomes
// no rotation instead of a division by zero.
inline Quaternion FromVector(const Vector4& v) {
  Quaternion q(v.w, v.x, v.y, v.z);
  float len = glm::length(q);
  return len > 1e-8f ? q / len : Quaternion(1, 0, 0, 0);
}

}  // namespace

void AnimatorPose::Bind(const AnimatorController& controller, std::vector<std::vector<int>> trackBones, int rootBone,
                        size_t boneCount) {
  _controller = &controller;
  _trackBones = std::move(trackBones);
  _root = rootBone;
  _result.assign(boneCount, BonePose{});
  _accumulators.assign(boneCount, Accumulator{});
}

// The defaults are kept by address and read again by AddClip, so they must stay alive and
// unchanged until the frame's last layer, and hold no more bones than Bind was given.
void AnimatorPose::Begin(const std::vector<BonePose>& defaults) {
  _defaults = &defaults;
  std::copy(defaults.begin(), defaults.end(), _result.begin());
  _motion = Vector3(0);
  _yaw = 0;
  _eventCount = 0;
}

// The mask is also kept by address, and EndLayer reads an entry of it for every bone.
void AnimatorPose::BeginLayer(int layer, const std::vector<std::uint8_t>& mask) {
  _layerIndex = layer;
  _layer = &_controller->layers()[layer];
  _additive = _layer->blending == AnimatorController::LayerBlending::Additive;
  _mask = &mask;
  std::fill(_accumulators.begin(), _accumulators.end(), Accumulator{});
  _layerMotion = Vector3(0);
  _layerYaw = _layerMotionWeight = 0;
}

// Shares multiply on the way down: a child with weight 0.4 in a blend with share 0.5 counts 0.2.
// Children get the same normalised times, so clips of different lengths stay in phase. A negative
// motion adds nothing, and shares below kMinShare are dropped with their events.
void AnimatorPose::AddMotion(int motion, float n0, float n1, bool loop, float share, const float* parameters) {
  if (motion < 0 || share < kMinShare) return;
  const auto& m = _layer->motions[motion];
  if (m.kind == AnimatorController::MotionKind::Clip) {
    AddClip(m.clip, n0, n1, loop, share);
    return;
  }
  float weights[AnimatorController::kMaxBlendChildren];
  _controller->BlendWeights(m, parameters, weights);
  for (size_t i = 0; i < m.children.size(); ++i) AddMotion(m.children[i], n0, n1, loop, share * weights[i], parameters);
}

void AnimatorPose::AddClip(int clipIndex, float n0, float n1, bool loop, float share) {
  const AnimationClip& clip = *_controller->clips()[clipIndex];
  const auto& tracks = clip.tracks();
  const auto& bones = _trackBones[clipIndex];
  float t = LocalTime(n1, clip.length(), loop);
  for (size_t k = 0; k < tracks.size(); ++k) {
    int bone = bones[k];
    if (bone < 0 || !(*_mask)[bone]) continue;
    // Starting from the default pose gives the root code below usable values for channels the
    // track doesn't have.
    BonePose sample = (*_defaults)[bone];
    clip.SampleTrack(tracks[k], t, sample);
    if (bone == _root) {
      // The root keeps its height and tilt; its ground travel and heading become root motion.
      const BonePose& rest = (*_defaults)[bone];
      sample.position = Vector3(rest.position.x, sample.position.y, rest.position.z);
      sample.rotation = Rotations::AngleAxis(-Yaw(sample.rotation), Vectors::up()) * sample.rotation;
      if (!_additive) AddRootMotion(clip, tracks[k], n0, n1, loop, share);
    }
    AddBone(bone, tracks[k], sample, share);
  }
  if (!clip.events().empty()) CollectEvents(clip, n0, n1, loop, share);
}

// Each channel keeps its own weight, because a track may lack some of them and the blend must
// divide by the shares that really arrived.
void AnimatorPose::AddBone(int bone, const AnimationClip::Track& track, const BonePose& sample, float share) {
  Accumulator& a = _accumulators[bone];
  const BonePose& ref = track.reference;
  if (track.position >= 0) {
    a.position += (_additive ? sample.position - ref.position : sample.position) * share;
    a.positionWeight += share;
  }
  if (track.rotation >= 0) {
    if (_additive)
      a.rotation += Aligned(glm::inverse(ref.rotation) * sample.rotation, Quaternion(1, 0, 0, 0)) * share;
    else
      a.rotation += Aligned(sample.rotation, _result[bone].rotation) * share;
    a.rotationWeight += share;
  }
  if (track.scale >= 0) {
    Vector3 s = sample.scale;
    // A zero reference scale has no ratio, so that axis counts as unchanged.
    if (_additive) s = Vector3(ref.scale.x != 0 ? s.x / ref.scale.x : 1, ref.scale.y != 0 ? s.y / ref.scale.y : 1,
                               ref.scale.z != 0 ? s.z / ref.scale.z : 1);
    a.scale += s * share;
    a.scaleWeight += share;
  }
}

void AnimatorPose::AddRootMotion(const AnimationClip& clip, const AnimationClip::Track& track, float n0, float n1,
                                 bool loop, float share) {
  float length = clip.length();
  auto position = [&](float t) { return track.position >= 0 ? clip.SampleVector(track.position, t) : Vector3(0); };
  auto yaw = [&](float t) { return track.rotation >= 0 ? Yaw(clip.SampleRotation(track.rotation, t)) : 0.0f; };
  float t0 = LocalTime(n0, length, loop), t1 = LocalTime(n1, length, loop);
  Vector3 travel = position(t1) - position(t0);
  float turn = Mathf::DeltaAngle(yaw(t0), yaw(t1));
  // Every wrap adds a whole clip's travel. For a clip that walks 2 units evenly, going from 0.9 to
  // 1.1 gives 0.2 - 1.8 + 2 = 0.4.
  if (loop && length > 0) {
    float cycles = std::floor(n1) - std::floor(n0);
    travel += (position(length) - position(0)) * cycles;
    turn += Mathf::DeltaAngle(yaw(0), yaw(length)) * cycles;
  }
  travel.y = 0;
  // Undoing the heading at t0 makes the travel relative to where the root faced: at a heading of
  // 90, a move along +x becomes one along +z.
  _layerMotion += (Rotations::AngleAxis(-yaw(t0), Vectors::up()) * travel) * share;
  _layerYaw += turn * share;
  _layerMotionWeight += share;
}

void AnimatorPose::CollectEvents(const AnimationClip& clip, float n0, float n1, bool loop, float share) {
  float length = clip.length();
  if (n1 <= n0 || length <= 0) return;
  const auto& events = clip.events();
  // The range is half open, so an event on the border of two steps fires in the later one only.
  // Events beyond kMaxEvents are dropped.
  auto collect = [&](float a, float b, bool includeEnd) {
    for (size_t i = 0; i < events.size(); ++i) {
      float e = events[i].time;
      if (!((e >= a && e < b) || (includeEnd && e >= b && a < b))) continue;
      if (_eventCount < kMaxEvents) _events[_eventCount++] = {&clip, static_cast<int>(i), _layerIndex, share};
    }
  };
  if (!loop) {
    float a = Mathf::Clamp01(n0) * length, b = Mathf::Clamp01(n1) * length;
    // Reaching the end also takes events placed at it. Later steps have a == b after clamping and
    // don't fire them again.
    collect(a, b, b >= length);
    return;
  }
  // A frame rarely spans more than one round; a long one is held to a few.
  float first = std::floor(n0), last = std::min(std::floor(n1), first + 3);
  // Going from 1.8 to 2.3 collects 0.8 to 1 in round 1, then 0 to 0.3 in round 2.
  for (float c = first; c <= last; ++c)
    collect(std::max(n0 - c, 0.0f) * length, std::min(n1 - c, 1.0f) * length, false);
}

// A channel whose shares add up to less than 1 lets the pose below through. With a sum of 2 at
// weight 0.5 over a position of 0, the average 4 is mixed in by half, giving 2.
void AnimatorPose::BlendOverride(int bone, const Accumulator& a, float weight) {
  BonePose& out = _result[bone];
  if (a.positionWeight > 0)
    out.position = glm::mix(out.position, a.position / a.positionWeight, weight * std::min(a.positionWeight, 1.0f));
  if (a.rotationWeight > 0) {
    // The sum was gathered on the side of what lies below, so a weighted sum is the blend.
    float w = weight * std::min(a.rotationWeight, 1.0f);
    Vector4 below(out.rotation.x, out.rotation.y, out.rotation.z, out.rotation.w);
    out.rotation = FromVector(w >= 1 ? a.rotation : below * (1 - w) + a.rotation * (w / a.rotationWeight));
  }
  if (a.scaleWeight > 0)
    out.scale = glm::mix(out.scale, a.scale / a.scaleWeight, weight * std::min(a.scaleWeight, 1.0f));
}

// The position sum is not divided by its weight: its shares already scale the offset. Rotation and
// scale are mixed from their neutral values instead, and the rotation delta goes on the right
// because AddBone took it relative to the reference.
void AnimatorPose::BlendAdditive(int bone, const Accumulator& a, float weight) {
  BonePose& out = _result[bone];
  if (a.positionWeight > 0) out.position += a.position * weight;
  if (a.rotationWeight > 0) {
    float w = weight * std::min(a.rotationWeight, 1.0f);
    Vector4 delta = Vector4(0, 0, 0, 1) * (1 - w) + a.rotation * (w / a.rotationWeight);
    out.rotation = out.rotation * FromVector(delta);
  }
  if (a.scaleWeight > 0)
    out.scale *= glm::mix(Vector3(1), a.scale / a.scaleWeight, weight * std::min(a.scaleWeight, 1.0f));
}

// A layer without weight leaves pose and motion alone, though events it gathered stay listed.
// Additive layers gather no root motion, so their motion weight is 0 here.
void AnimatorPose::EndLayer(float layerWeight) {
  if (layerWeight <= 0) return;
  for (size_t b = 0; b < _result.size(); ++b) {
    if (!(*_mask)[b]) continue;
    if (_additive)
      BlendAdditive(static_cast<int>(b), _accumulators[b], layerWeight);
    else
      BlendOverride(static_cast<int>(b), _accumulators[b], layerWeight);
  }
  if (_layerMotionWeight > 0) {
    float w = layerWeight * std::min(_layerMotionWeight, 1.0f);
    _motion = glm::mix(_motion, _layerMotion / _layerMotionWeight, w);
    _yaw = Mathf::LerpUnclamped(_yaw, _layerYaw / _layerMotionWeight, w);
  }
}

}  // namespace platform
