/*
 * Checks that the animator controllers hold the layers, states, transitions and parameters looked
 * up by name, and that setting parameters leads to the expected states and movement. Models and
 * controllers are loaded once for the suite and held in a static, while each test gets an engine
 * of its own. A behaviour test spawns a body with an animator, sets parameters or plays a state,
 * steps the animator by hand for some seconds and then asks which state a numbered layer is in.
 */
#include <gtest/gtest.h>

#include "platform/AnimationService.h"
#include "platform/Animator.h"
#include "platform/AnimatorController.h"
#include "platform/Model.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// The shipped controllers over the shipped clips, on the shipped bodies.
class Controllers : public ::testing::Test {
 protected:
  Controllers() { engine->AddService(std::make_unique<AnimationService>()); }
  // Loaded once for every test here: the files are large.
  static void SetUpTestSuite() {
    // An engine for the time of loading only: it ends with this function, while what was loaded
    // under it stays in kept.
    TestEngine reading{1.0 / 30, true};
    // Held first, so that the controllers find each clip file loaded already.
    for (const char* m : {"player.glb", "referee.glb", "model.glb", "clips_locomotion.glb", "clips_ball.glb",
                          "clips_actions.glb", "clips_keeper.glb", "clips_officials.glb", "clips_model.glb"})
      kept.models.push_back(Model::Load(std::string("models/") + m));
    for (const char* c : {"footballer.json", "official.json", "model.json"})
      kept.controllers.push_back(AnimatorController::Load(std::string("animators/") + c));
  }
  // Lets go of the assets when the suite ends rather than at program exit, when statics are
  // destroyed.
  static void TearDownTestSuite() { kept = {}; }
  // Entries go in unchecked during the set-up; LoadWithEveryClipTheyName is the test that looks
  // for null ones.
  struct Kept {
    std::vector<std::shared_ptr<AnimatorController>> controllers;
    std::vector<std::shared_ptr<Model>> models;
  };
  static inline Kept kept;
  // Makes a new body with its own animator at each call, so parameters set on one do not reach
  // another. The caller gets a reference to a component of the scene object and does not own it.
  Animator& Spawn(const char* model, const char* controller) {
    auto m = Model::Load(std::string("models/") + model);
    EXPECT_TRUE(m) << model;
    SceneObject* o = m->Instantiate();
    Animator& a = o->AddComponent<Animator>();
    a.SetController(AnimatorController::Load(std::string("animators/") + controller));
    EXPECT_TRUE(a.isInitialized()) << controller;
    return a;
  }
  // Steps this one animator and runs no engine frame, so other bodies in the scene stand still
  // meanwhile. Time goes in steps of a thirtieth of a second: 0.2 seconds is about six updates.
  void Run(Animator& a, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 30) a.Update(1.0f / 30);
  }
  TestEngine engine{1.0 / 30, true};
};

TEST_F(Controllers, LoadWithEveryClipTheyName) {
  for (const auto& c : kept.controllers) EXPECT_TRUE(c);
  for (const auto& m : kept.models) EXPECT_TRUE(m);
}

