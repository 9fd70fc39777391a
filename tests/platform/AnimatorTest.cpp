/*
 * Drives Animator through whole engine frames on a small test figure and checks the states, poses,
 * events and root motion that result. The fixture builds the model first, then a controller whose
 * clip names are looked up in that model, and Spawn puts both on a new object. Tests set
 * parameters or call Play, step the engine by 0.1 s a frame, and read the outcome from the
 * animator or the bone transforms. Further tests cover ClipPlayer, blend weights, loading from
 * content files and the messages for faulty controllers.
 */
#include <gtest/gtest.h>

#include "TestBody.h"
#include "platform/AnimationEventReceiver.h"
#include "platform/AnimationService.h"
#include "platform/Animator.h"
#include "platform/ClipPlayer.h"
#include "platform/Model.h"
#include "platform/RootMotionReceiver.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// The tests address layers by their place here: Base 0, Actions 1, Upper 2, Nods 3. Parameters
// count the same way, so Speed is 2, and Stroll is state 3 of Base. Reordering any of them breaks
// those numbers. The children of Stroll stand out of threshold order on purpose of the blend test,
// which expects them sorted.
const char* kController = R"({
  "rootBone": "Root",
  "parameters": [
    { "name": "Moving", "type": "Bool" },
    { "name": "Kick", "type": "Trigger" },
    { "name": "Speed", "type": "Float" },
    { "name": "Style", "type": "Int", "default": 2 }
  ],
  "layers": [
    { "name": "Base", "defaultState": "Idle",
      "states": [ { "name": "Idle", "motion": "Idle" }, { "name": "Walk", "motion": "Walk" },
                  { "name": "Turn", "motion": "Turn" },
                  { "name": "Stroll", "motion": { "blend": "1D", "parameter": "Speed",
                    "children": [ { "motion": "Walk", "threshold": 1 }, { "motion": "Idle", "threshold": 0 } ] } } ],
      "transitions": [
        { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Moving", "mode": "If" } ], "duration": 0.2 },
        { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "Moving", "mode": "IfNot" } ],
          "exitTime": 0.5, "duration": 0.1 } ] },
    { "name": "Actions",
      "states": [ { "name": "Idle" }, { "name": "Kick", "motion": "Kick" } ],
      "transitions": [
        { "from": "AnyState", "to": "Kick", "conditions": [ { "parameter": "Kick", "mode": "If" } ], "duration": 0 },
        { "from": "Kick", "to": "Idle", "exitTime": 1, "duration": 0.2 } ] },
    { "name": "Upper", "weight": 0.5, "mask": ["Chest"], "states": [ { "name": "Wave", "motion": "Wave" } ] },
    { "name": "Nods", "blending": "Additive", "states": [ { "name": "Still" }, { "name": "Nod", "motion": "Nod" } ] }
  ]
})";

