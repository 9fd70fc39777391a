/*
 * Computes a looping step cycle from a few style numbers. Stance() gives the resting pose, At()
 * lays the swing of legs, arms and trunk for one phase over it, and Loop() samples At() at eight
 * phases into a clip that also carries the root's travel. Phases run from 0 to 1, and the left
 * side uses the right side's curves half a cycle later. Shuffle() is separate: it starts from the
 * same stance but uses none of the style fields.
 */
#include "Gait.h"

#include <cmath>

namespace bodygen {

namespace {
constexpr float kPi = 3.14159265358979f;
// A bump around a phase, wrapping round the cycle.
float Bump(float phase, float at, float width) {
  float d = std::fabs(phase - at);
  d = std::min(d, 1 - d);
  return std::exp(-(d * d) / (width * width));
}
float Wrap(float p) { return p - std::floor(p); }
}  // namespace

Pose Stance() {
  Pose p;
  p.Both("UpperArm", {4, 0, -75}).Both("LowerArm", {0, -14, 0}).Both("Hand", {0, 0, -5});
  p.Both("UpperLeg", {-3, 0, 2}).Both("LowerLeg", {5, 0, 0}).Both("Foot", {-2, 0, 0});
  p.B("Spine", {2, 0, 0}).B("Chest", {1, 0, 0}).B("Neck", {-2, 0, 0}).B("Head", {-1, 0, 0});
  return p;
}

Pose Gait::At(float phase) const {
  Pose p = Stance();
  for (int side = 0; side < 2; ++side) {
    float ph = Wrap(phase + (side == 0 ? 0.0f : 0.5f));
    // Negative is forward. With 25 ahead and 15 behind, phase 0 gives -20 - 5 = -25 and phase 0.5
    // gives 20 - 5 = 15.
    float hip = -(hipForward + hipBack) * 0.5f * std::cos(2 * kPi * ph) - (hipForward - hipBack) * 0.5f;
    // The leg swings through fastest after toe-off, so bias the swing forward early.
    hip -= (hipForward + hipBack) * 0.12f * std::sin(2 * kPi * ph);
    float knee = 4 + kneeStance * Bump(ph, 0.12f, 0.1f) + kneeSwing * Bump(ph, 0.72f, 0.14f);
    float foot = footToeOff * Bump(ph, 0.56f, 0.07f) - footStrike * Bump(ph, 0.98f, 0.06f);
    // The sign is opposite to the hip's, so each arm swings against the leg of its own side.
    float arm = armSwing * std::cos(2 * kPi * ph);
    float elbowBend = elbow + armSwing * 0.4f * (1 - std::cos(2 * kPi * ph)) * 0.5f;
    Vector3 leg(hip, 0, 2), shin(knee, 0, 0), ankle(foot, 0, 0);
    Vector3 upperArm(arm, 0, -75 + armOut), lowerArm(0, -elbowBend, 0);
    if (side == 0)
      p.R("UpperLeg", leg).R("LowerLeg", shin).R("Foot", ankle).R("UpperArm", upperArm).R("LowerArm", lowerArm);
    else
      p.L("UpperLeg", leg).L("LowerLeg", shin).L("Foot", ankle).L("UpperArm", upperArm).L("LowerArm", lowerArm);
  }
  float c = std::cos(2 * kPi * phase);
  p.B("Hips", {lean * 0.3f, -twist * c, 0});
  p.B("Spine", {lean * 0.5f + 2, twist * 0.4f * c, 0});
  p.B("Chest", {lean * 0.3f, twist * 0.8f * c, 0});
  p.B("Neck", {-lean * 0.5f, -twist * 0.6f * c, 0}).B("Head", {-lean * 0.3f, -twist * 0.4f * c, 0});
  // Twice the frequency of the sway: the body rises and falls once per step, but shifts sideways
  // once per cycle.
  float updown = running ? std::cos(4 * kPi * (phase - 0.15f)) : -std::cos(4 * kPi * phase);
  p.Hips({sway * std::sin(2 * kPi * phase), -drop + bob * updown, 0});
  return p;
}

Clip Gait::Loop(const std::string& name, const std::string& file, float speed, float cycle, float heading) const {
  Clip c;
  c.name = name;
  c.file = file;
  c.length = cycle;
  c.loop = true;
  c.rootMotion = true;
  float h = glm::radians(heading);
  Vector3 dir(std::sin(h), 0, std::cos(h));
  bool backward = std::fabs(heading) > 135;
  // The travel of one whole cycle, which the keys below do not reach: the last one, at 7/8, has
  // 7/8 of it.
  c.cycleTravel = dir * speed * cycle;
  for (int k = 0; k < 8; ++k) {
    float ph = k / 8.0f;
    // Only the steps are reversed. Wrap turns the 1 of the first key into 0, and the root below
    // goes on using ph, so it still advances along the heading.
    Pose pose = At(backward ? Wrap(1 - ph) : ph);
    if (backward) pose.Add("Spine", {-lean * 0.8f - 3, 0, 0}).Add("Neck", {lean * 0.4f + 2, 0, 0});
    pose.root = dir * speed * cycle * ph;
    c.Keyed(cycle * ph, pose);
  }
  return c;
}

Pose Gait::Shuffle(float phase, float reach, float bend) {
  Pose p = Stance();
  // 0: feet together; 0.25 the right foot reaches out; 0.5 both apart; 0.75 the left closes in.
  float out = reach * Bump(phase, 0.3f, 0.18f), in = reach * 0.8f * Bump(phase, 0.75f, 0.16f);
  float apart = reach * 0.6f * Bump(phase, 0.5f, 0.2f);
  p.R("UpperLeg", {-6, 0, 2 + out + apart}).R("LowerLeg", {bend + 18 * Bump(phase, 0.22f, 0.12f), 0, 0});
  p.L("UpperLeg", {-6, 0, 2 + apart - in}).L("LowerLeg", {bend + 18 * Bump(phase, 0.7f, 0.12f), 0, 0});
  p.R("Foot", {-4, 0, -out * 0.5f}).L("Foot", {-4, 0, in * 0.5f});
  p.Both("UpperArm", {-8, 0, -62}).Both("LowerArm", {0, -35, 0});
  p.B("Spine", {6, 0, -2 * std::sin(2 * kPi * phase)});
  p.Hips({0, -0.03f - bend * 0.001f + 0.012f * std::cos(4 * kPi * phase), 0});
  return p;
}

}  // namespace bodygen
