/*
 * Builds the body clips that do not move the ball: stumbles, falls, tackles, moods, wall and
 * waiting postures, warm-ups and jumps. Small helpers start from Stance and bend named bones by
 * angles in degrees, giving key poses. Each clip function places such poses at times in seconds,
 * mostly through ClipMaker, and names the clip from its kind and id. ActionClips::Add calls them
 * with the ids they know and appends the results to the caller's list.
 */
#include <cmath>

#include "ClipBook.h"
#include "ClipMaker.h"

namespace bodygen {

namespace {
// A string built at start-up, so ActionClips::Add must not be called from a static initialiser in
// another source file.
const std::string kFile = "clips_actions";
constexpr float kPi = 3.14159265358979f;

// faceDown chooses the sign of the pitch, 85 or -85 degrees, and moves the hips 0.5 along z to the
// matching side, since the body tips over in the opposite direction. The arm, leg and neck angles
// are the same for both.
Pose Lying(float roll, bool faceDown) {
  Pose p = Stance();
  p.B("Hips", {faceDown ? 85.0f : -85.0f, 0, roll}).Hips({0, faceDown ? -0.8f : -0.84f, faceDown ? 0.5f : -0.5f});
  p.Both("UpperArm", {0, -60, 20})
      .Both("LowerArm", {0, -30, 0})
      .Both("UpperLeg", {-5, 0, 6})
      .Both("LowerLeg", {15, 0, 0});
  p.B("Neck", {-25, 0, 0}).B("Head", {-20, 0, 0});
  return p;
}
// One shin is folded back by 100 degrees under a nearly upright thigh, while the other thigh is
// raised by 80. The hips drop 0.45 to match, so these values have to change together.
Pose Kneeling() {
  Pose p = Stance();
  p.R("UpperLeg", {-10, 0, 4}).R("LowerLeg", {100, 0, 0}).L("UpperLeg", {-80, 0, 4}).L("LowerLeg", {85, 0, 0});
  p.R("Foot", {40, 0, 0}).Hips({0, -0.45f, -0.05f}).B("Spine", {15, 0, 0});
  return p;
}
// Depth scales the bend; 0 leaves the legs almost as in Stance. Thigh, shin and foot pitch add up
// to 5 * depth degrees, so the soles stay nearly level. Crouch(0.5) gives -30, 55 and -22.5, with
// the hips 0.225 lower.
Pose Crouch(float depth) {
  Pose p = Stance();
  p.Both("UpperLeg", {-60 * depth, 0, 8}).Both("LowerLeg", {110 * depth, 0, 0}).Both("Foot", {-45 * depth, 0, 0});
  p.B("Spine", {30 * depth, 0, 0}).Hips({0, -0.45f * depth, -0.1f * depth});
  return p;
}

Clip Stumble() {
  Pose trip = Stance(), lurch = Stance(), catchStep = Stance();
  trip.R("UpperLeg", {20, 0, 4}).R("LowerLeg", {70, 0, 0}).B("Spine", {25, 0, 0}).Both("UpperArm", {-50, 0, -20});
  lurch.L("UpperLeg", {-50, 0, 4}).L("LowerLeg", {30, 0, 0}).B("Spine", {40, 0, 8}).Both("UpperArm", {-70, 0, 10});
  lurch.Hips({0, -0.12f, 0.05f});
  catchStep.R("UpperLeg", {-45, 0, 4})
      .R("LowerLeg", {40, 0, 0})
      .B("Spine", {22, 0, -4})
      .Both("UpperArm", {-30, 0, -30});
  // The lurch at 0.38 s is the deepest point, with the hips 0.12 down; the step at 0.62 s catches
  // it. The time handed to Settle, 1.0, lies after the last key and within the length of 1.1.
  Clip c = ClipMaker::Make("Stumble", kFile, 1.1f, {{0, Stance()}, {0.15f, trip}, {0.38f, lurch}, {0.62f, catchStep}});
  return ClipMaker::Settle(c, 1.0f);
}

Clip Fall() {
  Pose buckle = Stance(), dive = Stance(), ground = Lying(0, true), push = Kneeling(), up = Crouch(0.5f);
  buckle.Both("LowerLeg", {40, 0, 0}).B("Spine", {30, 0, 0}).Both("UpperArm", {-60, 0, -10}).Hips({0, -0.1f, 0});
  dive.B("Hips", {45, 0, 0}).Hips({0, -0.35f, 0.3f}).Both("UpperArm", {-90, 0, 0}).Both("UpperLeg", {20, 0, 4});
  ground.Both("UpperArm", {-80, 0, -20}).Both("LowerArm", {0, -70, 0});
  push.Both("UpperArm", {-60, 0, -60});
  // The same ground pose is keyed at 0.6 and 1.15 s, which keeps him lying still for 0.55 s before
  // he pushes himself up.
  Clip c = ClipMaker::Make(
      "Fall", kFile, 2.4f,
      {{0, Stance()}, {0.15f, buckle}, {0.4f, dive}, {0.6f, ground}, {1.15f, ground}, {1.55f, push}, {1.85f, up}});
  return ClipMaker::Settle(c, 2.3f);
}

Clip Slide() {
  Pose drop = Stance(), slide = Stance(), sit = Stance(), rise = Crouch(0.6f);
  drop.L("UpperLeg", {-30, 0, 4})
      .L("LowerLeg", {80, 0, 0})
      .R("UpperLeg", {-60, 0, 4})
      .B("Spine", {-10, 0, 0})
      .Hips({0, -0.3f, 0});
  slide.B("Hips", {-70, 0, -10}).Hips({0, -0.8f, 0.1f}).R("UpperLeg", {-10, 0, 0}).R("LowerLeg", {0, 0, 0});
  slide.L("UpperLeg", {-20, 0, 10}).L("LowerLeg", {90, 0, 0}).B("Spine", {55, 0, 0}).L("UpperArm", {40, 0, -40});
  slide.R("UpperArm", {-30, 0, -20});
  // Copied only after slide is complete, so sitting up changes just the spine and the hips. A
  // change to slide made below this line would not reach sit.
  sit = slide;
  sit.B("Spine", {70, 0, 0}).Hips({0, -0.78f, 0.05f});
  // The slide pose is keyed twice, at 0.28 and 0.6 s, to hold the stretched leg out between them.
  Clip c = ClipMaker::Make("Slide", kFile, 1.6f,
                           {{0, Stance()}, {0.12f, drop}, {0.28f, slide}, {0.6f, slide}, {0.85f, sit}, {1.2f, rise}});
  return ClipMaker::Settle(c, 1.55f);
}

Clip Steal(int id) {
  Pose reach = Stance(), poke = Stance();
  reach.L("UpperLeg", {-35, 0, 4}).L("LowerLeg", {45, 0, 0}).B("Spine", {20, 0, 0}).Hips({0, -0.12f, 0});
  // The poke grows out of the reach and keeps its bent supporting leg. Id 1 pokes straight ahead;
  // any other id turns the hips by 30 degrees and sinks to 0.25 instead of 0.12.
  poke = reach;
  if (id == 1)
    poke.R("UpperLeg", {-55, 0, -12}).R("LowerLeg", {10, 0, 0}).R("Foot", {-10, 0, 0});
  else
    poke.R("UpperLeg", {-40, 0, 20}).R("LowerLeg", {25, 0, 0}).B("Hips", {0, 30, 0}).Hips({0, -0.25f, 0});
  poke.Both("UpperArm", {-20, 0, -40});
  Clip c = ClipMaker::Make("Steal_" + std::to_string(id), kFile, 1.0f,
                           {{0, Stance()}, {0.15f, reach}, {0.3f, poke}, {0.5f, poke}});
  return ClipMaker::Settle(c, 0.95f);
}

Clip Sadness(int id) {
  Pose p = Stance();
  // Cases 2 and the default replace the whole pose, so anything set on p before the switch would
  // be lost for them. The default serves id 4.
  switch (id) {
    case 1:
      p.Both("UpperArm", {-20, 0, 70}).Both("LowerArm", {0, -135, 0}).B("Neck", {20, 0, 0}).B("Head", {15, 0, 0});
      break;
    case 2:
      p = Crouch(0.8f);
      p.Both("UpperArm", {-50, 0, -50}).Both("LowerArm", {0, -20, 0}).B("Head", {25, 0, 0});
      break;
    case 3:
      p.Both("UpperArm", {10, 0, -50}).Both("LowerArm", {0, -110, 0}).B("Head", {30, 0, 0}).B("Neck", {15, 0, 0});
      break;
    default:
      p = Kneeling();
      p.Both("UpperArm", {-10, 0, 60}).Both("LowerArm", {0, -140, 0}).B("Spine", {35, 0, 0});
      break;
  }
  // Added on top of the chosen pose, so one droop fits the four moods. In case 1 the head pitch
  // goes from 15 to 21 degrees.
  Pose droop = p;
  droop.Add("Spine", {5, 0, 0}).Add("Head", {6, 8, 0});
  Clip c = ClipMaker::Make("Sadness_" + std::to_string(id), kFile, 3.5f,
                           {{0, Stance()}, {0.6f, p}, {1.8f, droop}, {2.8f, p}});
  return ClipMaker::Settle(c, 3.5f);
}

// The ids differ mainly in where the arms are held; an id outside 0 to 2 would keep the arms of
// Stance.
Pose Wall(int id) {
  Pose p = Stance();
  p.Both("UpperLeg", {-4, 0, 1}).Both("LowerLeg", {8, 0, 0});
  if (id == 0) p.Both("UpperArm", {-35, 0, -72}).Both("LowerArm", {0, -40, 0}).Both("Hand", {0, -20, 0});
  if (id == 1) p.Both("UpperArm", {-60, 0, -60}).Both("LowerArm", {0, -110, 0});
  if (id == 2) p.Both("UpperArm", {30, 0, -70}).Both("LowerArm", {0, -60, 0}).B("Head", {-6, 0, 0});
  return p;
}

Clip Posture(int id) {
  Pose p = Stance();
  if (id == 0) p.Both("UpperArm", {0, 0, -45}).Both("LowerArm", {0, -95, 0}).Both("Hand", {0, 0, -30});
  if (id == 1) p.Both("UpperArm", {-45, 0, -65}).Both("LowerArm", {0, -115, 0}).R("UpperLeg", {-3, 0, 8});
  if (id == 2) {
    // The crouch replaces the pose, and the spine of 40 then replaces its 10.5. The neck is bent
    // back by 30 so that he still looks ahead.
    p = Crouch(0.35f);
    p.Both("UpperArm", {-55, 0, -70}).Both("LowerArm", {0, -10, 0}).B("Spine", {40, 0, 0}).B("Neck", {-30, 0, 0});
  }
  return ClipMaker::Hold("Posture_" + std::to_string(id), kFile, p, 3.0f);
}

// These clips loop, and none has a key at its full length: the way from the last key back to the
// first closes the cycle.
Clip Warm(int id) {
  Clip c;
  c.name = "Warm_" + std::to_string(id), c.file = kFile, c.loop = true;
  if (id == 1) {  // jumping jacks
    c.length = 1.0f;
    Pose in = Stance(), out = Stance();
    out.Both("UpperArm", {0, 0, 80}).Both("UpperLeg", {0, 0, 14}).Hips({0, 0.05f, 0});
    c.Keyed(0, in).Keyed(0.5f, out);
  } else if (id == 2) {  // knee lifts on the spot
    c.length = 0.8f;
    Gait g;
    g.hipForward = 70, g.hipBack = -10, g.kneeSwing = 100, g.kneeStance = 10, g.armSwing = 25, g.elbow = 80;
    g.running = true, g.bob = 0.03f;
    // Eight keys 0.1 s apart, at phases 0 to 0.875. A ninth at 0.8 s would be phase 1, the first
    // pose again.
    for (int k = 0; k < 8; ++k) c.Keyed(0.1f * k, g.At(k / 8.0f));
  } else {  // leg swings
    c.length = 1.6f;
    Pose front = Stance(), back = Stance();
    front.R("UpperLeg", {-70, 0, 2}).R("LowerLeg", {10, 0, 0}).L("UpperArm", {0, 0, -20}).B("Spine", {-5, 0, 0});
    back.R("UpperLeg", {30, 0, 2}).R("LowerLeg", {30, 0, 0}).L("UpperArm", {0, 0, -20}).B("Spine", {8, 0, 0});
    c.Keyed(0, front).Keyed(0.8f, back);
  }
  return c;
}

Clip Jump(int id) {
  Pose load = Crouch(0.35f), air = Stance(), land = Crouch(0.25f);
  air.Both("UpperLeg", {-10, 0, 3}).Both("LowerLeg", {30, 0, 0}).Both("Foot", {30, 0, 0}).Hips({0, 0.38f, 0});
  if (id == 1)
    air.Both("UpperArm", {-35, 0, -72}).Both("LowerArm", {0, -40, 0});
  else
    air.B("Hips", {0, 150, 0}).Both("UpperArm", {-20, 0, -60}).Both("LowerArm", {0, -100, 0});
  // Copied after the arms and the turn are set, so both poses in the air share them and only the
  // height differs, 0.38 against 0.42.
  Pose top = air;
  top.Hips({0, 0.42f, 0});
  if (id == 2) land.B("Hips", {0, 170, 0}), load.B("Hips", {0, 30, 0});
  Pose end = Stance();
  if (id == 2) end.B("Hips", {0, 170, 0});
  // The last key is Stance at the full length of 1.3 s, and the clip does not go through Settle.
  Clip c = ClipMaker::Make(
      "Jump_" + std::to_string(id), kFile, 1.3f,
      {{0, Stance()}, {0.2f, load}, {0.38f, air}, {0.55f, top}, {0.75f, land}, {1.0f, end}, {1.3f, Stance()}});
  (void)kPi;
  return c;
}
}  // namespace

// The id ranges have to fit the branches above, because the functions do not reject an unknown id.
// Twenty clips are appended and those already in the list stay.
void ActionClips::Add(std::vector<Clip>& clips) {
  clips.push_back(Stumble());
  clips.push_back(Fall());
  clips.push_back(Slide());
  for (int id = 1; id <= 2; ++id) clips.push_back(Steal(id));
  for (int id = 1; id <= 4; ++id) clips.push_back(Sadness(id));
  for (int id = 0; id <= 2; ++id)
    clips.push_back(ClipMaker::Hold("WallPos_" + std::to_string(id), kFile, Wall(id), 2.5f));
  for (int id = 0; id <= 2; ++id) clips.push_back(Posture(id));
  for (int id = 1; id <= 3; ++id) clips.push_back(Warm(id));
  for (int id = 1; id <= 2; ++id) clips.push_back(Jump(id));
}

}  // namespace bodygen