// Keeps what the animator hands over.
class Receiver : public Component, public RootMotionReceiver, public AnimationEventReceiver {
 public:
  // With a receiver on the object the animator leaves the transform to it, so the body moves only
  // while apply is set.
  void OnAnimatorMove(Animator& a) override {
    moves++;
    velocity = a.velocity();
    if (apply) a.ApplyBuiltinRootMotion();
  }
  void OnAnimationEvent(const AnimationEvent& e) override {
    events.push_back(std::string(e.name));
    // Reads the layer's time at the moment of delivery, which lets a test tell in which frame the
    // event came.
    eventTimes.push_back(GetComponent<Animator>()->GetCurrentStateInfo(e.layer).normalizedTime);
    eventInts.push_back(e.intParameter);
  }
  bool apply = false;
  int moves = 0;
  Vector3 velocity{0};
  std::vector<std::string> events;
  std::vector<float> eventTimes;
  std::vector<int> eventInts;
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The model has to exist before the controller is built, because the clip lookup searches it.
  // The avatar maps Chest to the bone named Spine, so masks and human bones reach a bone whose
  // name differs.
  AnimatorTest() {
    engine->AddService(std::make_unique<AnimationService>());
    std::string text = TestBody::Build().Text();
    model = Model::FromBytes({text.begin(), text.end()}, "figure.gltf");
    auto avatar = std::make_shared<Avatar>();
    avatar->SetBoneName(HumanBone::Chest, "Spine");
    controller = Controller(kController);
    this->avatar = avatar;
  }
  // extraClip takes precedence over a model clip of the same name, and it must be set before this
  // call, since the names are resolved while the JSON is read.
  std::shared_ptr<AnimatorController> Controller(const char* json) {
    return AnimatorController::FromJson(Json::parse(json), "test", [this](const std::string& name) {
      return extraClip && extraClip->name() == name ? extraClip : model->FindClip(name);
    });
  }
  // Each call makes a separate object, so two animators can share one controller and still run
  // apart. Without an argument the fixture's controller is used.
  Animator& Spawn(std::shared_ptr<AnimatorController> c = nullptr) {
    SceneObject* o = model->Instantiate();
    Animator& a = o->AddComponent<Animator>();
    a.SetAvatar(avatar);
    a.SetController(c ? c : controller);
    return a;
  }
  // The path must lead to an existing bone, as the result of Find is used without a check.
  static Quaternion Local(Animator& a, const char* path) {
    return a.transform().Find(path)->localRotation();
  }
  static float Angle(Quaternion a, Quaternion b) { return Rotations::Angle(a, b); }

  TestEngine engine{0.1};
  std::shared_ptr<Model> model;
  std::shared_ptr<AnimatorController> controller;
  std::shared_ptr<Avatar> avatar;
  std::shared_ptr<AnimationClip> extraClip;
};

// Each path runs from the animator's object. Head lies below Spine, so a mask that names the chest
// covers it too, while the leg hangs from Hips and stays outside.
const char* kSpine = "Root/Hips/Spine";
const char* kHead = "Root/Hips/Spine/Head";
const char* kLeg = "Root/Hips/LeftUpperLeg";

