/*
 * Maps humanoid bones to their names and back through one table indexed by the enumerator's value.
 */
#include "platform/HumanBone.h"

namespace platform {

namespace {
// The order must match HumanBone: a swapped entry would still compile and give both lookups the
// wrong bone.
constexpr std::array<std::string_view, HumanBones::count> kNames = {
    "Hips",         "Spine",         "Chest",         "UpperChest",    "Neck",          "Head",
    "Jaw",          "LeftEye",       "RightEye",      "LeftShoulder",  "LeftUpperArm",  "LeftLowerArm",
    "LeftHand",     "RightShoulder", "RightUpperArm", "RightLowerArm", "RightHand",     "LeftUpperLeg",
    "LeftLowerLeg", "LeftFoot",      "LeftToes",      "RightUpperLeg", "RightLowerLeg", "RightFoot",
    "RightToes"};
}  // namespace

std::string_view HumanBones::Name(HumanBone bone) {
  int i = static_cast<int>(bone);
  // Count and values cast from outside the range give an empty view instead of reading past the
  // table.
  return i >= 0 && i < count ? kNames[i] : std::string_view();
}

HumanBone HumanBones::FromName(std::string_view name) {
  // The match is exact, case included.
  for (int i = 0; i < count; ++i)
    if (kNames[i] == name) return static_cast<HumanBone>(i);
  return HumanBone::Count;
}

}  // namespace platform