TEST_F(Controllers, TheFootballersLayersStatesAndTransitionsAreWhereTheGameLooksForThem) {
  auto c = AnimatorController::Load("animators/footballer.json");
  ASSERT_TRUE(c);
  struct Layer {
    int index;
    const char* name;
  };
  // The index counts as much as the name, since states are asked for by layer number: the tests
  // below read kicks from layer 6 and the keeper from layer 8.
  for (Layer l : {Layer{0, "Base"},
                  {1, "Dribbling"},
                  {4, "UpBody"},
                  {5, "BallControl"},
                  {6, "Shots"},
                  {7, "Actions"},
                  {8, "Goalkeeping"}})
    EXPECT_EQ(c->FindLayer(l.name), l.index) << l.name;
  for (int layer : {1, 5, 6, 7, 8}) {
    // defaultState is an index into the layer's own list of states, so it is resolved before the
    // name and motion are read.
    const auto& idle = c->layers()[layer].states[c->layers()[layer].defaultState];
    EXPECT_EQ(idle.name, "Idle") << layer;
    EXPECT_EQ(idle.motion, -1) << "layer " << layer << " at rest leaves the body to the layers below";
  }
  struct Name {
    int layer;
    std::string name;
  };
  std::vector<Name> states{{0, "Idle"},    {0, "Forward"},    {0, "TurnLeft"}, {0, "TurnRight"},
                           {1, "Forward"}, {1, "StableTurn"}, {7, "Skill_1"},  {8, "StealBall"},
                           {8, "Ready"},   {8, "TurnUpL"},    {8, "TurnUpR"}};
  for (const char* s : {"WallPos_0", "WallPos_1", "WallPos_2", "Posture_0", "Posture_1", "Posture_2", "Warm_1",
                        "Warm_2", "Warm_3", "Jump_1", "Jump_2"})
    states.push_back({7, s});
  // Each name here stands for two states, one for each side: "JumpT1" gives "JumpT1Left" and
  // "JumpT1Right", 46 in all.
  for (const char* s :
       {"JumpT1",     "JumpT2",     "JumpB1_1",   "JumpB1_2",  "JumpB2_1",  "JumpB2_2",  "JumpB3",    "BlockOn1_1",
        "BlockOn1_2", "BlockOn2",   "BlockOn3",   "TakeBall1", "TakeBall2", "TakeBall3", "TakeBall4", "TakeBall5",
        "BlockSide1", "BlockSide2", "BlockSide3", "JumpA1",    "JumpA2_1",  "JumpA2_2",  "JumpA3"})
    for (const char* side : {"Left", "Right"}) states.push_back({8, std::string(s) + side});
  for (const auto& s : states)
    EXPECT_GE(c->FindState(s.layer, AnimatorController::Hash(s.name)), 0) << s.layer << " " << s.name;
  std::vector<Name> transitions{
      {0, "Forward -> TurnLeft"}, {0, "Forward -> TurnRight"}, {1, "Forward -> TurnLeft"}, {1, "Forward -> TurnRight"}};
  // The dive's name carries the whole side and the turn only its first letter, as in "JumpA3Left
  // -> TurnUpL".
  for (const char* save : {"JumpA3", "JumpB2_1", "JumpB2_2", "JumpB3"})
    for (const char* side : {"Left", "Right"})
      transitions.push_back({8, std::string(save) + side + " -> TurnUp" + side[0]});
  for (const auto& t : transitions)
    EXPECT_GE(c->FindTransition(t.layer, AnimatorController::Hash(t.name)), 0) << t.layer << " " << t.name;
  for (const char* p :
       {"Idle",      "Holding",      "Dribbling", "Guard",      "Moving",    "Motion",    "Input",     "TurnUp",
        "Speed",     "AngularSpeed", "Direction", "DirectionA", "Foot",      "TurnDir",   "Skill_Id",  "Skill",
        "Stumble",   "Fall",         "Slide",     "Steal_1",    "Steal_2",   "Sadness_1", "Sadness_2", "Sadness_3",
        "Sadness_4", "Control_2",    "Control_3", "Control_4",  "Control_5", "Control_6", "Kick_1",    "Kick_2",
        "Head_1",    "Head_2",       "ThrowIn",   "Hand_1",     "Hand_2",    "Hand_3",    "Shot_1",    "Shot_2",
        "Shot_3",    "Shot_4",       "Pass_2",    "Pass_3",     "Pass_4",    "Pass_5"})
    EXPECT_GE(c->FindParameter(AnimatorController::Hash(p)), 0) << p;
}

TEST_F(Controllers, AKickTriggerPlaysTheClipOfTheKickingFootAndReturnsToIdle) {
  Animator& a = Spawn("player.glb", "footballer.json");
  // Foot chooses the side of the clip: 2 leads to the "_R" state and 1 to the "_L" state. It is
  // set before the trigger, so the choice is there when the trigger is handled.
  a.SetInteger("Foot", 2);
  a.SetTrigger("Shot_1");
  Run(a, 0.2f);
  EXPECT_EQ(a.GetCurrentStateName(6), "Shot_1_R");
  a.SetInteger("Foot", 1);
  a.SetTrigger("Pass_2");
  Run(a, 0.2f);
  // The second kick is asked for while the first still plays, so after 0.2 seconds the layer may
  // still be blending; the new kick then counts as the next state.
  EXPECT_TRUE(a.GetCurrentStateName(6) == "Pass_2_L" || a.GetNextStateInfo(6).name == "Pass_2_L");
  Run(a, 1.5f);
  EXPECT_EQ(a.GetCurrentStateName(6), "Idle");
  EXPECT_FALSE(a.IsInTransition(6));
}

