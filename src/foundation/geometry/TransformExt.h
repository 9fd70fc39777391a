#pragma once
#include "platform/Math.h"

namespace platform {
class Transform;
}

// Setters of one component of a transform's world position, world rotation (Euler angles in
// degrees) or local scale; the other components stay as they are.
class TransformExt {
 public:
  static void SetXPos(platform::Transform& t, float value);
  static void SetYPos(platform::Transform& t, float value);
  static void SetZPos(platform::Transform& t, float value);
  static void SetXAngle(platform::Transform& t, float value);
  static void SetYAngle(platform::Transform& t, float value);
  static void SetZAngle(platform::Transform& t, float value);
  static void SetXScale(platform::Transform& t, float value);
  static void SetYScale(platform::Transform& t, float value);
  static void SetZScale(platform::Transform& t, float value);
  // Sets the local scale so that the world scale becomes scale (a parent axis of zero scale
  // cannot be undone and keeps scale's value).
  static void SetWorldScale(platform::Transform& t, platform::Vector3 scale);

 private:
  static void SetPos(platform::Transform& t, int axis, float value);
  static void SetAngle(platform::Transform& t, int axis, float value);
  static void SetScale(platform::Transform& t, int axis, float value);
};