TEST_F(AnimatorTest, LayersOverrideByWeightWithinTheirMaskAndAddOnTop) {
  ASSERT_TRUE(controller);
  Animator& a = Spawn();
  engine.Frames(1);
  Quaternion lean = Rotations::AngleAxis(10, {1, 0, 0}), wave = Rotations::AngleAxis(40, {0, 0, 1});
  // Half of the wave over the lean on the spine and the head below it; the leg is outside the mask.
  EXPECT_LT(Angle(Local(a, kSpine), glm::slerp(lean, wave, 0.5f)), 0.5f);
  EXPECT_NEAR(Angle(Local(a, kHead), Rotations::Identity()), 20.0f, 0.5f);
  EXPECT_LT(Angle(Local(a, kLeg), Rotations::Identity()), 0.01f);

  // At full weight the wave replaces the lean entirely; at weight 0 further down only the lean is
  // left.
  a.SetLayerWeight(2, 1);
  engine.Frames(1);
  EXPECT_LT(Angle(Local(a, kSpine), wave), 0.01f);
  a.SetLayerWeight(2, 0);
  // Starts at 0.5, and the one frame that follows adds 0.1, which gives the 0.6 used below.
  a.Play("Nod", 3, 0.5f);
  engine.Frames(1);
  EXPECT_LT(Angle(Local(a, kSpine), lean), 0.01f);
  // The nod adds what it moved since its first frame: 30° x 0.6 of the way.
  EXPECT_NEAR(Angle(Local(a, kHead), Rotations::Identity()), 18.0f, 0.1f);
  EXPECT_FLOAT_EQ(a.GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, TransitionsWaitForTheirConditionsAndExitTimes) {
  Animator& a = Spawn();
  engine.Frames(3);
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_FALSE(a.IsInTransition(0));
  a.SetBool("Moving", true);
  // The transition starts in this frame at progress 0. With 0.2 s to run, the next frame brings it
  // to 0.5 and the third one ends it, so the checks below step one frame at a time.
  engine.Frames(1);
  ASSERT_TRUE(a.IsInTransition(0));
  AnimatorTransitionInfo t = a.GetTransitionInfo(0);
  EXPECT_TRUE(t.IsName("Idle -> Walk"));
  EXPECT_EQ(t.fullPathHash, Animator::StringToHash("Base.Idle -> Walk"));
  EXPECT_FLOAT_EQ(t.duration, 0.2f);
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));  // the state it leaves, until it has left
  EXPECT_TRUE(a.GetNextStateInfo(0).IsName("Base.Walk"));
  engine.Frames(1);
  EXPECT_NEAR(a.GetTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);
  engine.Frames(1);
  EXPECT_FALSE(a.IsInTransition(0));
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Walk"));

  // Back to idle only once the walk is half through a round.
  a.Play("Walk", 0, 0.05f);
  a.SetBool("Moving", false);
  int frames = 0;
  // The limit of 20 ends the loop if the transition does not come, and the count then fails the
  // test instead of hanging it.
  while (!a.IsInTransition(0) && frames < 20) {
    engine.Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 5);
  EXPECT_GE(a.GetCurrentStateInfo(0).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsGone) {
  Animator& a = Spawn();
  auto& r = a.object().AddComponent<Receiver>();
  a.SetTrigger("Kick");
  // A pending trigger reads as true through GetBool until a transition uses it up, which is how
  // the test sees it go.
  EXPECT_TRUE(a.GetBool("Kick"));
  engine.Frames(1);
  EXPECT_TRUE(a.GetCurrentStateInfo(1).IsName("Kick"));
  EXPECT_FALSE(a.GetBool("Kick"));
  // 1.5 s covers the kick up to its exit time and the 0.2 s fade. Had the trigger survived, the
  // AnyState transition would have started the kick again.
  engine.Frames(15);
  EXPECT_TRUE(a.GetCurrentStateInfo(1).IsName("Idle"));
  EXPECT_FALSE(a.IsInTransition(1));
  // The contact event came once, as the kick passed 0.4 of its length.
  ASSERT_EQ(r.events, std::vector<std::string>{"Contact"});
  EXPECT_EQ(r.eventInts[0], 7);
  EXPECT_GE(r.eventTimes[0], 0.4f - 1e-4f);
  // The event belongs to the first frame that reaches 0.4, so the time seen can be at most one
  // step of 0.1 later. The small margins allow for rounding.
  EXPECT_LT(r.eventTimes[0], 0.5f + 1e-4f);

  // No frame runs between setting and resetting, so the layer has had no chance to act on the
  // trigger.
  a.SetTrigger("Kick");
  a.ResetTrigger("Kick");
  engine.Frames(2);
  EXPECT_TRUE(a.GetCurrentStateInfo(1).IsName("Idle"));
}

TEST_F(AnimatorTest, DampedFloatsEaseInWithoutOvershootAndStepAlike) {
  Animator& a = Spawn();
  Animator& b = Spawn();
  float last = 0;
  for (int i = 0; i < 30; ++i) {
    // The last two arguments are the damping time and the time step. The value must rise at every
    // one of the 30 steps and not pass 1.
    a.SetFloat("Speed", 1, 0.3f, 0.1f);
    b.SetFloat("Speed", 1, 0.3f, 0.1f);
    float v = a.GetFloat("Speed");
    EXPECT_GT(v, last);
    EXPECT_LE(v, 1.0f);
    // Two animators fed the same calls must agree exactly, not just nearly.
    EXPECT_EQ(v, b.GetFloat("Speed"));
    last = v;
    // After three steps, 0.3 s in all, the value must still be on its way, which rules out a jump
    // straight to the target.
    if (i == 2) {
      EXPECT_LT(v, 0.8f);
    }
  }
  EXPECT_GT(last, 0.999f);
  // With a time step of 0 no time passes, so even a new target leaves the value as it is.
  a.SetFloat("Speed", 0, 0.3f, 0);
  EXPECT_EQ(a.GetFloat("Speed"), last);
  // Without damping arguments the value is set at once.
  a.SetFloat("Speed", 0.25f);
  EXPECT_EQ(a.GetFloat("Speed"), 0.25f);
  EXPECT_EQ(a.GetInteger("Style"), 2);
}