// A dribbler standing with the ball shields it in "StableTurn" while TurnDir is 1, and goes back
// to his dribbling when it is 0 again.
TEST_F(Controllers, ADribblerShieldsTheBallWhileTurnDirIsSet) {
  Animator& a = Spawn("player.glb", "footballer.json");
  a.SetBool("Dribbling", true);
  a.SetBool("Motion", true);
  Run(a, 0.5f);
  // An ASSERT, because the steps after it mean something only when the dribbling state has been
  // reached.
  ASSERT_EQ(a.GetCurrentStateName(1), "Forward");
  a.SetInteger("TurnDir", 1);
  Run(a, 0.5f);
  EXPECT_EQ(a.GetCurrentStateName(1), "StableTurn");
  Run(a, 1.5f);
  EXPECT_EQ(a.GetCurrentStateName(1), "StableTurn") << "held while he shields";
  a.SetInteger("TurnDir", 0);
  Run(a, 0.5f);
  EXPECT_EQ(a.GetCurrentStateName(1), "Forward");
}

TEST_F(Controllers, AGoodKeeperTurnsUpAfterALongDive) {
  Animator& a = Spawn("player.glb", "footballer.json");
  a.SetBool("TurnUp", true);
  // Starts the dive directly on layer 8 at its beginning, so the test depends only on how the dive
  // is left, not on how it is entered.
  a.Play("JumpB2_1Left", 8, 0);
  Run(a, 1.7f);
  bool turning = a.GetCurrentStateName(8) == "TurnUpL" || a.GetTransitionInfo(8).name == "JumpB2_1Left -> TurnUpL";
  EXPECT_TRUE(turning) << a.GetCurrentStateName(8);
  Run(a, 2.0f);
  EXPECT_EQ(a.GetCurrentStateName(8), "Idle");
}

// The locomotion blend carries the body the way Direction asks (positive to his right, +x) at
// the clips' speed: ahead, to either side, backwards.
TEST_F(Controllers, RunningOnRootMotionCarriesTheBodyAtTheClipsSpeed) {
  // Direction is in degrees and travel is speed times its sine in x and cosine in z: 90 at 2.8
  // gives {2.8, 0, 0}, and 180 gives {0, 0, -2.8}. The height is not compared.
  const struct {
    const char* move;
    float direction, speed;
    Vector3 travel;  // over one second
  } cases[] = {{"Motion", 0, 5.6f, {0, 0, 5.6f}},
               {"Moving", 90, 2.8f, {2.8f, 0, 0}},
               {"Moving", -90, 2.8f, {-2.8f, 0, 0}},
               {"Moving", -90, 1.3f, {-1.3f, 0, 0}},
               {"Moving", 180, 2.8f, {0, 0, -2.8f}}};
  for (const auto& c : cases) {
    Animator& a = Spawn("player.glb", "footballer.json");
    a.SetBool(c.move, true);
    a.SetFloat("Direction", c.direction);
    a.SetFloat("Speed", c.speed);
    Run(a, 0.5f);
    EXPECT_EQ(a.GetCurrentStateName(0), "Forward") << c.direction;
    // Measured only after half a second, so that the blend from standing to running does not
    // shorten the distance.
    Vector3 start = a.transform().position();
    Run(a, 1.0f);
    Vector3 moved = a.transform().position() - start;
    EXPECT_NEAR(moved.x, c.travel.x, 0.3f) << c.direction << " at " << c.speed;
    EXPECT_NEAR(moved.z, c.travel.z, 0.3f) << c.direction << " at " << c.speed;
    a.object().SetActive(false);
  }
}

TEST_F(Controllers, OfficialsSignalByTheirIntegersAndTheMenuModelPlaysItsPoses) {
  Animator& ref = Spawn("referee.glb", "official.json");
  ref.SetInteger("FlagSignal", 5);
  ref.SetInteger("FlagHand", 1);
  Run(ref, 0.3f);
  EXPECT_EQ(ref.GetCurrentStateName(2), "Flag_Side2_L");
  // Both signals show on layer 2, so the flag is cleared as the card is asked for, and the longer
  // run leaves time to change from one to the other.
  ref.SetInteger("FlagSignal", 0);
  ref.SetInteger("HandSignal", 3);
  Run(ref, 0.6f);
  EXPECT_EQ(ref.GetCurrentStateName(2), "Ref_Card");
  Animator& model = Spawn("model.glb", "model.json");
  for (const char* pose : {"ReadyHome", "ReadyAway", "Idle"}) {
    model.Play(pose, 0);
    Run(model, 0.1f);
    EXPECT_EQ(model.GetCurrentStateName(0), pose);
  }
}

}  // namespace
