#pragma once
#include <array>
#include <string_view>

namespace platform {

// The bones of a humanoid skeleton that code asks for by meaning rather than by the model's own
// bone names (see Avatar).
enum class HumanBone {
  Hips,
  Spine,
  Chest,
  UpperChest,
  Neck,
  Head,
  Jaw,
  LeftEye,
  RightEye,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
  Count
};

namespace HumanBones {
constexpr int count = static_cast<int>(HumanBone::Count);
// The enumeration's own names ("LeftLowerArm"), which are also the default bone names.
std::string_view Name(HumanBone bone);
// Count when the name is none of them.
HumanBone FromName(std::string_view name);
}  // namespace HumanBones

}  // namespace platform
