/*
 * Stores key-framed curves for named bones and samples them at a given time. AddCurve validates
 * and prepares the keys, appends a curve and records its index in the bone's track. SampleTrack
 * follows those indices through SampleVector and SampleRotation to Evaluate, which uses Locate to
 * find the surrounding keys. Sampling relies on what AddCurve has checked: at least one key, times
 * in order and a matching number of values.
 */
#include "platform/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace platform {

namespace {
constexpr size_t kMaxKeys = 1 << 20;

// Unit rotation keys, each on the same side as the one before, so that keys can be blended
// component by component (a normalised lerp) the short way round.
bool PrepareRotations(std::vector<float>& v) {
  for (size_t k = 0; k + 3 < v.size(); k += 4) {
    float length = std::sqrt(v[k] * v[k] + v[k + 1] * v[k + 1] + v[k + 2] * v[k + 2] + v[k + 3] * v[k + 3]);
    // A key of almost no length has no direction to normalise.
    if (length < 1e-6f) return false;
    float sign = 1;
    // A quaternion and its negative are the same rotation, so flipping is free. The key before is
    // already normalised and flipped, which carries the choice along the curve: after (0, 0, 0,
    // 1), the key (0, 0, 0, -2) becomes (0, 0, 0, 1).
    if (k >= 4 && v[k] * v[k - 4] + v[k + 1] * v[k - 3] + v[k + 2] * v[k - 2] + v[k + 3] * v[k - 1] < 0) sign = -1;
    for (int i = 0; i < 4; ++i) v[k + i] *= sign / length;
  }
  return true;
}
}  // namespace

// All checks come before the first change, so a refused curve leaves the clip as it was.
bool AnimationClip::AddCurve(const std::string& target, Channel channel, Interpolation interpolation,
                             std::vector<float> times, std::vector<float> values) {
  int components = channel == Channel::Rotation ? 4 : 3;
  // A cubic rotation curve takes 4 x 3 = 12 floats a key, so 5 keys need 60.
  size_t perKey = static_cast<size_t>(components) * (interpolation == Interpolation::CubicSpline ? 3 : 1);
  std::string where = "clip " + _name + ", bone " + target + ": ";
  if (times.empty() || times.size() > kMaxKeys || values.size() != times.size() * perKey) {
    Log::Error(where + "curve keys and values do not fit");
    return false;
  }
  // Equal neighbouring times are accepted; only a step backwards is refused.
  for (size_t i = 0; i < times.size(); ++i)
    if (!std::isfinite(times[i]) || times[i] < 0 || (i > 0 && times[i] < times[i - 1])) {
      Log::Error(where + "key times are not finite and increasing");
      return false;
    }
  if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) {
    Log::Error(where + "curve values are not finite");
    return false;
  }
  // Cubic curves are left alone because their values include tangents, which are not unit length;
  // SampleRotation normalises the result instead.
  if (channel == Channel::Rotation && interpolation != Interpolation::CubicSpline && !PrepareRotations(values)) {
    Log::Error(where + "a rotation key is not a rotation");
    return false;
  }
  int index = FindTrack(target);
  if (index < 0) {
    Track track;
    track.target = target;
    _tracks.push_back(std::move(track));
    index = static_cast<int>(_tracks.size()) - 1;
  }
  _curves.push_back({interpolation, components, std::move(times), std::move(values)});
  int curve = static_cast<int>(_curves.size()) - 1;
  Track& t = _tracks[index];
  // The times were moved into the curve above, so they must be read from there.
  _length = std::max(_length, _curves.back().times.back());
  if (channel == Channel::Position) {
    t.position = curve;
    t.reference.position = SampleVector(curve, 0);
  } else if (channel == Channel::Rotation) {
    t.rotation = curve;
    t.reference.rotation = SampleRotation(curve, 0);
  } else {
    t.scale = curve;
    t.reference.scale = SampleVector(curve, 0);
  }
  return true;
}