// What a replay keeps of a layer and how it puts it back.
struct Recorded {
  int hash;
  float time;
  bool isTrans;
  int transHash;
  float transTime, transDuration;
};
// The transition fields are zeroed outside a transition, so Restore has to go by isTrans and not
// by the hash.
Recorded Record(const Animator& a, int layer) {
  auto s = a.GetCurrentStateInfo(layer);
  auto t = a.GetTransitionInfo(layer);
  bool in = a.IsInTransition(layer);
  return {s.fullPathHash, s.normalizedTime, in, in ? t.fullPathHash : 0, in ? t.normalizedTime : 0, in ? t.duration : 0};
}
// Does nothing while the layer is already in a transition, so a caller must first end one with
// Rebind or Play. In a recorded transition the hash goes to CrossFade, together with the progress
// already made, and otherwise the state is played from its recorded time.
void Restore(Animator& a, int layer, const Recorded& r) {
  if (a.IsInTransition(layer)) return;
  if (r.isTrans)
    a.CrossFade(r.transHash, r.transDuration, layer, 0, r.transTime);
  else
    a.Play(r.hash, layer, r.time);
}

TEST_F(AnimatorTest, CrossFadesRestoreFromTheirRecordedTransition) {
  Animator& a = Spawn();
  Animator& b = Spawn();
  a.SetBool("Moving", true);
  b.SetBool("Moving", true);
  engine.Frames(2);
  ASSERT_TRUE(a.IsInTransition(0));
  Recorded rec = Record(a, 0);
  // Rebind also returns the parameters to their defaults, so Moving has to be set again for b to
  // go on under the same conditions as a.
  b.Rebind();
  b.SetBool("Moving", true);
  Restore(b, 0, rec);
  ASSERT_TRUE(b.IsInTransition(0));
  EXPECT_EQ(b.GetTransitionInfo(0).fullPathHash, rec.transHash);
  EXPECT_TRUE(b.GetTransitionInfo(0).IsName("Idle -> Walk"));
  EXPECT_NEAR(b.GetTransitionInfo(0).normalizedTime, 0.5f, 1e-4f);
  // Restore passes a start offset of 0, yet Walk must stand where it does in a. Half of the 0.2 s
  // fade has gone by, so the restored state has to be moved on by that time as well.
  EXPECT_NEAR(b.GetNextStateInfo(0).normalizedTime, a.GetNextStateInfo(0).normalizedTime, 1e-4f);
  engine.Frames(2);
  EXPECT_TRUE(b.GetCurrentStateInfo(0).IsName("Walk"));
  EXPECT_NEAR(b.GetCurrentStateInfo(0).normalizedTime, a.GetCurrentStateInfo(0).normalizedTime, 1e-4f);

  // A fade asked for by code, with no authored transition, restores to its destination.
  a.CrossFade("Turn", 0.5f, 0);
  engine.Frames(1);
  rec = Record(a, 0);
  EXPECT_TRUE(a.GetTransitionInfo(0).IsName("Walk -> Turn"));
  // For a fade made by code the transition's hash is that of the state it leads to, whereas the
  // authored one above has a hash of its own. CrossFade has to accept both kinds.
  EXPECT_EQ(rec.transHash, Animator::StringToHash("Base.Turn"));
  // Ends the transition b may be in, since Restore would return early otherwise. It also gives b
  // another source state.
  b.Play("Idle", 0, 0);
  Restore(b, 0, rec);
  EXPECT_TRUE(b.GetNextStateInfo(0).IsName("Turn"));
  // The hash names only the destination, so the fade starts from the state b is in and not from
  // the Walk that a left.
  EXPECT_TRUE(b.GetTransitionInfo(0).IsName("Idle -> Turn"));
}

