#pragma once
#include <string>

#include "Clip.h"

namespace bodygen {

// Key poses of a looping step cycle: eight keys a cycle, the right foot landing at 0 and the
// left at half the cycle, with the trunk's bob, sway and twist and the arms swinging against
// the legs. The numbers of one style (degrees, metres) give walks to sprints.
struct Gait {
  float hipForward = 25, hipBack = 15;  // thigh swing ahead of and behind the hip
  float kneeStance = 12, kneeSwing = 50;
  float footToeOff = 18, footStrike = 8;
  float armSwing = 18, elbow = 20, armOut = 0;
  float lean = 3, twist = 5;
  float bob = 0.02f, drop = 0, sway = 0.02f;
  bool running = false;  // lowest at mid-stance, not at the double support

  // The step's pose at a phase of the cycle (0..1).
  Pose At(float phase) const;
  // A looping clip moving at speed m/s along a heading (degrees from the facing, positive to
  // his right) in cycle seconds; a backward heading plays the steps in reverse.
  Clip Loop(const std::string& name, const std::string& file, float speed, float cycle, float heading = 0) const;
  // The stepping of a sideways shuffle to his right.
  static Pose Shuffle(float phase, float reach, float bend);
};

// A stance to build poses on: arms hanging, knees soft.
Pose Stance();

}  // namespace bodygen
