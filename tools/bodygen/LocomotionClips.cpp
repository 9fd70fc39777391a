/*
 * Makes the walking and running loops, sidesteps, turns and idles and appends them to the caller's
 * clip list. The faster gaits start from a slower one and override some of its numbers, so a
 * change to Jog also reaches Run and Sprint where they set no value of their own. Sidesteps and
 * turns write their travel or heading into each pose as root motion, while the idles stay on the
 * spot. The file name passed along sorts the clips into locomotion, ball and keeper sets.
 */
#include <cmath>
#include <tuple>

#include "ClipBook.h"
#include "Gait.h"

namespace bodygen {

namespace {
constexpr float kPi = 3.14159265358979f;

Gait Walk() { return {}; }
Gait Jog() {
  Gait g;
  g.hipForward = 32, g.hipBack = 18, g.kneeStance = 22, g.kneeSwing = 80, g.footToeOff = 24, g.footStrike = 4;
  g.armSwing = 30, g.elbow = 70, g.lean = 6, g.twist = 6, g.bob = 0.025f, g.drop = 0.02f, g.sway = 0.01f;
  g.running = true;
  return g;
}
Gait Run() {
  Gait g = Jog();
  g.hipForward = 40, g.hipBack = 22, g.kneeSwing = 100, g.armSwing = 40, g.elbow = 80, g.lean = 9, g.drop = 0.03f;
  return g;
}
Gait Sprint() {
  Gait g = Run();
  g.hipForward = 52, g.hipBack = 26, g.kneeStance = 26, g.kneeSwing = 118, g.footToeOff = 30, g.armSwing = 52;
  g.elbow = 88, g.lean = 15, g.twist = 7, g.bob = 0.035f, g.drop = 0.045f;
  return g;
}
// The gait is a copy, so the caller's stays as it was. Most changes are relative and suit any
// speed: Sprint's hipForward of 52 becomes 41.6.
Gait Dribble(Gait g) {
  g.hipForward *= 0.8f, g.hipBack *= 0.75f, g.armSwing *= 0.8f, g.armOut = 10, g.lean += 5, g.drop += 0.02f;
  return g;
}
Gait Holding(Gait g) {
  g.armSwing = 0;
  return g;
}
Pose HoldArms(Pose p) {
  return p.Both("UpperArm", {-40, 0, -62}).Both("LowerArm", {0, -78, 0}).Both("Hand", {0, 0, 10});
}

// A shuffle at speed m/s towards his right, or mirrored towards his left.
Clip Sideways(const std::string& name, const std::string& file, float speed, float cycle, float reach, bool right) {
  Clip c;
  c.name = name, c.file = file, c.length = cycle, c.loop = true, c.rootMotion = true;
  c.cycleTravel = Vector3(speed * cycle, 0, 0);
  // The last key lies at 7/8 of the cycle. The loop leads back to the first key, and cycleTravel
  // holds the distance of a whole round, 1.3 * 0.9 = 1.17 for the walk.
  for (int k = 0; k < 8; ++k) {
    float ph = k / 8.0f;
    Pose p = Gait::Shuffle(ph, reach, reach * 0.6f);
    p.root = Vector3(speed * cycle * ph, 0, 0);
    c.Keyed(cycle * ph, p);
  }
  // The motion is built towards the right in both cases, and mirroring under the same name gives
  // the left one.
  return right ? c : c.Mirrored(name);
}

// A turn on the move: the heading swings by degrees over the length while he steps round,
// leaning into the turn.
Clip Turn(const std::string& name, const std::string& file, const Gait& g, float degrees, float speed, float length) {
  Clip c;
  c.name = name, c.file = file, c.length = length, c.rootMotion = true;
  const int keys = 6;
  Vector3 at(0);
  float last = 0;
  // This clip does not loop, so the keys include the end, where the full turn is reached.
  for (int k = 0; k <= keys; ++k) {
    float t = static_cast<float>(k) / keys;
    float eased = t * t * (3 - 2 * t);
    float yaw = degrees * eased;
    // Each step goes along the mean of the last and the present heading, which follows the curve
    // more closely than either would. The first key adds no step and stays at the origin.
    float h = glm::radians((yaw + last) * 0.5f);
    if (k > 0) at += Vector3(std::sin(h), 0, std::cos(h)) * speed * length / static_cast<float>(keys);
    last = yaw;
    // The value grows by 1 every 0.7 seconds for any gait, so a turn of 0.6 seconds covers about
    // 0.86.
    Pose p = g.At(t * length / 0.7f);
    // Positive degrees turn right. The lean and the head's look into the turn follow a half sine
    // wave, so they are zero at both ends and peak at 10 and 12 degrees midway.
    float inside = degrees > 0 ? -1.0f : 1.0f;
    p.Add("Spine", {0, 0, inside * 10 * std::sin(kPi * t)}).Add("Head", {0, -inside * 12 * std::sin(kPi * t), 0});
    p.At(at, yaw);
    c.Keyed(length * t, p);
  }
  return c;
}

// Stepping round on the spot.
Clip TurnInPlace(const std::string& name, const std::string& file, float degrees, float length) {
  Clip c;
  c.name = name, c.file = file, c.length = length, c.rootMotion = true;
  for (int k = 0; k <= 4; ++k) {
    float t = k / 4.0f;
    Pose p = Stance();
    // The five keys give 0, 1, 0, -1, 0, so the right leg lifts at a quarter of the time and the
    // left at three quarters. Another number of keys could miss these peaks.
    float step = std::sin(kPi * t * 2);
    p.R("UpperLeg", {-12 * std::max(0.0f, step), 0, 4}).R("LowerLeg", {25 * std::max(0.0f, step), 0, 0});
    p.L("UpperLeg", {-12 * std::max(0.0f, -step), 0, 4}).L("LowerLeg", {25 * std::max(0.0f, -step), 0, 0});
    // The head runs ahead of the body by up to 15 percent of the turn, 13.5 degrees for 90, and is
    // straight again at the end.
    p.B("Head", {0, degrees * 0.15f * std::sin(kPi * t), 0});
    p.At(Vector3(0), degrees * t * t * (3 - 2 * t));
    c.Keyed(length * t, p);
  }
  return c;
}

Clip Idle(const std::string& name, const std::string& file, const Pose& base, float length, float breathe) {
  Clip c;
  c.name = name, c.file = file, c.length = length, c.loop = true;
  for (int k = 0; k < 4; ++k) {
    float ph = k / 4.0f, s = std::sin(2 * kPi * ph);
    Pose p = base;
    // The breath is added to the base pose, so the same code serves standing, guarding and holding
    // the ball.
    p.Add("Chest", {-breathe * s, 0, 0}).Add("UpperChest", {-breathe * 0.5f * s, 0, 0});
    p.Add("RightUpperArm", {0, 0, breathe * 0.6f * s}).Add("LeftUpperArm", {0, 0, -breathe * 0.6f * s});
    // The offset of 1 radian keeps the head's turning out of step with the breathing.
    p.Add("Head", {0, 6 * std::sin(2 * kPi * ph + 1), 0});
    p.hips += Vector3(0.012f * std::sin(2 * kPi * ph * 0.5f + 0.3f), 0.003f * s, 0);
    c.Keyed(length * ph, p);
  }
  return c;
}

Pose Guard() {
  Pose p = Stance();
  p.Both("UpperLeg", {-28, 0, 9}).Both("LowerLeg", {45, 0, 0}).Both("Foot", {-14, 0, 0});
  p.Both("UpperArm", {-12, 0, -55}).Both("LowerArm", {0, -40, 0});
  // Neck and head bend back by 20 degrees against the trunk's 22 forward, so the gaze stays nearly
  // level.
  p.B("Spine", {16, 0, 0}).B("Chest", {6, 0, 0}).B("Neck", {-12, 0, 0}).B("Head", {-8, 0, 0});
  p.Hips({0, -0.08f, 0});
  return p;
}
}  // namespace

void LocomotionClips::Add(std::vector<Clip>& clips) {
  const std::string f = "clips_locomotion";
  clips.push_back(Idle("Idle", f, Stance(), 3.2f, 1.6f));
  clips.push_back(Idle("Idle_Guard", f, Guard(), 2.0f, 1.2f));
  struct Speed {
    const char* name;
    Gait gait;
    float speed, cycle;
  };
  const Speed forward[] = {{"Walk", Walk(), 1.5f, 1.1f},
                           {"Jog", Jog(), 3.5f, 0.76f},
                           {"Run", Run(), 5.6f, 0.68f},
                           {"Sprint", Sprint(), 8.0f, 0.6f}};
  for (const auto& s : forward) {
    clips.push_back(s.gait.Loop(std::string("Loco_") + s.name, f, s.speed, s.cycle));
    // The cycle stays the same at 0.92 of the speed, so each dribbling stride is shorter; Sprint's
    // 8.0 becomes 7.36.
    Clip fast = Dribble(s.gait).Loop(std::string("Dribble_") + s.name, "clips_ball", s.speed * 0.92f, s.cycle);
    clips.push_back(fast);
  }
  clips.push_back(Walk().Loop("Loco_WalkBack", f, 1.4f, 1.05f, 180));
  clips.push_back(Jog().Loop("Loco_JogBack", f, 2.8f, 0.72f, 180));
  clips.push_back(Sideways("Loco_WalkRight", f, 1.3f, 0.9f, 12, true));
  clips.push_back(Sideways("Loco_WalkLeft", f, 1.3f, 0.9f, 12, false));
  clips.push_back(Sideways("Loco_JogRight", f, 2.8f, 0.6f, 18, true));
  clips.push_back(Sideways("Loco_JogLeft", f, 2.8f, 0.6f, 18, false));
  clips.push_back(Turn("Loco_TurnLeft", f, Run(), -90, 4.5f, 0.6f));
  clips.push_back(Turn("Loco_TurnRight", f, Run(), 90, 4.5f, 0.6f));
  clips.push_back(Turn("Loco_TurnLeft180", f, Jog(), -180, 2.5f, 0.9f));
  clips.push_back(Turn("Loco_TurnRight180", f, Jog(), 180, 2.5f, 0.9f));
  clips.push_back(TurnInPlace("Idle_TurnLeft", f, -90, 0.8f));
  clips.push_back(TurnInPlace("Idle_TurnRight", f, 90, 0.8f));
  clips.push_back(Turn("Dribble_TurnLeft", "clips_ball", Dribble(Jog()), -90, 3.0f, 0.7f));
  clips.push_back(Turn("Dribble_TurnRight", "clips_ball", Dribble(Jog()), 90, 3.0f, 0.7f));
  clips.push_back(Idle("Dribble_Idle", "clips_ball", Guard(), 2.0f, 1.0f));
  Pose hold = HoldArms(Stance());
  clips.push_back(Idle("Hold_Idle", "clips_keeper", hold, 3.0f, 1.2f));
  for (auto [name, gait, speed, cycle] :
       {std::tuple{"Hold_Walk", Walk(), 1.5f, 1.1f}, std::tuple{"Hold_Jog", Jog(), 3.2f, 0.76f}}) {
    Clip c = Holding(gait).Loop(name, "clips_keeper", speed, cycle);
    // The arms are set after the loop is made, because each of its poses brings arm angles from
    // the gait. The reference is needed to change the keys in place.
    for (auto& k : c.keys) k.pose = HoldArms(k.pose);
    clips.push_back(c);
  }
}

}  // namespace bodygen
