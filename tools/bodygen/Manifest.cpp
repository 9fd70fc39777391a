/*
 * Assembles the JSON that describes the generated clips and the animator names that play them.
 * Build joins four sections made independently: the clip list is measured by sampling what
 * ClipBook holds, while names, parameters and layers are written out by hand. The two sides meet
 * through clip names as plain strings, so renaming a clip where it is made means changing the name
 * table as well.
 */
#include "Manifest.h"

#include <string>
#include <vector>

#include "ClipBook.h"
#include "ClipSampler.h"
#include "HeadModel.h"

namespace bodygen {

using platform::Json;

namespace {
// Clips carry a bare stem: "clips_officials" becomes "models/clips_officials.glb".
std::string FileOf(const Clip& c) { return "models/" + c.file + ".glb"; }

// One row of the name table. A layer of -1 marks a row outside the animator layers, as for the
// blink.
Json Entry(const std::string& name, const std::string& kind, const std::string& animator, int layer,
           std::vector<std::string> clips, const std::string& note = {}) {
  Json e{{"name", name}, {"kind", kind}, {"animator", animator}, {"layer", layer}, {"clips", clips}};
  // The key is left out when there is no note, so a reader must treat it as optional.
  if (!note.empty()) e["note"] = note;
  return e;
}

std::vector<std::string> Sides(const std::string& name) { return {name + "_L", name + "_R"}; }
}  // namespace

// Measures each ClipBook clip by sampling its two ends. The blink row takes its length from
// HeadModel and is typed in after the loop with the same ten keys plus alsoIn; a key added in the
// loop has to be added there too.
Json Manifest::Clips() {
  Json list = Json::array();
  for (const auto& c : ClipBook::All()) {
    ClipSampler::Frame end = ClipSampler::Sample(c, c.length), start = ClipSampler::Sample(c, 0);
    Json events = Json::array();
    for (const auto& e : c.events) {
      Json ev{{"name", e.name}, {"time", e.time}};
      if (!e.use.empty()) ev["use"] = e.use;
      events.push_back(ev);
    }
    // Taking off the start leaves only the distance the clip itself covers: a root going from x
    // 0.5 to 2.0 reports 1.5.
    Vector3 travel = end.root - start.root;
    // Yaw is subtracted without wrapping, so a turn from 170 to 190 gives 20 and a full turn keeps
    // its 360.
    float turn = ClipSampler::Interpolate(c, c.length).yaw - ClipSampler::Interpolate(c, 0).yaw;
    list.push_back({{"name", c.name},
                    {"file", FileOf(c)},
                    {"length", c.length},
                    {"frames", ClipSampler::Times(c).size()},
                    {"loop", c.loop},
                    {"rootMotion", c.rootMotion},
                    {"rootTravel", {travel.x, travel.y, travel.z}},
                    {"rootTurn", turn},
                    {"movesBall", c.animatesBall},
                    {"events", events}});
  }
  // The head's own clip, the same in both head templates.
  list.push_back({{"name", "blink"},
                  {"file", "models/head1.glb"},
                  {"alsoIn", {"models/head2.glb"}},
                  {"length", HeadModel::kBlinkLength},
                  {"frames", 4},
                  {"loop", false},
                  {"rootMotion", false},
                  {"rootTravel", {0, 0, 0}},
                  {"rootTurn", 0},
                  {"movesBall", false},
                  {"events", Json::array()}});
  return list;
}

// The same name returns on several layers (the footballer has an Idle on 0, 1, 5, 6 and 7), so a
// row is identified by animator, layer and name together. Where several clips serve one name, the
// note, if there is one, tells what chooses between them.
Json Manifest::Names() {
  Json t = Json::array();
  const std::string fb = "footballer", gk = "goalkeeper", off = "official", menu = "model";
  // Base layer: locomotion.
  t.push_back(Entry("Idle", "state", fb, 0, {"Idle", "Idle_Guard", "Hold_Idle"},
                    "standing; Guard picks the defending stance, Holding the ball in the hands"));
  // Walking and jogging have clips for all four directions, running and sprinting only for
  // straight ahead.
  t.push_back(Entry("Forward", "state", fb, 0,
                    {"Loco_Walk", "Loco_Jog", "Loco_Run", "Loco_Sprint", "Loco_WalkBack", "Loco_JogBack",
                     "Loco_WalkLeft", "Loco_WalkRight", "Loco_JogLeft", "Loco_JogRight", "Hold_Walk", "Hold_Jog"},
                    "a blend by Direction (degrees off the facing: 0 ahead, +-90 sideways, 180 back) and Speed (m/s)"));
  t.push_back(Entry("TurnLeft", "state", fb, 0, {"Loco_TurnLeft", "Loco_TurnLeft180", "Idle_TurnLeft"}));
  t.push_back(Entry("TurnRight", "state", fb, 0, {"Loco_TurnRight", "Loco_TurnRight180", "Idle_TurnRight"}));
  t.push_back(Entry("Forward -> TurnLeft", "transition", fb, 0, {"Loco_TurnLeft"}));
  t.push_back(Entry("Forward -> TurnRight", "transition", fb, 0, {"Loco_TurnRight"}));
  // Dribbling layer.
  t.push_back(Entry("Forward", "state", fb, 1, {"Dribble_Walk", "Dribble_Jog", "Dribble_Run", "Dribble_Sprint"},
                    "dribbling, a blend by Speed"));
  t.push_back(Entry("Idle", "state", fb, 1, {"Idle"}, "no motion of its own: the base layer shows"));
  t.push_back(Entry("TurnLeft", "state", fb, 1, {"Dribble_TurnLeft"}));
  t.push_back(Entry("TurnRight", "state", fb, 1, {"Dribble_TurnRight"}));
  t.push_back(Entry("Forward -> TurnLeft", "transition", fb, 1, {"Dribble_TurnLeft"}));
  t.push_back(Entry("Forward -> TurnRight", "transition", fb, 1, {"Dribble_TurnRight"}));
  t.push_back(Entry("StableTurn", "state", fb, 1, {"StableTurn"}, "shielding the ball, turning with TurnDir 1"));
  for (int layer : {5, 6, 7})
    t.push_back(Entry("Idle", "state", fb, layer, {"Idle"}, "no motion of its own: the layers below show"));
  // Body control layer.
  for (int i = 2; i <= 6; ++i) {
    std::string n = "Control_" + std::to_string(i);
    t.push_back(Entry(n, "trigger", fb, 5, {n}));
  }
  // Kick layer: clips by the kicking foot (Foot 1 left, 2 right) where a foot kicks.
  for (const char* n :
       {"Shot_1", "Shot_2", "Shot_3", "Shot_4", "Pass_2", "Pass_3", "Pass_4", "Pass_5", "Kick_1", "Kick_2"})
    t.push_back(Entry(n, "trigger", fb, 6, Sides(n), "_L for Foot 1, _R for Foot 2"));
  // These have no left and right versions, so the clip bears the trigger's own name.
  for (const char* n : {"Head_1", "Head_2", "ThrowIn", "Hand_1", "Hand_2", "Hand_3"})
    t.push_back(Entry(n, "trigger", fb, 6, {n}));
  // Action layer.
  for (const char* n :
       {"Stumble", "Fall", "Slide", "Steal_1", "Steal_2", "Sadness_1", "Sadness_2", "Sadness_3", "Sadness_4"})
    t.push_back(Entry(n, "trigger", fb, 7, {n}));
  // Each skill is listed twice: Skill_2 is played by this trigger with Skill_Id 2 and is also a
  // state of its own from the next loop. A fourth skill needs both places changed.
  t.push_back(Entry("Skill", "trigger", fb, 7, {"Skill_1", "Skill_2", "Skill_3"}, "the clip by Skill_Id 1 to 3"));
  for (int i = 1; i <= 3; ++i)
    t.push_back(Entry("Skill_" + std::to_string(i), "state", fb, 7, {"Skill_" + std::to_string(i)}));
  for (const char* n : {"WallPos_0", "WallPos_1", "WallPos_2", "Posture_0", "Posture_1", "Posture_2", "Warm_1",
                        "Warm_2", "Warm_3", "Jump_1", "Jump_2"})
    t.push_back(Entry(n, "state", fb, 7, {n}));
  // Goalkeeper action layer.
  for (const char* n :
       {"TakeBall1", "TakeBall2",  "TakeBall3",  "TakeBall4",  "TakeBall5", "BlockOn1_1", "BlockOn1_2", "BlockOn2",
        "BlockOn3",  "BlockSide1", "BlockSide2", "BlockSide3", "JumpA1",    "JumpA2_1",   "JumpA2_2",   "JumpA3",
        "JumpB1_1",  "JumpB1_2",   "JumpB2_1",   "JumpB2_2",   "JumpB3",    "JumpT1",     "JumpT2"})
    for (const char* side : {"Left", "Right"})
      t.push_back(Entry(std::string(n) + side, "state", gk, 8, {std::string(n) + side}));
  t.push_back(Entry("StealBall", "state", gk, 8, {"StealBall"}));
  t.push_back(Entry("Ready", "state", gk, 8, {"Ready"}));
  t.push_back(Entry("Idle", "state", gk, 8, {"Idle"}, "no motion of its own: the base layer shows"));
  for (const char* n : {"TurnUpL", "TurnUpR", "GetUpL", "GetUpR"}) t.push_back(Entry(n, "state", gk, 8, {n}));
  for (const char* n : {"JumpA3", "JumpB2_1", "JumpB2_2", "JumpB3"})
    for (const char* side : {"Left", "Right"}) {
      // The target takes only the first letter of the side: JumpA3Left leads to TurnUpL,
      // JumpA3Right to TurnUpR. Both exist as state rows from the loop before.
      std::string to = std::string("TurnUp") + side[0];
      t.push_back(Entry(std::string(n) + side + " -> " + to, "transition", gk, 8, {to}, "with TurnUp set"));
    }
  // Officials.
  t.push_back(Entry("Idle", "state", off, 0, {"Ref_Idle", "Ref_IdleFlag"}, "HasFlag picks the assistant's"));
  t.push_back(Entry("Forward", "state", off, 0,
                    {"Ref_Walk", "Ref_Jog", "Ref_Run", "Ref_WalkBack", "Ref_JogBack", "Ref_SideLeft", "Ref_SideRight"},
                    "a blend by Direction and Speed"));
  // HasFlag is a Bool and needs one row. HandSignal and FlagSignal are Ints, so their rows carry
  // the value after the name: "HandSignal 2" is the parameter set to 2.
  t.push_back(Entry("HasFlag", "signal", off, 1, {"Ref_FlagHold"}, "the assistant's flag arm"));
  t.push_back(Entry("HandSignal 1", "signal", off, 2, {"Ref_Whistle1"}, "Whistle1"));
  t.push_back(Entry("HandSignal 2", "signal", off, 2, {"Ref_Whistle2"}, "Whistle2"));
  t.push_back(Entry("HandSignal 3", "signal", off, 2, {"Ref_Card"}, "Card, the card raised high"));
  // The position in this list is the signal number less one, so reordering it renumbers the
  // signals.
  const char* flags[] = {"Middle1", "Middle2", "Middle3", "Side1", "Side2", "Side3"};
  for (int i = 0; i < 6; ++i) {
    std::string clip = std::string("Flag_") + flags[i];
    // The first three have a single clip, the rest a left and right pair. At i = 0, Middle1 is
    // FlagSignal 1 with Flag_Middle1 alone; at i = 3, Side1 is FlagSignal 4 with Flag_Side1_L and
    // Flag_Side1_R.
    std::vector<std::string> clips = i < 3 ? std::vector<std::string>{clip} : Sides(clip);
    t.push_back(Entry("FlagSignal " + std::to_string(i + 1), "signal", off, 2, clips,
                      std::string(flags[i]) + (i < 3 ? ", right hand" : ", _L for FlagHand 1, _R otherwise")));
  }
  // The menu model.
  t.push_back(Entry("Idle", "state", menu, 0, {"Model_Idle"}));
  t.push_back(Entry("ReadyHome", "state", menu, 0, {"ReadyHome"}));
  t.push_back(Entry("ReadyAway", "state", menu, 0, {"ReadyAway"}));
  Json blink = Entry("blink", "legacy", "head", -1, {"blink"}, "in models/head1.glb and models/head2.glb");
  t.push_back(blink);
  return t;
}

Json Manifest::Parameters() {
  Json p = Json::array();
  // The animators value is one comma-separated string, not a list, so a reader has to split
  // "footballer, official" itself.
  auto add = [&](const char* name, const char* type, const char* animators) {
    p.push_back({{"name", name}, {"type", type}, {"animators", animators}});
  };
  for (const char* n : {"Idle", "Holding", "Dribbling", "Guard", "Input", "TurnUp"}) add(n, "Bool", "footballer");
  for (const char* n : {"Moving", "Motion"}) add(n, "Bool", "footballer, official");
  for (const char* n : {"Speed", "AngularSpeed", "Direction", "DirectionA"}) add(n, "Float", "footballer, official");
  for (const char* n : {"Foot", "TurnDir", "Skill_Id"}) add(n, "Int", "footballer");
  add("HasFlag", "Bool", "official");
  for (const char* n : {"HandSignal", "FlagSignal", "FlagHand"}) add(n, "Int", "official");
  return p;
}

// The indexes match the layer numbers in the footballer and goalkeeper rows of Names. Officials
// use layers 1 and 2 for their signals, so these titles do not describe theirs.
Json Manifest::Layers() {
  return Json::array({{{"index", 0}, {"name", "Base"}},
                      {{"index", 1}, {"name", "Dribbling"}},
                      {{"index", 4}, {"name", "UpBody"}},
                      {{"index", 5}, {"name", "BallControl"}},
                      {{"index", 6}, {"name", "Shots"}},
                      {{"index", 7}, {"name", "Actions"}},
                      {{"index", 8}, {"name", "Goalkeeping"}}});
}

// The axes given here are the ones rootTravel is read in: a positive x there is movement to his
// right.
Json Manifest::Build() {
  return {{"rate", ClipSampler::kRate}, {"rootBone", "Root"},
          {"ballMarker", "ballPoint"},  {"coordinates", "metres, y up, facing +z, his right at +x"},
          {"layers", Layers()},         {"parameters", Parameters()},
          {"clips", Clips()},           {"names", Names()}};
}

}  // namespace bodygen
