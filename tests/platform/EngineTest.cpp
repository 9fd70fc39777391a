/*
 * Runs a small engine frame by frame and checks the order in which objects, components, routines,
 * timers and scenes change. Probe writes its lifecycle hooks to a shared journal and Counter
 * exposes how far a routine has come, so a test can act, advance some frames and compare. Scenes
 * and templates are written as JSON into the test engine's content before they are loaded. Many
 * effects are split between the call itself and a later frame, so the number of frames between two
 * checks is part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/Scene.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Shared by every Probe and filled in call order. It outlives the engines, whose teardown can
// still add entries, so the fixture clears it before each test.
std::vector<std::string> journal;

// Logs lifecycle hooks as label and event, such as "probe.create". The per-frame hooks only count,
// so that the last journal entry stays the last lifecycle change however many frames have run.
class Probe : public Component {
 public:
  std::string label = "probe";
  float speed = 0;
  Probe* other = nullptr;
  void Read(const ContentReader& r) override {
    r.Get("label", label);
    r.Get("speed", speed);
    // Content names an object by path and the field receives that object's Probe. "/b" starts at
    // the top level, while "cell" is looked up below the object that holds the component.
    r.Ref("other", other);
  }
  void OnCreate() override { journal.push_back(label + ".create"); }
  void OnEnable() override { journal.push_back(label + ".enable"); }
  void OnDisable() override { journal.push_back(label + ".disable"); }
  void OnStart() override { journal.push_back(label + ".start"); }
  void OnFrame() override { ++frames; }
  void OnAfterAnimation() override { ++lateFrames; }
  void OnDestroy() override { journal.push_back(label + ".destroy"); }
  int frames = 0, lateFrames = 0;
};

class Counter : public Component {
 public:
  int steps = 0;
  bool done = false;
  // Counts before it waits, so the first step happens inside StartRoutine. Count(3) reaches 1 at
  // the start, 2 and 3 in the next two frames, and sets done in the third.
  Routine Count(int n) {
    for (int i = 0; i < n; ++i) {
      ++steps;
      co_await NextFrame();
    }
    done = true;
  }
  // Adds 1000 only after the inner routine has ended, which makes an early return to the caller
  // visible in the total.
  Routine Outer() {
    steps = 100;
    co_await Count(2);
    steps += 1000;
  }
  // The value of steps tells which wait is over: 0 is still in the scaled one, 1 in the real one,
  // 2 past both.
  Routine Timed(float scaled, float real) {
    co_await WaitSeconds{scaled};
    steps = 1;
    co_await WaitRealSeconds{real};
    steps = 2;
  }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    // Content refers to components by these names in its "type" field, so they must be registered
    // before a scene or template that uses them is loaded.
    engine->registry().Add<Probe>("Probe");
    engine->registry().Add<Counter>("Counter");
  }
  TestEngine engine;
};

TEST_F(EngineTest, LifecycleHooksRunInOrderAndStartBeforeFirstFrame) {
  SceneObject& o = engine->CreateObject("a");
  Probe& p = o.AddComponent<Probe>();
  // Create and enable have both run by the time AddComponent returns; start is still to come.
  EXPECT_EQ(journal, (std::vector<std::string>{"probe.create", "probe.enable"}));
  engine.Frames(2);
  EXPECT_EQ(journal.back(), "probe.start");
  // The frame that runs the start hook also counts as a frame for the component, so two frames
  // give 2.
  EXPECT_EQ(p.frames, 2);
  EXPECT_EQ(p.lateFrames, 2);

  o.SetActive(false);
  EXPECT_EQ(journal.back(), "probe.disable");
  engine.Frames(1);
  EXPECT_EQ(p.frames, 2);
  o.SetActive(true);
  EXPECT_EQ(journal.back(), "probe.enable");

  // Destroying takes effect in two stages: the disable hook and the removal from Find happen at
  // once, the destroy hook only in the next frame run. The reference o must not be used after that
  // frame.
  engine->Destroy(o);
  EXPECT_EQ(journal.back(), "probe.disable");
  EXPECT_EQ(engine->Find("a"), nullptr);
  engine.Frames(1);
  EXPECT_EQ(journal.back(), "probe.destroy");
}

// Destroys queued for the end of the frame must not outlive an immediate destroy of their tree.
TEST_F(EngineTest, AnImmediateDestroyTakesWhatWasQueuedInsideItsTree) {
  SceneObject& parent = engine->CreateObject("parent");
  SceneObject& child = engine->CreateObject("child", &parent.transform());
  Probe& onParent = parent.AddComponent<Probe>();
  Probe& onChild = child.AddComponent<Probe>();
  engine.Frames(1);
  // Fills the queue with a component named twice, a component of the child and the child itself.
  // The immediate destroy then frees them all with the parent, so a leftover queue entry would
  // point at freed memory in the next frame.
  engine->Destroy(onParent);
  engine->Destroy(onParent);
  engine->Destroy(onChild);
  engine->Destroy(child);
  engine->DestroyImmediate(parent);
  engine.Frames(1);
  EXPECT_EQ(engine->Find("parent"), nullptr);

  SceneObject& other = engine->CreateObject("other");
  Probe& twice = other.AddComponent<Probe>();
  // Here the tree survives, so the queue itself has to cope with the repeat and free the component
  // once.
  engine->Destroy(twice);
  engine->Destroy(twice);
  engine.Frames(1);
  EXPECT_EQ(other.GetComponent<Probe>(), nullptr);
}

TEST_F(EngineTest, InactiveObjectsAreCreatedOnFirstActivation) {
  SceneObject& parent = engine->CreateObject("parent");
  parent.SetActive(false);
  SceneObject& child = engine->CreateObject("child", &parent.transform());
  // The component's own object is switched on, but its parent is not, so even the create hook
  // waits.
  child.AddComponent<Probe>();
  EXPECT_TRUE(journal.empty());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"probe.create", "probe.enable"}));
}

// An object's answer follows every change above it, asked before and after each: a grandparent
// switched off and on, a move under an inactive parent and out again, a destroyed parent.
TEST_F(EngineTest, ActiveInHierarchyFollowsEveryChangeAboveTheObject) {
  SceneObject& top = engine->CreateObject("top");
  SceneObject& mid = engine->CreateObject("mid", &top.transform());
  SceneObject& leaf = engine->CreateObject("leaf", &mid.transform());
  SceneObject& off = engine->CreateObject("off");
  off.SetActive(false);
  EXPECT_TRUE(leaf.activeInHierarchy());
  top.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  top.SetActive(true);
  EXPECT_TRUE(leaf.activeInHierarchy());
  // The leaf's own switch stays on throughout the moves; only the chain above it changes the
  // answer.
  leaf.transform().SetParent(&off.transform());
  EXPECT_FALSE(leaf.activeInHierarchy());
  leaf.transform().SetParent(&mid.transform());
  EXPECT_TRUE(leaf.activeInHierarchy());
  leaf.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_TRUE(mid.activeInHierarchy());
  leaf.SetActive(true);
  // The leaf is back under mid and goes with it, while top, which lies above, is untouched.
  engine->Destroy(mid);
  engine.Frames(1);
  EXPECT_TRUE(top.activeInHierarchy());
  EXPECT_EQ(engine->Find("leaf"), nullptr);
}

TEST_F(EngineTest, RoutinesRunTheirFirstStepAtOnceAndStopWithTheirObject) {
  SceneObject& o = engine->CreateObject("r");
  Counter& c = o.AddComponent<Counter>();
  RoutineHandle h = c.StartRoutine(c.Count(3));
  EXPECT_EQ(c.steps, 1);
  EXPECT_TRUE(c.IsRoutineRunning(h));
  engine.Frames(1);
  EXPECT_EQ(c.steps, 2);
  // Switching the object off ends the routine for good and not just for a while: the handle no
  // longer counts as running and the engine holds no routine.
  o.SetActive(false);
  engine.Frames(3);
  EXPECT_EQ(c.steps, 2);
  EXPECT_FALSE(c.IsRoutineRunning(h));
  EXPECT_EQ(engine->routineCount(), 0u);
}

TEST_F(EngineTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
  Counter& c = engine->CreateObject("r").AddComponent<Counter>();
  c.StartRoutine(c.Outer());
  // Starting the outer routine also runs the first step of the inner one, so 100 is already 101.
  EXPECT_EQ(c.steps, 101);
  engine.Frames(1);
  EXPECT_EQ(c.steps, 102);
  engine.Frames(1);
  // The inner routine ends and the outer one goes on within the same frame: 102 plus 1000 is 1102.
  EXPECT_TRUE(c.done);
  EXPECT_EQ(c.steps, 1102);
}

TEST_F(EngineTest, ScaledWaitsHoldWhileTimeIsStoppedAndRealWaitsDoNot) {
  Counter& c = engine->CreateObject("r").AddComponent<Counter>();
  // With the scale at 0 the scaled wait gets no time, however many frames pass. The scale is
  // static, so it applies to the engine's time as a whole and not to this component alone.
  Time::SetTimeScale(0);
  c.StartRoutine(c.Timed(0.25f, 0.25f));
  engine.Frames(10);
  EXPECT_EQ(c.steps, 0);
  Time::SetTimeScale(1);
  engine.Frames(3);
  EXPECT_EQ(c.steps, 1);
  // The scaled wait has ended and the real one has begun, so stopping time again must not hold it
  // back.
  Time::SetTimeScale(0);
  engine.Frames(3);
  EXPECT_EQ(c.steps, 2);
}

TEST_F(EngineTest, StoppingARoutineFromInsideItselfIsSafe) {
  struct SelfStop : Component {
    RoutineHandle me = 0;
    int steps = 0;
    Routine Run() {
      for (;;) {
        // The first step runs inside StartRoutine, before me has been assigned, so the stop waits
        // for the second. The routine is then stopped while it is executing: it still runs on to
        // its next wait, but is not resumed from there.
        if (++steps == 2) StopRoutine(me);
        co_await NextFrame();
      }
    }
  };
  SelfStop& s = engine->CreateObject("s").AddComponent<SelfStop>();
  s.me = s.StartRoutine(s.Run());
  engine.Frames(5);
  EXPECT_EQ(s.steps, 2);
}

TEST_F(EngineTest, InvokesFireOnceOnScaledTimeAndCanBeCancelled) {
  Probe& p = engine->CreateObject("i").AddComponent<Probe>();
  int fired = 0;
  // The name is the key for cancelling and asking. The second call adds 10, so a cancel that
  // missed it would leave 11 and not 1. Both functions refer to the local counter, which must live
  // while they are pending.
  p.Invoke("EndAction", 0.25f, [&] { ++fired; });
  p.Invoke("Other", 0.25f, [&] { fired += 10; });
  p.CancelInvoke("Other");
  EXPECT_TRUE(p.IsInvoking("EndAction"));
  // The delay of 0.25 s outlasts two frames of the test engine and runs out in the third.
  engine.Frames(2);
  EXPECT_EQ(fired, 0);
  engine.Frames(1);
  EXPECT_EQ(fired, 1);
  engine.Frames(5);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(p.IsInvoking("EndAction"));
}

TEST_F(EngineTest, ScenesLoadFromContentWithFieldsReferencesAndTemplates) {
  engine.content.Write("templates/box.json", R"({"name":"box","components":[{"type":"Probe","label":"t"}],
    "children":[{"name":"lid"}]})");
  // Between them the objects cover a position, a reference to an object listed later, nested
  // children, a template with a position of its own and an object that starts switched off.
  engine.content.Write("scenes/one.json", R"({"objects":[
    {"name":"a","position":[1,2,3],"components":[{"type":"Probe","label":"a","speed":2.5,"other":"/b"}],
     "children":[{"name":"header","children":[{"name":"text"}]}]},
    {"name":"b","components":[{"type":"Probe","label":"b"}]},
    {"name":"c","template":"box","position":[0,5,0]},
    {"name":"off","active":false,"components":[{"type":"Probe","label":"off"}]}]})");
  // The call only asks for the load; the scene is there after the next frame.
  engine->scenes().LoadScene("one");
  engine.Frames(1);
  ASSERT_NE(engine->scenes().activeScene(), nullptr);
  EXPECT_EQ(engine->scenes().activeScene()->name(), "one");
  SceneObject* a = engine->Find("a");
  ASSERT_NE(a, nullptr);
  Probe* pa = a->GetComponent<Probe>();
  EXPECT_FLOAT_EQ(pa->speed, 2.5f);
  ASSERT_NE(pa->other, nullptr);
  // Object b comes after a in the content, so references can be resolved only once the objects
  // they name exist.
  EXPECT_EQ(pa->other->label, "b");
  EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
  EXPECT_NE(engine->Find("a/header/text"), nullptr);
  EXPECT_NE(engine->Find("c/lid"), nullptr);
  EXPECT_EQ(engine->Find("c")->GetComponent<Probe>()->label, "t");
  // An object loaded as inactive is not found by name, and its Probe has not had its create hook.
  EXPECT_EQ(engine->Find("off"), nullptr);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "off.create"), 0);
}

// A template's instance can change the fields of a component the template brought, and put
// children deeper into it.
TEST_F(EngineTest, TemplateInstancesOverrideFieldsAndPlaceChildrenInside) {
  engine.content.Write("templates/list.json", R"({"name":"list","components":[{"type":"Probe","label":"list","speed":1}],
    "children":[{"name":"view","children":[{"name":"content"}]}]})");
  // In object a, "override" changes the Probe that came with the template and adds no second one:
  // speed goes from 1 to 4 and the label stays "list". A child's "parent" is a path inside the
  // instance; when nothing lies there, as with "nowhere", the child stays directly under the
  // instance.
  engine.content.Write("scenes/one.json", R"({"objects":[
    {"name":"a","template":"list","components":[{"type":"Probe","override":true,"speed":4}],
     "children":[{"name":"row","parent":"view/content"},{"name":"lost","parent":"nowhere"}]},
    {"name":"b","template":"list","components":[{"type":"Probe","label":"second"}]}]})");
  engine->scenes().LoadScene("one");
  engine.Frames(1);
  SceneObject* a = engine->Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->GetComponents<Probe>().size(), 1u);
  EXPECT_EQ(a->GetComponent<Probe>()->label, "list");
  EXPECT_FLOAT_EQ(a->GetComponent<Probe>()->speed, 4);
  EXPECT_NE(engine->Find("a/view/content/row"), nullptr);
  EXPECT_NE(engine->Find("a/lost"), nullptr);
  // Without "override" a second component is added, as before.
  EXPECT_EQ(engine->Find("b")->GetComponents<Probe>().size(), 2u);
  // A copy is built from the fields as overridden.
  SceneObject* copy = engine->Instantiate(*a);
  EXPECT_FLOAT_EQ(copy->GetComponent<Probe>()->speed, 4);
}

TEST_F(EngineTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
  engine.content.Write("scenes/one.json", R"({"objects":[{"name":"x","components":[{"type":"Probe","label":"x"}]},
    {"name":"keep","components":[{"type":"Probe","label":"keep"}]}]})");
  engine.content.Write("scenes/two.json", R"({"objects":[{"name":"y"}]})");
  engine->scenes().LoadScene("one");
  engine.Frames(1);
  // Has to be called before the next single load, which takes down everything else from the first
  // scene.
  engine->KeepAcrossLoads(*engine->Find("keep"));
  engine->scenes().LoadScene("two");
  engine.Frames(1);
  EXPECT_EQ(engine->Find("x"), nullptr);
  EXPECT_NE(engine->Find("keep"), nullptr);
  EXPECT_NE(engine->Find("y"), nullptr);
  EXPECT_NE(std::find(journal.begin(), journal.end(), "x.destroy"), journal.end());
  EXPECT_EQ(std::find(journal.begin(), journal.end(), "keep.destroy"), journal.end());
}

TEST_F(EngineTest, AsynchronousLoadCompletesOverLaterFrames) {
  engine.content.Write("scenes/two.json", R"({"objects":[{"name":"y"}]})");
  auto load = engine->scenes().LoadSceneAsync("two");
  // An asynchronous load is still pending after one frame and done after the second, whereas
  // LoadScene needs one.
  EXPECT_FALSE(load->isDone());
  engine.Frames(1);
  EXPECT_FALSE(load->isDone());
  engine.Frames(1);
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_NE(engine->Find("y"), nullptr);

  auto missing = engine->scenes().LoadSceneAsync("nowhere");
  engine.Frames(2);
  // A scene that does not exist still finishes its load, marked as failed, and leaves the current
  // scene in place.
  EXPECT_TRUE(missing->isDone());
  EXPECT_TRUE(missing->failed());
  EXPECT_NE(engine->Find("y"), nullptr);
}

TEST_F(EngineTest, SynchronousLoadReportsThroughItsHandleAtTheEndOfTheFrame) {
  engine.content.Write("scenes/two.json", R"({"objects":[{"name":"y"}]})");
  struct Case {
    const char* scene;
    bool failed;
  };
  // The order of the cases matters: the failed load must leave "two" active, and the first case is
  // what made it so.
  for (Case c : {Case{"two", false}, Case{"nowhere", true}}) {
    SCOPED_TRACE(c.scene);
    auto load = engine->scenes().LoadScene(c.scene);
    EXPECT_FALSE(load->isDone());
    engine.Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->failed(), c.failed);
    EXPECT_EQ(engine->scenes().activeScene()->name(), "two");
  }
}

// Copies are built again from the content the original came from: references inside the copy
// point into the copy, outside ones stay, and what code added to the original is left out.
TEST_F(EngineTest, CopiesOfAnObjectAreBuiltFromItsContent) {
  // The row refers to its own child by a relative path, and the child refers to b by an absolute
  // one. In a copy the first must lead to the new child and the second to the same b.
  engine.content.Write("scenes/one.json", R"({"objects":[
    {"name":"b","components":[{"type":"Probe","label":"b"}]},
    {"name":"row","components":[{"type":"Probe","label":"row","speed":3,"other":"cell"}],
     "children":[{"name":"cell","active":false,"components":[{"type":"Probe","label":"cell","other":"/b"}]}]}]})");
  engine->scenes().LoadScene("one");
  engine.Frames(1);
  SceneObject* row = engine->Find("row");
  ASSERT_NE(row, nullptr);
  // Sets up differences between the live object and its content: a changed field, a moved
  // transform and an added component.
  row->GetComponent<Probe>()->speed = 9;
  row->transform().SetLocalPosition({4, 5, 6});
  row->AddComponent<Counter>();
  // Leaves only the hooks of the copy in the journal.
  journal.clear();

  SceneObject* copy = engine->Instantiate(*row, &engine->Find("b")->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "row");
  EXPECT_EQ(copy->transform().localPosition(), Vector3(4, 5, 6));
  Probe* p = copy->GetComponent<Probe>();
  ASSERT_NE(p, nullptr);
  // The field comes from the content, so it is 3 and not the 9 set on the original. The position,
  // in contrast, was taken from the live object.
  EXPECT_FLOAT_EQ(p->speed, 3);
  EXPECT_EQ(copy->GetComponent<Counter>(), nullptr);
  Transform* cell = copy->transform().Find("cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(cell->object().activeSelf());
  EXPECT_EQ(p->other, cell->object().GetComponent<Probe>());
  EXPECT_EQ(cell->object().GetComponent<Probe>()->other, engine->Find("b")->GetComponent<Probe>());
  // The copied cell is inactive like its original, so only the row's hooks have run.
  EXPECT_EQ(journal, (std::vector<std::string>{"row.create", "row.enable"}));
}

TEST_F(EngineTest, TransformsComposeAndReparentKeepingTheWorldPose) {
  SceneObject& p = engine->CreateObject("p");
  SceneObject& c = engine->CreateObject("c", &p.transform());
  // The parent sits at x 10 and its quarter turn carries the child's offset of 1 along z over to
  // x, so the child ends up at x 11 in the world.
  p.transform().SetLocalPosition({10, 0, 0});
  p.transform().SetLocalEulerAngles({0, 90, 0});
  c.transform().SetLocalPosition({0, 0, 1});
  // A quarter turn about up takes +z to +x.
  Vector3 w = c.transform().position();
  EXPECT_NEAR(w.x, 11, 1e-5);
  EXPECT_NEAR(w.z, 0, 1e-5);
  // Without a parent the object moves to the top level. It keeps its world position, so its local
  // position has to be worked out anew.
  c.transform().SetParent(nullptr);
  EXPECT_NEAR(c.transform().position().x, 11, 1e-5);
  EXPECT_EQ(p.transform().childCount(), 0);
  // The object is still part of the scene, now reached by its bare name instead of "p/c".
  EXPECT_NE(engine->Find("c"), nullptr);
}

// A tree in no scene has no top level to take the object: it stays under its parent, alive.
TEST(TransformTest, UnparentingOutsideAnySceneKeepsTheObjectUnderItsParent) {
  SceneObject top("top");
  auto owned = std::make_unique<SceneObject>("child");
  // Taken before ownership moves to the parent. Moving the pointer does not move the object, so
  // the reference stays valid.
  SceneObject& child = *owned;
  top.AttachChild(std::move(owned));
  child.transform().SetParent(nullptr);
  ASSERT_EQ(top.transform().childCount(), 1);
  EXPECT_EQ(child.parent(), &top);
}

}  // namespace