void AnimationClip::AddEvent(Event e) {
  // Events at the same time stay in the order they were added.
  auto at = std::upper_bound(_events.begin(), _events.end(), e.time,
                             [](float time, const Event& other) { return time < other.time; });
  _events.insert(at, std::move(e));
}

int AnimationClip::FindTrack(std::string_view target) const {
  for (size_t i = 0; i < _tracks.size(); ++i)
    if (_tracks[i].target == target) return static_cast<int>(i);
  return -1;
}

void AnimationClip::Locate(const Curve& c, float time, size_t& key, float& fraction, float& span) {
  const auto& t = c.times;
  fraction = 0;
  span = 0;
  if (time <= t.front()) {
    key = 0;
    return;
  }
  if (time >= t.back()) {
    key = t.size() - 1;
    return;
  }
  // Time is strictly inside the range here, so a later key exists and key + 1 is valid. Among keys
  // with equal times the last one is taken.
  key = static_cast<size_t>(std::upper_bound(t.begin(), t.end(), time) - t.begin()) - 1;
  span = t[key + 1] - t[key];
  fraction = span > 0 ? (time - t[key]) / span : 0;
}

// out must have room for the curve's components, up to 4 floats.
void AnimationClip::Evaluate(const Curve& c, float time, float* out) {
  size_t key;
  float s, span;
  Locate(c, time, key, s, span);
  const int n = c.components;
  const float* v = c.values.data();
  if (c.interpolation != Interpolation::CubicSpline) {
    const float* a = v + key * n;
    // For step curves, the last key or an exact hit, b is a itself and the blend returns the key
    // unchanged.
    bool between = c.interpolation == Interpolation::Linear && key + 1 < c.times.size() && s > 0;
    const float* b = between ? a + n : a;
    // Rotations too: keys are close and on one side, and the sampler normalises.
    for (int i = 0; i < n; ++i) out[i] = a[i] + (b[i] - a[i]) * s;
    return;
  }
  // Cubic Hermite: each key holds in-tangent, value, out-tangent.
  const float* k0 = v + key * n * 3;
  if (key + 1 >= c.times.size() || s <= 0) {
    for (int i = 0; i < n; ++i) out[i] = k0[n + i];
    return;
  }
  const float* k1 = k0 + n * 3;
  float s2 = s * s, s3 = s2 * s;
  // The h10 and h11 terms are scaled by span because tangents are rates per second. Halfway, the
  // weights are 0.5, 0.125, 0.5 and -0.125.
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  for (int i = 0; i < n; ++i)
    out[i] = h00 * k0[n + i] + h10 * span * k0[2 * n + i] + h01 * k1[n + i] + h11 * span * k1[i];
}

Vector3 AnimationClip::SampleVector(int curve, float time) const {
  float v[4] = {0, 0, 0, 0};
  if (curve >= 0 && curve < static_cast<int>(_curves.size())) Evaluate(_curves[curve], time, v);
  return {v[0], v[1], v[2]};
}

Quaternion AnimationClip::SampleRotation(int curve, float time) const {
  float v[4] = {0, 0, 0, 1};
  if (curve >= 0 && curve < static_cast<int>(_curves.size())) Evaluate(_curves[curve], time, v);
  // The constructor takes w first, while keys store it last.
  Quaternion q(v[3], v[0], v[1], v[2]);
  float len = glm::length(q);
  return len > 1e-6f ? q / len : Quaternion(1, 0, 0, 0);
}

// Channels without a curve keep what pose already holds, so the caller must fill it beforehand.
void AnimationClip::SampleTrack(const Track& track, float time, BonePose& pose) const {
  if (track.position >= 0) pose.position = SampleVector(track.position, time);
  if (track.rotation >= 0) pose.rotation = SampleRotation(track.rotation, time);
  if (track.scale >= 0) pose.scale = SampleVector(track.scale, time);
}

}  // namespace platform
