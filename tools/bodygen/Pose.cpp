/*
 * Stores one rotation per bone in skeleton order and lets poses be set by bone name, mirrored,
 * blended and flattened to plain numbers. B, R and L replace a bone's angles, while Add
 * accumulates, so it belongs after them. An unknown name throws.
 */
#include "Pose.h"

#include <stdexcept>
#include <string>

namespace bodygen {

namespace {
int BoneIndex(std::string_view name) {
  int i = Skeleton::Footballer().Find(name);
  if (i < 0) throw std::runtime_error("no bone " + std::string(name));
  return i;
}
// Mirroring across the x = 0 plane keeps turns about x and reverses those about y and z: {4, 0,
// -75} becomes {4, 0, 75}.
Vector3 MirrorAngles(Vector3 e) { return {e.x, -e.y, -e.z}; }
}  // namespace

Quaternion PoseRotation(Vector3 d) {
  return glm::angleAxis(glm::radians(d.y), Vector3(0, 1, 0)) * glm::angleAxis(glm::radians(d.x), Vector3(1, 0, 0)) *
         glm::angleAxis(glm::radians(d.z), Vector3(0, 0, 1));
}

Pose::Pose() : _angles(Skeleton::Footballer().Count(), Vector3(0)) {}

Pose& Pose::B(std::string_view bone, Vector3 degrees) {
  _angles[BoneIndex(bone)] = degrees;
  return *this;
}

Pose& Pose::R(std::string_view limb, Vector3 degrees) {
  _angles[BoneIndex("Right" + std::string(limb))] = degrees;
  return *this;
}

Pose& Pose::L(std::string_view limb, Vector3 degrees) {
  _angles[BoneIndex("Left" + std::string(limb))] = MirrorAngles(degrees);
  return *this;
}

// Angles are not mirrored here, even for a left bone.
Pose& Pose::Add(std::string_view bone, Vector3 degrees) {
  _angles[BoneIndex(bone)] += degrees;
  return *this;
}

Pose Pose::Mirrored() const {
  const Skeleton& s = Skeleton::Footballer();
  Pose m = *this;
  // Reads from this pose and writes to the copy, so swapping left and right never picks up a value
  // already replaced.
  for (int i = 0; i < s.Count(); ++i) m._angles[s.Find(Skeleton::Mirror(s.bones()[i].name))] = MirrorAngles(_angles[i]);
  m.hips.x = -hips.x;
  m.root.x = -root.x;
  m.ball.x = -ball.x;
  m.yaw = -yaw;
  return m;
}

Pose Pose::Lerp(const Pose& a, const Pose& b, float t) {
  Pose p = a;
  // Angles blend as plain numbers: halfway from 170 to -170 is 0, not 180.
  for (size_t i = 0; i < p._angles.size(); ++i) p._angles[i] = a._angles[i] + (b._angles[i] - a._angles[i]) * t;
  p.hips = a.hips + (b.hips - a.hips) * t;
  p.root = a.root + (b.root - a.root) * t;
  p.yaw = a.yaw + (b.yaw - a.yaw) * t;
  p.ball = a.ball + (b.ball - a.ball) * t;
  return p;
}

std::vector<float> Pose::Values() const {
  std::vector<float> v;
  v.reserve(_angles.size() * 3 + 10);
  for (Vector3 a : _angles) v.insert(v.end(), {a.x, a.y, a.z});
  v.insert(v.end(), {hips.x, hips.y, hips.z, root.x, root.y, root.z, yaw, ball.x, ball.y, ball.z});
  return v;
}

// Must read in the order Values writes: three angles per bone, then ten numbers. A shorter list
// would be read past its end.
Pose Pose::FromValues(const std::vector<float>& v) {
  Pose p;
  size_t i = 0;
  for (Vector3& a : p._angles) {
    a = {v[i], v[i + 1], v[i + 2]};
    i += 3;
  }
  p.hips = {v[i], v[i + 1], v[i + 2]};
  p.root = {v[i + 3], v[i + 4], v[i + 5]};
  p.yaw = v[i + 6];
  p.ball = {v[i + 7], v[i + 8], v[i + 9]};
  return p;
}

}  // namespace bodygen
