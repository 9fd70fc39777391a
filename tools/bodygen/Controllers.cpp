/*
 * Builds the animator controllers as JSON: a list of parameters, where there are any, and a stack
 * of layers, each made of states, transitions and at times a bone mask. Small helpers make one
 * piece each, and the layer functions append those pieces to a state array and a transition array
 * that grow side by side. Layer() always names "Idle" as the default state, so each state list has
 * to hold a state of that name. Parameters, states and transitions are tied together by plain
 * strings, and a misspelt parameter or state name is not caught here.
 */
#include "Controllers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "ClipBook.h"

namespace bodygen {

using platform::Json;

namespace {
// A clip "Run" kept in file "x" gives "models/x.glb#Run". A name the clip book does not know does
// not stop the build: it gives "models/missing.glb#Run", which still shows the name that was asked
// for.
std::string Ref(const std::string& clip) {
  const Clip* c = ClipBook::Find(clip);
  return "models/" + (c ? c->file : std::string("missing")) + ".glb#" + clip;
}

// Blends clips along Speed, one child per pair in the order given; the callers list their
// thresholds upwards from 0. With children at 1.5 and 3.5, a Speed of 2.5 lies halfway between the
// two clips.
Json Speeds(std::vector<std::pair<std::string, float>> children) {
  Json list = Json::array();
  for (const auto& [clip, speed] : children) list.push_back({{"motion", Ref(clip)}, {"threshold", speed}});
  return {{"blend", "1D"}, {"parameter", "Speed"}, {"children", list}};
}
// Blends four motions by heading in degrees, where each may itself be a blend over Speed. The back
// motion stands at both -180 and 180 so that the range closes on itself: -170 and 170 both lie
// close to it. A Direction of -135 is halfway between back and left.
Json ByDirection(const Json& back, const Json& left, const Json& ahead, const Json& right) {
  return {{"blend", "1D"},
          {"parameter", "Direction"},
          {"children",
           {{{"motion", back}, {"threshold", -180}},
            {{"motion", left}, {"threshold", -90}},
            {{"motion", ahead}, {"threshold", 0}},
            {{"motion", right}, {"threshold", 90}},
            {{"motion", back}, {"threshold", 180}}}}};
}

// The loop flag comes from the clip's own record, so a clip's looping is changed there and not
// here. States whose motion is a blend are written out by hand and have to set "loop" themselves.
Json State(const std::string& name, const std::string& clip) {
  Json s{{"name", name}};
  if (!clip.empty()) {
    s["motion"] = Ref(clip);
    const Clip* c = ClipBook::Find(clip);
    s["loop"] = c && c->loop;
  }
  return s;
}
// A state without a motion. As the "Idle" of a layer above the base it gives the layer a place to
// rest in which it plays no clip of its own.
Json Empty(const std::string& name) { return {{"name", name}}; }

Json If(const std::string& p) { return {{"parameter", p}, {"mode", "If"}}; }
Json IfNot(const std::string& p) { return {{"parameter", p}, {"mode", "IfNot"}}; }
// The threshold is a float even for Int parameters such as Foot or Skill_Id, which is why loop
// counters are cast before they come in.
Json Is(const std::string& p, const char* mode, float threshold) {
  return {{"parameter", p}, {"mode", mode}, {"threshold", threshold}};
}

// A transition of a fade in seconds; exit is the source's normalised exit time (none: -1).
Json Go(const std::string& from, const std::string& to, Json conditions, float fade, float exit = -1) {
  Json t{
      {"from", from}, {"to", to}, {"conditions", std::move(conditions)}, {"duration", fade}, {"fixedDuration", true}};
  // An exit of 0 still counts as an exit time; only a negative one leaves both keys out. With 0.9,
  // a clip of 2 s starts to fade out at 1.8 s. A transition with no conditions needs an exit time,
  // as it would otherwise have nothing to wait for, and the callers here keep to that.
  if (exit >= 0) t["hasExitTime"] = true, t["exitTime"] = exit;
  return t;
}

Json Param(const std::string& name, const char* type) { return {{"name", name}, {"type", type}}; }

// States and transitions are taken over by moving. A null mask leaves the key out altogether,
// which is not the same as an empty list of bones.
Json Layer(const std::string& name, Json states, Json transitions, Json mask = nullptr, float weight = 1) {
  Json l{{"name", name},
         {"weight", weight},
         {"defaultState", "Idle"},
         {"states", std::move(states)},
         {"transitions", std::move(transitions)}};
  if (!mask.is_null()) l["mask"] = std::move(mask);
  return l;
}

// States played through once by a trigger from any state, then back to "Idle".
void Triggered(Json& states, Json& transitions, const std::string& trigger, const std::string& clip,
               Json extra = Json::array(), float fade = 0.08f) {
  // The state takes the clip's name, so a clip can be added only once to a layer.
  states.push_back(State(clip, clip));
  // The extra conditions come on top of the trigger, so several clips can share one trigger and be
  // told apart by an Int parameter.
  Json conditions = Json::array({If(trigger)});
  for (auto& c : extra) conditions.push_back(c);
  transitions.push_back(Go("AnyState", clip, conditions, fade));
  transitions.push_back(Go(clip, "Idle", Json::array(), 0.2f, 0.9f));
}

// The footballer's movement without regard to the ball. Forward is a blend in two steps, Direction
// over Speed, and the turns are single clips entered from Forward and left back into it.
Json BaseLayer() {
  // The four blends share "Idle" at Speed 0, so at a standstill the heading makes no difference to
  // the pose. They end at different speeds: 8 ahead but 2.8 to the back and the sides, so a Speed
  // of 5 is still between jog and run ahead while it is past the last child elsewhere.
  Json ahead = Speeds({{"Idle", 0}, {"Loco_Walk", 1.5f}, {"Loco_Jog", 3.5f}, {"Loco_Run", 5.6f}, {"Loco_Sprint", 8}});
  Json back = Speeds({{"Idle", 0}, {"Loco_WalkBack", 1.4f}, {"Loco_JogBack", 2.8f}});
  Json left = Speeds({{"Idle", 0}, {"Loco_WalkLeft", 1.3f}, {"Loco_JogLeft", 2.8f}});
  Json right = Speeds({{"Idle", 0}, {"Loco_WalkRight", 1.3f}, {"Loco_JogRight", 2.8f}});
  Json forward{{"name", "Forward"}, {"motion", ByDirection(back, left, ahead, right)}, {"loop", true}};
  Json states = Json::array({State("Idle", "Idle"), State("Guard", "Idle_Guard"), forward,
                             State("TurnLeft", "Loco_TurnLeft"), State("TurnRight", "Loco_TurnRight")});
  Json t = Json::array();
  // Conditions of one transition must hold together, so "Moving or Motion" takes two transitions
  // from each standing state.
  for (const char* from : {"Idle", "Guard"})
    for (const char* move : {"Moving", "Motion"}) t.push_back(Go(from, "Forward", Json::array({If(move)}), 0.2f));
  t.push_back(Go("Idle", "Guard", Json::array({If("Guard")}), 0.3f));
  t.push_back(Go("Guard", "Idle", Json::array({IfNot("Guard")}), 0.3f));
  // The counterpart of the pairs above: Forward is left only when both flags are down. Testing
  // just one would send him to Idle while the other still pulls him back to Forward.
  t.push_back(Go("Forward", "Idle", Json::array({IfNot("Moving"), IfNot("Motion")}), 0.25f));
  // A heading of more than 100 degrees to either side starts a turn, so a pure sidestep at 90
  // stays in the blend. In this layer the turn also needs Motion; Moving alone does not start it.
  t.push_back(Go("Forward", "TurnLeft", Json::array({If("Motion"), Is("Direction", "Less", -100)}), 0.15f));
  t.push_back(Go("Forward", "TurnRight", Json::array({If("Motion"), Is("Direction", "Greater", 100)}), 0.15f));
  // Turns have no condition and no way straight to Idle: they run to 0.8 of the clip, go to
  // Forward, and only from there can he stop.
  for (const char* turn : {"TurnLeft", "TurnRight"}) t.push_back(Go(turn, "Forward", Json::array(), 0.2f, 0.8f));
  return Layer("Base", states, t);
}

// Movement with the ball, laid over the base layer. It rests in an empty Idle until Dribbling is
// set, and its blend knows Speed only, with no clips for the sides or the back.
Json DribblingLayer() {
  Json forward{{"name", "Forward"},
               {"motion", Speeds({{"Dribble_Idle", 0},
                                  {"Dribble_Walk", 1.4f},
                                  {"Dribble_Jog", 3.2f},
                                  {"Dribble_Run", 5.2f},
                                  {"Dribble_Sprint", 7.4f}})},
               {"loop", true}};
  Json states = Json::array({Empty("Idle"), forward, State("TurnLeft", "Dribble_TurnLeft"),
                             State("TurnRight", "Dribble_TurnRight"), State("StableTurn", "StableTurn")});
  Json t = Json::array();
  t.push_back(Go("Idle", "Forward", Json::array({If("Dribbling")}), 0.2f));
  // Each state of the layer needs its own way out, so that losing the ball in the middle of a turn
  // ends the layer's motion at once and does not wait for the clip's exit time.
  for (const char* s : {"Forward", "TurnLeft", "TurnRight", "StableTurn"})
    t.push_back(Go(s, "Idle", Json::array({IfNot("Dribbling")}), 0.25f));
  t.push_back(Go("Forward", "TurnLeft", Json::array({Is("Direction", "Less", -100)}), 0.15f));
  t.push_back(Go("Forward", "TurnRight", Json::array({Is("Direction", "Greater", 100)}), 0.15f));
  for (const char* turn : {"TurnLeft", "TurnRight"}) t.push_back(Go(turn, "Forward", Json::array(), 0.2f, 0.8f));
  // Shielding: standing with the ball, he turns his back to the rival while TurnDir is 1.
  t.push_back(Go("Forward", "StableTurn", Json::array({Is("TurnDir", "Equals", 1)}), 0.2f));
  // Only the value 0 brings him back to Forward. With any other value he stays in the turn until
  // Dribbling ends.
  t.push_back(Go("StableTurn", "Forward", Json::array({Is("TurnDir", "Equals", 0)}), 0.2f));
  return Layer("Dribbling", states, t);
}

// Kicks, headers, throw-ins and hand throws, each fired by a trigger. The ten kicks have a clip
// for each foot and the other six a single clip, which with Idle makes 27 states.
Json ShotsLayer() {
  Json states = Json::array({Empty("Idle")}), t = Json::array();
  for (const char* k :
       {"Shot_1", "Shot_2", "Shot_3", "Shot_4", "Pass_2", "Pass_3", "Pass_4", "Pass_5", "Kick_1", "Kick_2"}) {
    std::string trigger = k;
    // The kicking foot: Foot 1 the left, anything else the right.
    Triggered(states, t, trigger, trigger + "_L", Json::array({Is("Foot", "Equals", 1)}), 0.05f);
    // This transition asks for the trigger alone, so with Foot at 1 both it and the left one
    // match. The left one has to stay ahead of it in the list to be found first.
    Triggered(states, t, trigger, trigger + "_R", Json::array(), 0.05f);
  }
  for (const char* k : {"Head_1", "Head_2", "ThrowIn", "Hand_1", "Hand_2", "Hand_3"})
    Triggered(states, t, k, k, Json::array(), 0.05f);
  return Layer("Shots", states, t);
}

// Three kinds of state share this layer: those fired by a trigger, those held until the Idle
// parameter is set, and jumps that end by themselves. The last two have no transition leading in.
Json ActionsLayer() {
  Json states = Json::array({Empty("Idle")}), t = Json::array();
  for (const char* k :
       {"Stumble", "Fall", "Slide", "Steal_1", "Steal_2", "Sadness_1", "Sadness_2", "Sadness_3", "Sadness_4"})
    Triggered(states, t, k, k, Json::array(), 0.1f);
  // The skills share one trigger and each asks for its own Skill_Id, so their order does not
  // matter. Skill_Id 2 plays "Skill_2"; with 0 or 4 no skill matches.
  for (int id = 1; id <= 3; ++id)
    Triggered(states, t, "Skill", "Skill_" + std::to_string(id),
              Json::array({Is("Skill_Id", "Equals", static_cast<float>(id))}));
  // Scripted actions are played by name and held until the footballer is idle again.
  for (const char* s :
       {"WallPos_0", "WallPos_1", "WallPos_2", "Posture_0", "Posture_1", "Posture_2", "Warm_1", "Warm_2", "Warm_3"}) {
    states.push_back(State(s, s));
    // "Idle" stands for two things here: the state to go to and the Bool parameter that allows it.
    t.push_back(Go(s, "Idle", Json::array({If("Idle")}), 0.3f));
  }
  for (const char* s : {"Jump_1", "Jump_2"}) {
    states.push_back(State(s, s));
    // No condition, so a jump plays to 0.95 of its clip and then hands back.
    t.push_back(Go(s, "Idle", Json::array(), 0.25f, 0.95f));
  }
  return Layer("Actions", states, t);
}

// The goalkeeper's layer. Saves have no transition leading in and must be started by name; from
// there the layer finds its own way back to Idle, by way of a getting-up state if the save ends on
// the ground.
Json GoalkeepingLayer() {
  Json states = Json::array({Empty("Idle"), State("StealBall", "StealBall"), State("Ready", "Ready")});
  Json t = Json::array();
  t.push_back(Go("StealBall", "Idle", Json::array(), 0.3f, 0.95f));
  t.push_back(Go("Ready", "Idle", Json::array({If("Idle")}), 0.3f));
  // These states are reached from the saves below, whose transitions put "GetUp" or "TurnUp"
  // before the side letter. The names must match that pattern.
  for (const char* s : {"GetUpL", "GetUpR", "TurnUpL", "TurnUpR"}) {
    states.push_back(State(s, s));
    t.push_back(Go(s, "Idle", Json::array(), 0.25f, 0.9f));
  }
  // Saves that end lying down. The entries must be spelt as in the list of saves below, without
  // the side; a save not named here goes straight to Idle.
  const std::vector<std::string> lying{"BlockSide3", "JumpA1",   "JumpA2_1", "JumpA2_2", "JumpA3", "JumpB1_1",
                                       "JumpB1_2",   "JumpB2_1", "JumpB2_2", "JumpB3",   "JumpT1", "JumpT2"};
  // Saves from which he may also turn while rising. Each of them is in the lying list too, so it
  // still has a plain way up when TurnUp is not set.
  const std::vector<std::string> turning{"JumpA3", "JumpB2_1", "JumpB2_2", "JumpB3"};
  for (const char* save :
       {"TakeBall1", "TakeBall2",  "TakeBall3",  "TakeBall4",  "TakeBall5", "BlockOn1_1", "BlockOn1_2", "BlockOn2",
        "BlockOn3",  "BlockSide1", "BlockSide2", "BlockSide3", "JumpA1",    "JumpA2_1",   "JumpA2_2",   "JumpA3",
        "JumpB1_1",  "JumpB1_2",   "JumpB2_1",   "JumpB2_2",   "JumpB3",    "JumpT1",     "JumpT2"})
    for (const char* side : {"Left", "Right"}) {
      // Two names come from each save: "JumpA3" on the left gives the state "JumpA3Left" and the
      // side letter "L", hence "TurnUpL" and "GetUpL".
      std::string name = std::string(save) + side, s = side[0] == 'L' ? "L" : "R";
      states.push_back(State(name, name));
      // The lists hold std::string so that this compares the text; with plain char pointers it
      // would compare addresses.
      bool down = std::find(lying.begin(), lying.end(), save) != lying.end();
      if (std::find(turning.begin(), turning.end(), save) != turning.end())
        t.push_back(Go(name, "TurnUp" + s, Json::array({If("TurnUp")}), 0.25f, 0.9f));
      // Both ways out of a turning save fall due at 0.9, and this one has no condition. It
      // therefore comes after the TurnUp one, which would be hidden behind it if the two changed
      // places.
      t.push_back(Go(name, down ? "GetUp" + s : "Idle", Json::array(), 0.25f, 0.9f));
    }
  return Layer("Goalkeeping", states, t);
}

// Keeps the order of the list, on which Footballer() relies when it reaches for an entry by index.
Json Parameters(std::initializer_list<std::pair<const char*, const char*>> list) {
  Json p = Json::array();
  for (const auto& [name, type] : list) p.push_back(Param(name, type));
  return p;
}
}  // namespace

// Puts together the footballer's nine layers. The conditions inside the layer functions read the
// parameters declared here, so a new trigger or flag in a layer needs its entry here too.
Json Controllers::Footballer() {
  Json params = Parameters({{"Idle", "Bool"},
                            {"Holding", "Bool"},
                            {"Dribbling", "Bool"},
                            {"Guard", "Bool"},
                            {"Moving", "Bool"},
                            {"Motion", "Bool"},
                            {"Input", "Bool"},
                            {"TurnUp", "Bool"},
                            {"Speed", "Float"},
                            {"AngularSpeed", "Float"},
                            {"Direction", "Float"},
                            {"DirectionA", "Float"},
                            {"Foot", "Int"},
                            {"TurnDir", "Int"},
                            {"Skill_Id", "Int"},
                            {"Skill", "Trigger"}});
  // Entry 0 is "Idle" because it comes first in the list above. Put another parameter in front and
  // that one would start as true instead.
  params[0]["default"] = true;
  // One trigger for each name the control, shot and action layers pass to Triggered(). "Skill" is
  // declared above, as its three clips share it.
  for (const char* trigger :
       {"Control_2", "Control_3", "Control_4", "Control_5", "Control_6", "Shot_1",   "Shot_2", "Shot_3",
        "Shot_4",    "Pass_2",    "Pass_3",    "Pass_4",    "Pass_5",    "Kick_1",   "Kick_2", "Head_1",
        "Head_2",    "ThrowIn",   "Hand_1",    "Hand_2",    "Hand_3",    "Stumble",  "Fall",   "Slide",
        "Steal_1",   "Steal_2",   "Sadness_1", "Sadness_2", "Sadness_3", "Sadness_4"})
    params.push_back(Param(trigger, "Trigger"));
  Json control = Json::array({Empty("Idle")}), controlTransitions = Json::array();
  // Trigger, state and clip have one name, from "Control_2" to "Control_6"; there is no number 1.
  for (int i = 2; i <= 6; ++i) {
    std::string n = "Control_" + std::to_string(i);
    Triggered(control, controlTransitions, n, n);
  }
  Json holding = Json::array({Empty("Idle"), State("Holding", "Hold_Idle")});
  Json holdingTransitions = Json::array({Go("Idle", "Holding", Json::array({If("Holding")}), 0.2f),
                                         Go("Holding", "Idle", Json::array({IfNot("Holding")}), 0.2f)});
  // Layers with weight 0 and nothing but an empty Idle. They still take up places 2 and 3, counted
  // from 0: without them UpBody would move from 4 to 2, and each layer after it would shift as
  // well.
  Json unused = Json::array({Empty("Idle")});
  return {{"rootBone", "Root"},
          {"parameters", params},
          {"layers",
           {BaseLayer(), DribblingLayer(), Layer("Layer2", unused, Json::array(), nullptr, 0),
            Layer("Layer3", unused, Json::array(), nullptr, 0),
            Layer("UpBody", holding, holdingTransitions, Json::array({"LeftShoulder", "RightShoulder"})),
            Layer("BallControl", control, controlTransitions), ShotsLayer(), ActionsLayer(), GoalkeepingLayer()}}};
}

// The officials' controller: movement, a flag held in the right arm, and signals over the arms and
// neck. Signals are chosen by Int parameters and not by triggers, so one lasts as long as its
// number stays set.
Json Controllers::Official() {
  Json params = Parameters({{"HasFlag", "Bool"},
                            {"Moving", "Bool"},
                            {"Motion", "Bool"},
                            {"Speed", "Float"},
                            {"AngularSpeed", "Float"},
                            {"Direction", "Float"},
                            {"DirectionA", "Float"},
                            {"HandSignal", "Int"},
                            {"FlagSignal", "Int"},
                            {"FlagHand", "Int"}});
  Json ahead = Speeds({{"Ref_Idle", 0}, {"Ref_Walk", 1.5f}, {"Ref_Jog", 3.6f}, {"Ref_Run", 5.5f}});
  Json back = Speeds({{"Ref_Idle", 0}, {"Ref_WalkBack", 1.3f}, {"Ref_JogBack", 2.6f}});
  Json left = Speeds({{"Ref_Idle", 0}, {"Ref_SideLeft", 2.8f}});
  Json right = Speeds({{"Ref_Idle", 0}, {"Ref_SideRight", 2.8f}});
  // No turning states here, unlike the footballer: even a sharp change of heading is left to the
  // Direction blend.
  Json base = Json::array({State("Idle", "Ref_Idle"),
                           {{"name", "Forward"}, {"motion", ByDirection(back, left, ahead, right)}, {"loop", true}}});
  Json bt = Json::array();
  for (const char* move : {"Moving", "Motion"}) bt.push_back(Go("Idle", "Forward", Json::array({If(move)}), 0.2f));
  bt.push_back(Go("Forward", "Idle", Json::array({IfNot("Moving"), IfNot("Motion")}), 0.25f));
  Json flag = Json::array({Empty("Idle"), State("FlagHold", "Ref_FlagHold")});
  Json ft = Json::array({Go("Idle", "FlagHold", Json::array({If("HasFlag")}), 0.2f),
                         Go("FlagHold", "Idle", Json::array({IfNot("HasFlag")}), 0.2f)});
  Json signals = Json::array({Empty("Idle")}), st = Json::array();
  // The place in this array sets the number: HandSignal 1 is the first entry and 3 the last.
  // Reordering it changes what the numbers mean.
  const char* hand[] = {"Ref_Whistle1", "Ref_Whistle2", "Ref_Card"};
  for (int i = 0; i < 3; ++i) {
    signals.push_back(State(hand[i], hand[i]));
    // The number is i + 1 because 0 is kept for "no signal", which is what the way back below
    // waits for.
    st.push_back(Go("AnyState", hand[i], Json::array({Is("HandSignal", "Equals", static_cast<float>(i + 1))}), 0.15f));
    st.push_back(Go(hand[i], "Idle", Json::array({Is("HandSignal", "Equals", 0)}), 0.3f));
  }
  const char* flags[] = {"Flag_Middle1", "Flag_Middle2", "Flag_Middle3", "Flag_Side1", "Flag_Side2", "Flag_Side3"};
  for (int i = 0; i < 6; ++i) {
    // FlagSignal counts the same way: 1 to 3 are the middle signals, 4 to 6 the side ones.
    // FlagSignal 5 gives i = 4 and so "Flag_Side2".
    Json signal = Is("FlagSignal", "Equals", static_cast<float>(i + 1));
    std::vector<std::pair<std::string, Json>> variants;
    if (i < 3)
      variants.push_back({flags[i], Json::array({signal})});
    else {
      // Side signals have a clip for each hand. FlagHand 1 selects "_L"; "_R" tests the signal
      // alone and so matches as well, which is why the left variant goes in first.
      variants.push_back({std::string(flags[i]) + "_L", Json::array({signal, Is("FlagHand", "Equals", 1)})});
      variants.push_back({std::string(flags[i]) + "_R", Json::array({signal})});
    }
    for (const auto& [clip, conditions] : variants) {
      signals.push_back(State(clip, clip));
      st.push_back(Go("AnyState", clip, conditions, 0.15f));
      st.push_back(Go(clip, "Idle", Json::array({Is("FlagSignal", "Equals", 0)}), 0.3f));
    }
  }
  Json arms = Json::array({"LeftShoulder", "RightShoulder", "Neck"});
  return {{"rootBone", "Root"},
          {"parameters", params},
          {"layers",
           {Layer("Base", base, bt), Layer("Flag", flag, ft, Json::array({"RightShoulder"})),
            Layer("Signals", signals, st, arms)}}};
}

// The menu model's controller has no parameters and no transitions. It starts in Idle, and the two
// ready poses can be reached only by starting them from outside.
Json Controllers::Model() {
  Json states =
      Json::array({State("Idle", "Model_Idle"), State("ReadyHome", "ReadyHome"), State("ReadyAway", "ReadyAway")});
  return {{"rootBone", "Root"}, {"layers", {Layer("Base", states, Json::array())}}};
}

}  // namespace bodygen
