/*
 * Turns a clip's sparse key poses into evenly spaced frames of bone rotations and positions.
 * Points pads the keys with neighbours, At blends the two keys around a time with a Hermite curve
 * whose slopes come from Tangent, and Evaluate converts the blended pose into local rotations. A
 * clip needs at least one key, since Points reads the first and last.
 */
#include "ClipSampler.h"

#include <cmath>

namespace bodygen {

using Point = ClipSampler::Point;

namespace {

// The key poses with one extra key on each side: the neighbouring cycles for a loop, copies of
// the end keys (so the motion eases in and out) otherwise.
std::vector<Point> Points(const Clip& clip) {
  std::vector<Point> pts;
  for (const auto& k : clip.keys) pts.push_back({k.time, k.pose.Values()});
  if (clip.loop) {
    auto shifted = [&](const Clip::Key& k, float sign) {
      Pose p = k.pose;
      p.root += clip.cycleTravel * sign;
      p.yaw += clip.cycleYaw * sign;
      return Point{k.time + clip.length * sign, p.Values()};
    };
    // With keys at 0 and 0.5 in a cycle of 1, the points fall at -0.5, 0, 0.5, 1 and 1.5. The last
    // gives the closing key at 1 the same slope as the key at 0, so the loop passes its seam
    // without a jolt.
    Point before = shifted(clip.keys.back(), -1);
    std::vector<Point> all{before};
    all.insert(all.end(), pts.begin(), pts.end());
    all.push_back(shifted(clip.keys.front(), 1));
    if (clip.keys.size() > 1) all.push_back(shifted(clip.keys[1], 1));
    return all;
  }
  pts.insert(pts.begin(), pts.front());
  pts.push_back(pts.back());
  return pts;
}

std::vector<float> Tangent(const std::vector<Point>& pts, size_t i, bool loop) {
  std::vector<float> m(pts[i].values.size(), 0.0f);
  if (i == 0 || i + 1 >= pts.size()) return m;
  const Point &a = pts[i - 1], &b = pts[i + 1];
  float dt = b.time - a.time;
  // End keys of a clip that does not loop come to rest.
  if (!loop && (a.time == pts[i].time || b.time == pts[i].time)) return m;
  if (dt <= 1e-6f) return m;
  // Slope per second across both neighbours; Hermite multiplies it by the length of the span.
  for (size_t j = 0; j < m.size(); ++j) m[j] = (b.values[j] - a.values[j]) / dt;
  return m;
}
}  // namespace

std::vector<float> ClipSampler::Times(const Clip& clip) {
  // Frames are rounded and then stretched so that the last lands exactly on the clip's length:
  // 0.75 s gives 23 steps and 24 times.
  int frames = std::max(1, static_cast<int>(std::lround(clip.length * kRate)));
  std::vector<float> t;
  for (int i = 0; i <= frames; ++i) t.push_back(clip.length * static_cast<float>(i) / static_cast<float>(frames));
  return t;
}

// t runs from 0 to 1 within the span. At 0 only p0 remains and at 1 only p1, so the curve passes
// through every key.
float ClipSampler::Hermite(float p0, float p1, float m0, float m1, float t, float dt) {
  float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * dt * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * dt * m1;
}

Pose ClipSampler::Interpolate(const Clip& clip, float time) { return At(clip, Points(clip), time); }

// Pads the keys once for the whole clip, where repeated calls to Sample would do it for each
// frame.
std::vector<ClipSampler::Frame> ClipSampler::SampleAll(const Clip& clip) {
  std::vector<Point> pts = Points(clip);
  std::vector<Frame> frames;
  for (float t : Times(clip)) frames.push_back(Evaluate(At(clip, pts, t)));
  return frames;
}

Pose ClipSampler::At(const Clip& clip, const std::vector<Point>& pts, float time) {
  // Without a loop the padding copies are skipped, so times outside the keys hold the end poses.
  size_t first = clip.loop ? 0 : 1, last = pts.size() - (clip.loop ? 1 : 2);
  if (time <= pts[first].time) return Pose::FromValues(pts[first].values);
  if (time >= pts[last].time) return Pose::FromValues(pts[last].values);
  size_t i = first;
  while (i + 1 < last && pts[i + 1].time <= time) ++i;
  const Point &p0 = pts[i], &p1 = pts[i + 1];
  float dt = p1.time - p0.time;
  float u = dt > 1e-6f ? (time - p0.time) / dt : 0.0f;
  std::vector<float> m0 = Tangent(pts, i, clip.loop), m1 = Tangent(pts, i + 1, clip.loop);
  std::vector<float> v(p0.values.size());
  for (size_t j = 0; j < v.size(); ++j) v[j] = Hermite(p0.values[j], p1.values[j], m0[j], m1[j], u, dt);
  return Pose::FromValues(v);
}

ClipSampler::Frame ClipSampler::Evaluate(const Pose& pose) {
  const Skeleton& s = Skeleton::Footballer();
  Frame f;
  f.rotations.resize(s.Count());
  for (int b = 0; b < s.Count(); ++b) {
    const auto& bone = s.bones()[b];
    Quaternion parentFrame = bone.parent < 0 ? Quaternion(1, 0, 0, 0) : s.bones()[bone.parent].frame;
    // The pose's rotation is re-expressed from the parent's rest frame to the bone's own; an
    // unposed bone keeps just its rest offset from its parent.
    f.rotations[b] = glm::normalize(glm::inverse(parentFrame) * PoseRotation(pose.Get(b)) * bone.frame);
  }
  // Must come after the loop, which also writes the Root entry; the root turns only by the pose's
  // yaw, in degrees.
  f.rotations[s.Find("Root")] = glm::angleAxis(glm::radians(pose.yaw), Vector3(0, 1, 0));
  f.root = pose.root;
  f.rootRotation = f.rotations[s.Find("Root")];
  f.hips = s.LocalRest(s.Find("Hips")) + pose.hips;
  f.ball = pose.ball;
  return f;
}

ClipSampler::Frame ClipSampler::Sample(const Clip& clip, float time) { return Evaluate(Interpolate(clip, time)); }

}  // namespace bodygen