TEST_F(AnimatorTest, RootMotionMovesTheBodyAsFarAsTheClipSays) {
  Animator& a = Spawn();
  // Turned by 90° about y, the figure's forward z points along x, so the travel must follow the
  // object's own heading.
  a.transform().SetRotation(Rotations::AngleAxis(90, {0, 1, 0}));
  a.SetBool("Moving", true);
  a.Play("Walk", 0, 0);
  engine.Frames(15);  // 1.5 s, over the end of the first round
  // 1.5 s at 1.5 units a second gives 2.25. The clip starts over on the way, and that jump back to
  // its first key must not be counted as movement.
  EXPECT_NEAR(a.transform().position().x, 2.25f, 1e-3f);
  EXPECT_NEAR(a.transform().position().z, 0.0f, 1e-3f);
  EXPECT_NEAR(glm::length(a.velocity()), 1.5f, 1e-3f);
  // The travel left the pose: the root bone stays over the object.
  EXPECT_LT(glm::length(a.transform().Find("Root")->localPosition()), 1e-5f);

  a.Play("Turn", 0, 0);
  // Turn is 1 s long and 12 frames run 0.2 s past its end, yet the body has gone just from 90° to
  // 180°, so nothing is added after the end.
  engine.Frames(12);
  EXPECT_NEAR(Angle(a.transform().rotation(), Rotations::AngleAxis(180, {0, 1, 0})), 0.0f, 0.05f);
  // The rotation is taken out of the root bone as it goes to the object; left in both places it
  // would turn the figure twice.
  EXPECT_LT(Angle(a.transform().Find("Root")->localRotation(), Rotations::Identity()), 0.01f);
}

