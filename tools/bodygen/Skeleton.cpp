/*
 * Builds the footballer's fixed bone list once and answers questions about it. Add resolves a
 * parent's name through Find as the bone is appended, so parents come before children, and code
 * that walks the list in order can rely on that. Rest positions and frames are kept in world
 * space, and LocalRest and LocalFrame derive the parent-relative values.
 */
#include "Skeleton.h"

namespace bodygen {

namespace {
// Angles in degrees; the turn about z acts first, then x, then y.
Quaternion Euler(float x, float y, float z) {
  return glm::angleAxis(glm::radians(y), Vector3(0, 1, 0)) * glm::angleAxis(glm::radians(x), Vector3(1, 0, 0)) *
         glm::angleAxis(glm::radians(z), Vector3(0, 0, 1));
}

}  // namespace

const Skeleton& Skeleton::Footballer() {
  static const Skeleton skeleton = [] {
    // Local x points up the spine with the first and down the legs with the second. Below, the
    // half turn points it along the left arm, and the foot frame lays local y forward.
    const Quaternion up = Euler(0, 0, 90), down = Euler(0, 0, -90), none(1, 0, 0, 0);
    const Quaternion leftward = Euler(0, 180, 0), foot = Euler(90, 0, 0);
    Skeleton s;
    s.Add("Root", "", {0, 0, 0}, none);
    s.Add("Hips", "Root", {0, 0.98f, 0}, none);
    s.Add("Spine", "Hips", {0, 1.08f, -0.005f}, up);
    s.Add("Chest", "Spine", {0, 1.20f, -0.01f}, up);
    s.Add("UpperChest", "Chest", {0, 1.32f, -0.01f}, up);
    s.Add("Neck", "UpperChest", {0, 1.495f, -0.02f}, up);
    s.Add("Head", "Neck", {0, 1.585f, -0.005f}, none);
    s.Add("LeftEye", "Head", {-0.032f, 1.683f, 0.085f}, none);
    s.Add("RightEye", "Head", {0.032f, 1.683f, 0.085f}, none);
    s.Add("Jaw", "Head", {0, 1.625f, 0.03f}, none);
    for (int side = 0; side < 2; ++side) {
      const char* p = side == 0 ? "Left" : "Right";
      float x = side == 0 ? -1.0f : 1.0f;
      Quaternion along = side == 0 ? leftward : none;
      std::string n(p);
      s.Add(n + "Shoulder", "UpperChest", {x * 0.035f, 1.445f, -0.01f}, along);
      s.Add(n + "UpperArm", n + "Shoulder", {x * 0.175f, 1.445f, -0.02f}, along);
      s.Add(n + "LowerArm", n + "UpperArm", {x * 0.465f, 1.445f, -0.025f}, along);
      s.Add(n + "Hand", n + "LowerArm", {x * 0.715f, 1.445f, -0.02f}, along);
      s.Add(n + "UpperLeg", "Hips", {x * 0.095f, 0.925f, 0}, down);
      s.Add(n + "LowerLeg", n + "UpperLeg", {x * 0.1f, 0.505f, 0.005f}, down);
      s.Add(n + "Foot", n + "LowerLeg", {x * 0.1f, 0.085f, -0.015f}, foot);
      s.Add(n + "Toes", n + "Foot", {x * 0.1f, 0.025f, 0.125f}, foot);
    }
    return s;
  }();
  return skeleton;
}

// A parent that has not been added yet would be stored as -1, just like a root.
void Skeleton::Add(std::string name, std::string_view parent, Vector3 rest, Quaternion frame) {
  _bones.push_back({std::move(name), parent.empty() ? -1 : Find(parent), rest, frame});
}

int Skeleton::Find(std::string_view name) const {
  for (size_t i = 0; i < _bones.size(); ++i)
    if (_bones[i].name == name) return static_cast<int>(i);
  return -1;
}

// Names without a side prefix, such as Head, come back unchanged.
std::string Skeleton::Mirror(std::string_view name) {
  std::string n(name);
  if (n.rfind("Left", 0) == 0) return "Right" + n.substr(4);
  if (n.rfind("Right", 0) == 0) return "Left" + n.substr(5);
  return n;
}

Vector3 Skeleton::LocalRest(int bone) const {
  const Bone& b = _bones[bone];
  if (b.parent < 0) return b.rest;
  const Bone& p = _bones[b.parent];
  // The left lower arm lies (-0.29, 0, -0.005) from the upper arm in the world; undoing the
  // parent's half turn gives (0.29, 0, 0.005), so its length runs along +x.
  return glm::inverse(p.frame) * (b.rest - p.rest);
}

Quaternion Skeleton::LocalFrame(int bone) const {
  const Bone& b = _bones[bone];
  return b.parent < 0 ? b.frame : glm::inverse(_bones[b.parent].frame) * b.frame;
}

}  // namespace bodygen
