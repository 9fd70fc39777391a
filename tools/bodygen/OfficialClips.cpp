/*
 * Makes the clips of the referee, the assistants and the menu model and appends them to the
 * caller's list. Nearly all start from Stance and change a few joints, in degrees. Left-hand
 * versions are mirrored from finished right-hand clips, so any change to the right one has to come
 * before the mirroring. The name table in the manifest refers to these clips by the same strings.
 */
#include "ClipBook.h"
#include "ClipMaker.h"

namespace bodygen {

namespace {
const std::string kFile = "clips_officials";

// Pace runs from 0 for a walk to 1 for a run and scales the swing in a straight line: 0.5 gives a
// hipForward of 29 and a kneeSwing of 67.5. The jog is already above the 0.3 where running begins.
Gait RefereeGait(float pace) {
  Gait g;
  g.hipForward = 22 + 14 * pace, g.hipBack = 14 + 6 * pace, g.kneeSwing = 45 + 45 * pace, g.kneeStance = 10 + 10 * pace;
  g.armSwing = 16 + 20 * pace, g.elbow = 20 + 55 * pace, g.lean = 2 + 5 * pace, g.running = pace > 0.3f;
  g.bob = 0.02f, g.drop = 0.02f * pace;
  return g;
}

// The right arm with the flag: held down and a little away from the leg.
Pose FlagDown(Pose p) { return p.R("UpperArm", {-8, 0, -68}).R("LowerArm", {0, -8, 0}).R("Hand", {0, 0, -10}); }

// A signal of the right arm held for a while: arm angles, then the clip back to the stance.
Clip Signal(const std::string& name, Vector3 arm, Vector3 elbow, float hold, Vector3 other = {4, 0, -75},
            Vector3 head = {0, 0, 0}) {
  // The other arm is also given in right-side angles, because L mirrors them.
  Pose up = Stance();
  up.R("UpperArm", arm).R("LowerArm", elbow).L("UpperArm", other).B("Head", head);
  Pose held = up;
  // A slightly different pose halfway keeps the held arm from looking frozen.
  held.Add("RightUpperArm", {0, 0, 2}).Add("Chest", {-1, 0, 0});
  // The arm takes 0.3 s to rise and 0.3 s is left for the return. With a hold of 1.0 the keys fall
  // at 0, 0.3, 0.8 and 1.3 in a clip of 1.6 s.
  Clip c = ClipMaker::Make(name, kFile, hold + 0.6f,
                           {{0, Stance()}, {0.3f, up}, {0.3f + hold * 0.5f, held}, {0.3f + hold, up}});
  return ClipMaker::Settle(c, hold + 0.6f);
}
}  // namespace

void OfficialClips::Add(std::vector<Clip>& clips) {
  clips.push_back(ClipMaker::Hold("Ref_Idle", kFile, Stance(), 3.0f));
  clips.push_back(ClipMaker::Hold("Ref_IdleFlag", kFile, FlagDown(Stance()), 3.0f));
  clips.push_back(ClipMaker::Hold("Ref_FlagHold", kFile, FlagDown(Stance()), 2.0f));
  clips.push_back(RefereeGait(0).Loop("Ref_Walk", kFile, 1.5f, 1.1f));
  clips.push_back(RefereeGait(0.5f).Loop("Ref_Jog", kFile, 3.6f, 0.76f));
  clips.push_back(RefereeGait(1).Loop("Ref_Run", kFile, 5.5f, 0.7f));
  clips.push_back(RefereeGait(0).Loop("Ref_WalkBack", kFile, 1.3f, 1.05f, 180));
  clips.push_back(RefereeGait(0.5f).Loop("Ref_JogBack", kFile, 2.6f, 0.74f, 180));
  Clip side;
  side.name = "Ref_SideRight", side.file = kFile, side.length = 0.62f, side.loop = true, side.rootMotion = true;
  side.cycleTravel = Vector3(2.8f * 0.62f, 0, 0);
  // Keys cover 0 to 7/8 of the cycle, and cycleTravel holds the distance of the whole one, 1.736
  // m. Time and root advance by the same fraction, 0.0775 s and 0.217 m a key, which keeps the
  // speed at 2.8 m/s.
  for (int k = 0; k < 8; ++k) {
    Pose p = Gait::Shuffle(k / 8.0f, 16, 10);
    p.Both("UpperArm", {-4, 0, -70}).Both("LowerArm", {0, -30, 0}).B("Spine", {3, 0, 0});
    side.Keyed(0.62f * k / 8.0f, p.At({2.8f * 0.62f * k / 8.0f, 0, 0}));
  }
  clips.push_back(side);
  clips.push_back(side.Mirrored("Ref_SideLeft"));
  // The whistle to the mouth; a foul's whistle also points to the spot with the other arm.
  Vector3 toMouth(-60, 0, -25), mouthElbow(0, -150, 0);
  clips.push_back(Signal("Ref_Whistle1", toMouth, mouthElbow, 1.0f));
  clips.push_back(Signal("Ref_Whistle2", toMouth, mouthElbow, 1.0f, {0, -70, 10}));
  clips.push_back(Signal("Ref_Card", {0, -20, 80}, {0, -5, 0}, 1.6f, {4, 0, -75}, {-10, 0, 0}).On("card", 0.5f));
  // The assistant's flag: right-hand signals, and side signals of either hand.
  clips.push_back(Signal("Flag_Middle1", {-80, 0, -10}, {0, -90, 0}, 1.6f));  // across the chest: penalty
  clips.push_back(Signal("Flag_Middle2", {0, -85, 0}, {0, -5, 0}, 1.6f));     // straight ahead: goal kick
  clips.push_back(Signal("Flag_Middle3", {0, -10, 85}, {0, -5, 0}, 2.6f));    // straight up: offside
  struct SideSignal {
    const char* name;
    Vector3 arm;
  };
  for (auto s : {SideSignal{"Flag_Side1", {0, 30, -40}}, SideSignal{"Flag_Side2", {0, 10, 40}},
                 SideSignal{"Flag_Side3", {0, -20, 60}}}) {
    Clip right = Signal(std::string(s.name) + "_R", s.arm, {0, -5, 0}, 1.6f);
    // Makes the third signal a wave: inner keys swing the arm by 12 degrees, odd ones one way and
    // even ones the other. The first and last keys are left alone so the clip still begins and
    // ends as Signal made it.
    if (std::string(s.name) == "Flag_Side3")
      for (size_t i = 1; i + 1 < right.keys.size(); ++i)
        right.keys[i].pose.Add("RightUpperArm", {i % 2 ? 12.0f : -12.0f, 0, 0});
    clips.push_back(right);
    clips.push_back(right.Mirrored(std::string(s.name) + "_L"));
  }
  // The menu model's poses before a match.
  Pose home = Stance();
  home.Both("UpperArm", {0, 0, -45}).Both("LowerArm", {0, -95, 0}).Both("Hand", {0, 0, -30});
  home.R("UpperLeg", {-30, 0, 8}).R("LowerLeg", {35, 0, 0}).R("Foot", {10, 0, 0}).Ball({0.12f, 0.11f, 0.33f});
  Clip readyHome = ClipMaker::Hold("ReadyHome", "clips_model", home, 3.0f);
  // Placing the marker with Ball does not set this flag, which the manifest reports as movesBall.
  readyHome.animatesBall = true;
  clips.push_back(readyHome);
  Pose away = Stance();
  // Ball positions are not mirrored by L or R: the negative x here puts the ball on his left.
  away.Both("UpperArm", {-45, 0, -65})
      .Both("LowerArm", {0, -115, 0})
      .L("UpperLeg", {-3, 0, 8})
      .Ball({-0.2f, 0.11f, 0.4f});
  Clip readyAway = ClipMaker::Hold("ReadyAway", "clips_model", away, 3.0f);
  readyAway.animatesBall = true;
  clips.push_back(readyAway);
  Clip idle = ClipMaker::Hold("Model_Idle", "clips_model", Stance().Ball({0.25f, 0.11f, 0.3f}), 3.5f);
  idle.animatesBall = true;
  clips.push_back(idle);
}

}  // namespace bodygen