TEST_F(AnimatorTest, ARootMotionReceiverGetsTheMotionInstead) {
  Animator& a = Spawn();
  auto& r = a.object().AddComponent<Receiver>();
  a.SetBool("Moving", true);
  a.Play("Walk", 0, 0);
  engine.Frames(4);
  // One call for each frame. The velocity is reported although the object stays where it was.
  EXPECT_EQ(r.moves, 4);
  EXPECT_NEAR(r.velocity.z, 1.5f, 1e-3f);
  EXPECT_EQ(a.transform().position(), Vector3(0));
  r.apply = true;
  engine.Frames(2);
  // Only the two frames since apply was set count: 0.2 s at 1.5 is 0.3, and the travel of the
  // first four frames is not made up.
  EXPECT_NEAR(a.transform().position().z, 0.3f, 1e-4f);

  // A blend moves by the shares of its clips.
  a.SetFloat("Speed", 0.5f);
  a.Play("Stroll", 0, 0);
  engine.Frames(1);
  // Speed 0.5 lies halfway between the thresholds 0 and 1, so Walk has half the weight and gives
  // 0.75 of its 1.5, while Idle adds no travel.
  EXPECT_NEAR(r.velocity.z, 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, RebindStartsOverFromTheDefaults) {
  Animator& a = Spawn();
  a.Play("Walk", 0, 0.3f);
  a.SetBool("Moving", true);
  a.SetInteger("Style", 5);
  a.SetLayerWeight(2, 1);
  engine.Frames(3);
  // The checks follow with no frame between, so states, parameters, layer weights and bones must
  // all be reset within the call. The weight returns to the 0.5 of the controller, not to 1.
  a.Rebind();
  EXPECT_TRUE(a.GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_EQ(a.GetCurrentStateInfo(0).normalizedTime, 0.0f);
  EXPECT_FALSE(a.GetBool("Moving"));
  EXPECT_EQ(a.GetInteger("Style"), 2);
  EXPECT_FLOAT_EQ(a.GetLayerWeight(2), 0.5f);
  // The spine is back in the model's rest pose, without even the lean of Idle, until the next
  // frame poses it.
  EXPECT_LT(Angle(Local(a, kSpine), Rotations::Identity()), 0.01f);
}

TEST_F(AnimatorTest, StatesAreFoundByNameHashOrLayerAndBadNamesAreReportedOnce) {
  Animator& a = Spawn();
  a.Play("Turn", 0, 0.5f);
  // Play takes effect at once, so the state can be read before any frame has run.
  AnimatorStateInfo s = a.GetCurrentStateInfo(0);
  EXPECT_EQ(s.name, "Turn");
  EXPECT_EQ(s.fullPathHash, Animator::StringToHash("Base.Turn"));
  EXPECT_EQ(s.shortNameHash, Animator::StringToHash("Turn"));
  EXPECT_FLOAT_EQ(s.normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(s.length, 1.0f);
  a.Play("Kick");  // the first layer that has it
  EXPECT_EQ(a.GetCurrentStateName(1), "Kick");
  EXPECT_EQ(a.GetLayerIndex("Upper"), 2);
  EXPECT_EQ(a.GetLayerName(3), "Nods");

  testing::internal::CaptureStderr();
  a.Play("Dance");
  a.Play("Dance");
  a.SetFloat("Moving", 1);
  a.SetFloat("Height", 1);
  EXPECT_EQ(a.GetFloat("Height"), 0.0f);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("no such state on that layer (\"Dance\")"), std::string::npos) << log;
  // Searches again from behind the first "Dance"; finding nothing shows that the second call was
  // not logged.
  EXPECT_EQ(log.find("Dance", log.find("Dance") + 5), std::string::npos);
  EXPECT_NE(log.find("parameter of another kind (\"Moving\")"), std::string::npos);
  EXPECT_NE(log.find("no such parameter (\"Height\")"), std::string::npos);
  // A Play with an unknown name leaves the running state alone.
  EXPECT_EQ(a.GetCurrentStateName(0), "Turn");
}

TEST_F(AnimatorTest, HumanBonesComeThroughTheAvatarAndHeldScalesStay) {
  auto grow = std::make_shared<AnimationClip>("Grow");
  // Both keys hold scale 2, so the clip writes 2 at whatever time it is sampled, and any other
  // scale on the head must come from the held value.
  ASSERT_TRUE(grow->AddCurve("Head", AnimationClip::Channel::Scale, AnimationClip::Interpolation::Linear, {0, 1},
                             {2, 2, 2, 2, 2, 2}));
  // Must come before the Controller call on the next line, which looks the clip up by name.
  extraClip = grow;
  Animator& a = Spawn(Controller(R"({ "layers": [ { "name": "Base", "states": [ { "name": "Grow", "motion": "Grow" } ] } ] })"));
  EXPECT_EQ(a.GetBoneTransform(HumanBone::Chest), a.transform().Find(kSpine));
  EXPECT_EQ(a.GetBoneTransform(HumanBone::Head), a.transform().Find(kHead));
  // A human bone the figure does not have gives null, so a caller must check the result.
  EXPECT_EQ(a.GetBoneTransform(HumanBone::Neck), nullptr);
  engine.Frames(1);
  EXPECT_EQ(a.transform().Find(kHead)->localScale(), Vector3(2));
  a.SetBoneLocalScale(HumanBone::Head, {1.5f, 1.5f, 1.5f});
  a.SetBoneLocalScale(*a.transform().Find(kLeg), {1, 1.2f, 1});  // not animated: simply set
  engine.Frames(2);
  // The clip goes on writing 2 in these frames, so 1.5 remains only because the held scale is
  // applied over it.
  EXPECT_EQ(a.transform().Find(kHead)->localScale(), Vector3(1.5f));
  EXPECT_EQ(a.transform().Find(kLeg)->localScale(), Vector3(1, 1.2f, 1));
}

TEST_F(AnimatorTest, DisabledAnimatorsStandStill) {
  Animator& a = Spawn();
  a.Play("Walk", 0, 0);
  engine.Frames(2);
  a.SetEnabled(false);
  float time = a.GetCurrentStateInfo(0).normalizedTime;
  engine.Frames(3);
  EXPECT_EQ(a.GetCurrentStateInfo(0).normalizedTime, time);
  a.SetEnabled(true);
  engine.Frames(1);
  // Only one step is added, so the three frames spent disabled are not caught up on.
  EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, time + 0.1f, 1e-5f);
}

TEST_F(AnimatorTest, ClipPlayerPlaysOneClipOnce) {
  SceneObject& head = engine->CreateObject("head");
  // The clip's track is named eyelids, so the lid has to be a child of the object that carries the
  // player.
  SceneObject& lid = engine->CreateObject("eyelids", &head.transform());
  auto blink = std::make_shared<AnimationClip>("blink");
  ASSERT_TRUE(blink->AddCurve("eyelids", AnimationClip::Channel::Scale, AnimationClip::Interpolation::Linear,
                              {0, 0.1f, 0.2f}, {1, 1, 1, 1, 0, 1, 1, 1, 1}));
  ClipPlayer& p = head.AddComponent<ClipPlayer>();
  p.AddClip(blink);
  EXPECT_FALSE(p.Play("wink"));
  EXPECT_TRUE(p.Play("blink"));
  // One frame of 0.1 s lands on the middle key, where y is 0 and the eye is shut.
  engine.Frames(1);
  EXPECT_NEAR(lid.transform().localScale().y, 0.0f, 1e-4f);
  EXPECT_TRUE(p.IsPlaying("blink"));
  // The time is now 0.3 s, past the clip's 0.2 s. Playing has ended and the last key has been
  // applied, so the lid is not left partly closed.
  engine.Frames(2);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_NEAR(lid.transform().localScale().y, 1.0f, 1e-4f);
}

TEST_F(AnimatorTest, BlendsShareByTheirParameters) {
  const auto& layer = controller->layers()[0];
  const auto& stroll = layer.motions[layer.states[3].motion];
  // The values stand in the order of the controller's parameters, so index 2 is Speed. At 0.25
  // between the thresholds 0 and 1, Idle gets 0.75 and Walk 0.25.
  float parameters[4] = {0, 0, 0.25f, 0};
  float w[2];
  controller->BlendWeights(stroll, parameters, w);
  EXPECT_FLOAT_EQ(w[0], 0.75f);  // sorted by threshold: Idle first
  EXPECT_FLOAT_EQ(w[1], 0.25f);

  AnimatorController::Motion plane;
  plane.kind = AnimatorController::MotionKind::Blend2D;
  plane.parameterX = 0;
  plane.parameterY = 1;
  // The children share one clip index because the weights depend on the positions alone.
  plane.children = {0, 0, 0};
  plane.positions = {{0, 0}, {1, 0}, {0, 1}};
  // Each row serves as the whole parameter array, with x at index 0 and y at 1. The first point
  // lies midway between two children, which share it equally; the second sits on a child, which
  // takes all the weight.
  float at[2][2] = {{0.5f, 0}, {1, 0}};
  float expected[2][3] = {{0.5f, 0.5f, 0}, {0, 1, 0}};
  for (int c = 0; c < 2; ++c) {
    float w3[3];
    controller->BlendWeights(plane, at[c], w3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(w3[i], expected[c][i], 1e-5f) << c << " " << i;
  }
}

TEST(AnimatorContentTest, TemplatesBuildModelsAndAnimatorsFromContentFiles) {
  TestEngine engine;
  engine->AddService(std::make_unique<AnimationService>());
  engine.content.Write("models/figure.gltf", TestBody::Build().Text());
  // Walk has no file in its name and is looked up in clipSource, while the motion for Wave names
  // its file before the # sign. Both ways must find their clip.
  engine.content.Write("animators/figure.json", R"({
    "clipSource": "models/figure.gltf", "rootBone": "Root",
    "layers": [ { "name": "Base", "states": [ { "name": "Walk", "motion": "Walk" },
                                             { "name": "Wave", "motion": "models/figure.gltf#Wave" } ] } ] })");
  engine.content.Write("animators/figure.avatar.json", R"({ "humanBones": { "Chest": "Spine" } })");
  // Without clipSource and without a file in the motion name there is nowhere to look for Run,
  // which gives the message expected at the end.
  engine.content.Write("animators/broken.json", R"({ "layers": [ { "name": "Base", "states": [ { "name": "A", "motion": "Run" } ] } ] })");
  engine.content.Write("templates/figure.json", R"({ "name": "Figure", "components": [
    { "type": "ModelInstance", "model": "models/figure.gltf" },
    { "type": "Animator", "controller": "animators/figure.json", "avatar": "animators/figure.avatar.json",
      "cullingMode": "CullCompletely", "applyRootMotion": true } ] })");
  engine.content.Write("templates/broken.json", R"({ "name": "Broken", "components": [
    { "type": "ModelInstance", "model": "models/figure.gltf" },
    { "type": "Animator", "controller": "animators/broken.json" } ] })");

  SceneObject* figure = engine->Instantiate("figure");
  ASSERT_TRUE(figure);
  auto* a = figure->GetComponent<Animator>();
  ASSERT_TRUE(a && a->isInitialized());
  EXPECT_EQ(a->cullingMode, Animator::CullingMode::CullCompletely);
  a->cullingMode = Animator::CullingMode::AlwaysAnimate;  // no camera draws here
  EXPECT_EQ(a->GetBoneTransform(HumanBone::Chest), figure->transform().Find("Root/Hips/Spine"));
  engine.Frames(2);
  // Two frames of the walk at 1.5 units a second give 0.3 only if the template's applyRootMotion
  // was taken over.
  EXPECT_NEAR(figure->transform().position().z, 0.3f, 1e-4f);
  a->Play("Wave");
  EXPECT_EQ(a->GetCurrentStateName(0), "Wave");

  testing::internal::CaptureStderr();
  SceneObject* broken = engine->Instantiate("broken");
  engine.Frames(1);
  std::string log = testing::internal::GetCapturedStderr();
  // A faulty controller does not stop the object from being made; its animator just stays
  // uninitialised, and a frame with it must pass.
  ASSERT_TRUE(broken);
  EXPECT_FALSE(broken->GetComponent<Animator>()->isInitialized());
  EXPECT_NE(log.find("animator controller animators/broken.json"), std::string::npos) << log;
  EXPECT_NE(log.find("clip \"Run\" names no model file"), std::string::npos) << log;
}

