#pragma once
#include <string_view>
#include <vector>

#include "Skeleton.h"

namespace bodygen {

// One key pose: a rotation of each bone about the world axes of the rest pose (Euler angles in
// degrees, applied z, then x, then y), the body's offsets and the ball marker. Angles for the
// limbs are given as for the right side; the left side takes them mirrored, so one set of
// numbers describes both arms (R and L) and a whole pose mirrors with Mirrored().
//   arms:  UpperArm z lowers (-75 hangs at the side), x swings (negative forward), y turns in the
//          horizontal plane (negative forward); LowerArm y bends the elbow (negative).
//   legs:  UpperLeg x swings (negative forward), z spreads outwards; LowerLeg x bends the knee
//          (positive); Foot x points the toes down (positive).
//   trunk: x leans forward, y turns towards his right, z leans towards his left.
class Pose {
 public:
  Pose();

  Pose& B(std::string_view bone, Vector3 degrees);  // a centre bone, as given
  Pose& R(std::string_view limb, Vector3 degrees);  // "RightUpperArm" from "UpperArm"
  Pose& L(std::string_view limb, Vector3 degrees);  // "LeftUpperArm", mirrored
  Pose& Both(std::string_view limb, Vector3 degrees) { return R(limb, degrees).L(limb, degrees); }
  Pose& Add(std::string_view bone, Vector3 degrees);  // adds to a bone by its full name
  Pose& Hips(Vector3 offset) {
    hips = offset;
    return *this;
  }
  Pose& At(Vector3 position, float yawDegrees = 0) {
    root = position;
    yaw = yawDegrees;
    return *this;
  }
  Pose& Ball(Vector3 position) {
    ball = position;
    return *this;
  }

  Vector3 Get(int bone) const { return _angles[bone]; }
  Pose Mirrored() const;
  // a + (b - a) * t for every value.
  static Pose Lerp(const Pose& a, const Pose& b, float t);
  // Every value in one list, for interpolation, and back.
  std::vector<float> Values() const;
  static Pose FromValues(const std::vector<float>& values);

  Vector3 hips{0};                // offset of the hips from rest
  Vector3 root{0};                // the body's ground position (root motion)
  float yaw = 0;                  // the body's heading, degrees, positive turns +z towards +x
  Vector3 ball{0, 0.11f, 0.35f};  // the ball marker's position on the body

 private:
  std::vector<Vector3> _angles;
};

// The rotation a pose gives a bone, in the world axes of the rest pose.
Quaternion PoseRotation(Vector3 degrees);

}  // namespace bodygen
