#include <array>
#include <cmath>

#include "ClipBook.h"
#include "ClipMaker.h"

namespace bodygen {

namespace {
const std::string kFile = "clips_keeper";
// Seconds from a save's start until his hands reach the ball's line: a dive, a save near his
// body; and from then until he lands.
constexpr float kDiveReachTime = 0.2f;
constexpr float kNearReachTime = 0.14f;
constexpr float kLandingTime = 0.22f;

// Hands towards a height level (0 feet, 1 knees, 2 chest, 3 head, 4 above), as seen from the
// body: the arms' angles for both arms.
Vector3 ArmsAt(int level) {
  const Vector3 arms[] = {{-50, 0, -55}, {-70, 0, -40}, {0, -80, 0}, {0, -75, 40}, {0, -25, 82}};
  return arms[std::clamp(level, 0, 4)];
}

Pose Ready() {
  Pose p = Stance();
  p.Both("UpperLeg", {-25, 0, 12}).Both("LowerLeg", {45, 0, 0}).Both("Foot", {-18, 0, 0});
  p.Both("UpperArm", {-25, 0, -45}).Both("LowerArm", {0, -55, 0}).B("Spine", {18, 0, 0}).B("Neck", {-14, 0, 0});
  return p.Hips({0, -0.09f, -0.02f});
}

Pose Reach(int level, float lean) {
  Pose p = Ready();
  p.Both("UpperArm", ArmsAt(level)).Both("LowerArm", {0, -15, 0});
  if (level == 0)
    p.Both("UpperLeg", {-55, 0, 10}).Both("LowerLeg", {95, 0, 0}).B("Spine", {45, 0, 0}).Hips({0, -0.35f, -0.05f});
  if (level == 1)
    p.Both("UpperLeg", {-40, 0, 10}).Both("LowerLeg", {60, 0, 0}).B("Spine", {30, 0, 0}).Hips({0, -0.18f, 0});
  if (level >= 3)
    p.Both("UpperLeg", {-5, 0, 4})
        .Both("LowerLeg", {10, 0, 0})
        .B("Spine", {-4, 0, 0})
        .Hips({0, level == 4 ? 0.25f : 0.05f, 0});
  p.B("Spine", {p.Get(Skeleton::Footballer().Find("Spine")).x, 0, lean});
  return p;
}

// The ball gathered into the chest.
Pose Gathered() {
  Pose p = Ready();
  p.Both("UpperArm", {-35, 0, -62}).Both("LowerArm", {0, -95, 0}).B("Spine", {25, 0, 0});
  return p;
}

// A save towards his left; the right-hand saves are its mirror. lean leans the trunk to the left
// (positive), roll lays the body down sideways for dives, distance is the root's sideways move.
struct Save {
  const char* name;
  int level;
  float distance, roll, length;
  bool caught;
};

Clip SaveClip(const Save& s) {
  Clip c;
  c.name = std::string(s.name) + "Left", c.file = kFile, c.length = s.length, c.rootMotion = true;
  float height = std::array<float, 5>{0.15f, 0.45f, 0.95f, 1.45f, 1.85f}[s.level];
  Pose set = Ready(), push = Ready(), flight = Reach(s.level, 0), land = Reach(s.level, 0), end;
  push.L("UpperLeg", {-30, 0, 20}).L("LowerLeg", {60, 0, 0}).B("Spine", {18, 0, 20}).Hips({-0.05f, -0.15f, 0});
  if (s.roll > 0) {
    // Laid out in the air at the ball's height, then down on his side.
    flight.B("Hips", {0, 0, s.roll}).Both("UpperArm", {0, -15, 80}).Both("LowerArm", {0, -5, 0});
    flight.Both("UpperLeg", {-10, 0, 5}).R("UpperLeg", {-25, 0, 12}).R("LowerLeg", {35, 0, 0});
    flight.Hips({-0.1f, std::max(-0.7f, height - 1.2f), 0});
    land = flight;
    land.B("Hips", {0, 0, 88}).Hips({-0.15f, -0.78f, 0});
    end = land;
    end.Both("UpperArm", {-10, 0, 70}).Both("LowerArm", {0, s.caught ? -90.0f : -30.0f, 0});
  } else {
    flight.B("Spine", {flight.Get(Skeleton::Footballer().Find("Spine")).x, 0, 18});
    flight.L("UpperLeg", {-20, 0, 25}).Hips({-0.1f, flight.hips.y, 0});
    land = s.caught ? Gathered() : flight;
    end = s.caught ? Gathered() : Ready();
  }
  // The hands are out on the ball's line within the moment a keeper reacts before the ball
  // arrives (at most about 0.3 s), sooner for a save near his body.
  float out = s.distance;
  float reach = out >= 1 ? kDiveReachTime : kNearReachTime;
  c.Keyed(0, set.At({0, 0, 0}));
  c.Keyed(reach * 0.3f, push.At({-out * 0.05f, 0, 0}));
  c.Keyed(reach, flight.At({-out * 0.6f, 0, 0.1f}));
  c.Keyed(reach + kLandingTime, land.At({-out, 0, 0.15f}));
  c.Keyed(s.length, end.At({-out, 0, 0.15f}));
  c.On("reach", reach);
  return c;
}

// Up from lying on the left side; the turn-up rolls over and comes up facing the field.
Clip GetUp(bool turn) {
  Clip c;
  c.name = turn ? "TurnUpL" : "GetUpL", c.file = kFile, c.length = turn ? 1.3f : 1.1f, c.rootMotion = turn;
  Pose lying = Ready();
  lying.B("Hips", {0, 0, 88}).Hips({-0.15f, -0.78f, 0}).Both("UpperArm", {-10, 0, 70});
  Pose knee = Ready();
  knee.L("UpperLeg", {-10, 0, 4}).L("LowerLeg", {100, 0, 0}).R("UpperLeg", {-80, 0, 4}).R("LowerLeg", {85, 0, 0});
  knee.Hips({0, -0.45f, 0}).B("Spine", {20, 0, 10});
  if (turn) knee.At({0.1f, 0, 0}, -90), lying.B("Hips", {-80, 0, 20});
  c.Keyed(0, lying)
      .Keyed(c.length * 0.45f, knee)
      .Keyed(c.length, Ready().At(turn ? Vector3(0.2f, 0, 0) : Vector3(0), turn ? -180.0f : 0.0f));
  return c;
}
}  // namespace

void KeeperClips::Add(std::vector<Clip>& clips) {
  const Save saves[] = {{"TakeBall1", 0, 0.2f, 0, 1.1f, true},   {"TakeBall2", 1, 0.2f, 0, 1.0f, true},
                        {"TakeBall3", 2, 0.15f, 0, 0.9f, true},  {"TakeBall4", 3, 0.15f, 0, 0.9f, true},
                        {"TakeBall5", 4, 0.1f, 0, 1.1f, true},   {"BlockOn1_1", 0, 0.2f, 0, 1.0f, false},
                        {"BlockOn1_2", 1, 0.2f, 0, 1.0f, false}, {"BlockOn2", 2, 0.15f, 0, 0.9f, false},
                        {"BlockOn3", 4, 0.1f, 0, 1.0f, false},   {"BlockSide1", 0, 0.8f, 0, 1.1f, false},
                        {"BlockSide2", 2, 0.8f, 0, 1.1f, false}, {"BlockSide3", 2, 1.8f, 75, 1.6f, false},
                        {"JumpA1", 0, 1.0f, 80, 1.4f, true},     {"JumpA2_1", 1, 1.1f, 70, 1.4f, true},
                        {"JumpA2_2", 2, 1.2f, 65, 1.4f, true},   {"JumpA3", 3, 1.2f, 55, 1.5f, true},
                        {"JumpB1_1", 0, 1.6f, 85, 1.6f, true},   {"JumpB1_2", 0, 2.4f, 85, 1.7f, true},
                        {"JumpB2_1", 1, 2.2f, 75, 1.7f, true},   {"JumpB2_2", 2, 2.5f, 70, 1.8f, true},
                        {"JumpB3", 4, 2.6f, 55, 1.9f, false},    {"JumpT1", 1, 1.6f, 80, 1.6f, false},
                        {"JumpT2", 2, 2.6f, 75, 1.8f, false}};
  for (const auto& s : saves) {
    Clip left = SaveClip(s);
    clips.push_back(left.Mirrored(std::string(s.name) + "Right"));
    clips.push_back(left);
  }
  Pose smother = Ready();
  smother.B("Hips", {70, 0, 30}).Hips({0, -0.7f, 0.3f}).Both("UpperArm", {0, -80, 0}).Both("LowerArm", {0, -40, 0});
  Clip steal =
      ClipMaker::Make("StealBall", kFile, 1.5f,
                      {{0, Ready()}, {0.25f, Reach(0, 0)}, {0.5f, smother}, {1.0f, smother}, {1.5f, Gathered()}});
  steal.rootMotion = true;
  for (auto& k : steal.keys) k.pose.root = Vector3(0, 0, std::min(1.0f, k.time * 2));
  clips.push_back(steal);
  clips.push_back(ClipMaker::Hold("Ready", kFile, Ready(), 1.6f));
  clips.push_back(ClipMaker::Hold("Keeper_Idle", kFile, Pose::Lerp(Stance(), Ready(), 0.4f), 3.0f));
  for (bool turn : {false, true}) {
    Clip up = GetUp(turn);
    clips.push_back(up);
    clips.push_back(up.Mirrored(turn ? "TurnUpR" : "GetUpR"));
  }
}

}  // namespace bodygen