TEST(AnimatorControllerTest, FaultyControllersAreRefusedWithTheirFault) {
  // This lookup finds a clip for whatever name is asked, and the next one finds nothing. Each case
  // picks one, so that a missing clip is reported only where that is the fault being tested.
  auto none = [](const std::string&) { return std::make_shared<AnimationClip>("clip"); };
  auto missing = [](const std::string&) { return std::shared_ptr<AnimationClip>(); };
  struct Case {
    const char* json;
    bool clipsExist;
    const char* message;
  };
  std::vector<Case> cases = {
      {R"([])", true, "not a JSON object"},
      {R"({})", true, "no \"layers\" list"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A", "motion": "Run"}]}]})", false, "clip \"Run\" not found"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A"}, {"name": "A"}]}]})", true, "named twice"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]}]})",
       true, "names a state that does not exist"},
      {R"({"parameters": [{"name": "On", "type": "Bool"}], "layers": [{"name": "Base", "states": [{"name": "A"}],
          "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "On", "mode": "Greater"}]}]}]})",
       true, "does not fit the type"},
      {R"({"parameters": [{"name": "On", "type": "Flag"}], "layers": []})", true, "none of Float"},
      {R"({"layers": [{"name": "Base", "states": [{"name": "A", "motion": {"blend": "1D", "children": [{"motion": "x", "threshold": 0}]}}]}]})",
       true, "needs a float \"parameter\""},
      {R"({"layers": [{"name": "Base", "weight": "full", "states": [{"name": "A"}]}]})", true, "weight is no number"},
      {R"({"layers": [{"name": "Base", "defaultState": "B", "states": [{"name": "A"}]}]})", true, "default state \"B\""},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    auto controller = c.clipsExist ? AnimatorController::FromJson(Json::parse(c.json), "bad.json", none)
                                   : AnimatorController::FromJson(Json::parse(c.json), "bad.json", missing);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(controller) << c.json;
    // Looks for a part of the message, so the wording around it may change while the fault itself
    // must still be named.
    EXPECT_NE(log.find(c.message), std::string::npos) << c.json << "\n" << log;
    EXPECT_NE(log.find("animator controller bad.json"), std::string::npos) << log;
  }
}

}  // namespace
