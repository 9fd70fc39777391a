#pragma once
#include <vector>

#include "footballers/BendingSegment.h"
#include "platform/Component.h"
#include "platform/Math.h"

// Turns a character's neck, head and upper body towards a point after the animation of each
// frame, on top of whatever the animation plays. The bend is spread over chains of bones, each
// with its own limits, and smoothed on unscaled time so that it runs on while the game pauses.
class LookController : public platform::Component {
 public:
  platform::Transform* rootNode = nullptr;  // the frame of the look and up vectors; own object when unset
  std::vector<BendingSegment> segments;     // applied in order
  platform::Vector3 headLookVector{0, 0, 1};
  platform::Vector3 headUpVector{0, 1, 0};
  float effect = 1;  // overall strength, 0 to 1

  // Bends every segment towards target for this frame (its height held to 1 to 5 m). Call it
  // after animation.
  void Look(platform::Vector3 target);
  // Captures each segment's frame of reference and rest pose; runs on creation, and again
  // after segments change in code.
  void Setup();
  bool isSetup() const { return _isSetup; }

  // The signed angle in degrees from dirA to dirB about axis.
  static float AngleAroundAxis(platform::Vector3 dirA, platform::Vector3 dirB, platform::Vector3 axis);

  // Authored: "rootNode" (a path), "headLookVector", "headUpVector", "effect" and "segments", a
  // list of { "firstTransform", "lastTransform" (bone paths or names), and the other fields of
  // BendingSegment by name }.
  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;

 private:
  void Bend(BendingSegment& s, platform::Vector3 target, float dt) const;
  static void RestorePose(const BendingSegment& s);

  bool _isSetup = false;
};
