/*
 * Steps small scenes through the physics service and compares positions, velocities and contact
 * calls with values worked out by hand. In the fixture one frame lasts one fixed step, so Steps(n)
 * advances the engine's world by n steps; worlds made with CreateLocal move when Simulate is
 * called on them. ContactLog sits on an object as a component and records the calls it receives,
 * for tests that care about their order. QueryTest adds a fixed row of boxes for rays and overlap
 * spheres. References to bodies, colliders and logs die with the scene object that holds them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/Collider.h"
#include "platform/ContactHandler.h"
#include "platform/Physics.h"
#include "platform/PhysicsService.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/SceneManager.h"
#include "platform/SphereCollider.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

constexpr float kStep = Physics::kFixedStep;

// The combine rule stays at its default, which averages, so giving both sides the same bounciness
// makes that the bounciness of the contact.
std::shared_ptr<PhysicsMaterial> Bouncy(float bounciness, float friction = 0.5f) {
  auto m = std::make_shared<PhysicsMaterial>();
  m->bounciness = bounciness;
  m->friction = friction;
  return m;
}

// An engine whose frames last one physics step, with the physics service.
class PhysicsTest : public ::testing::Test {
 protected:
  // The frame length must equal the physics step: a longer or shorter frame would leave time over
  // and Steps(n) would no longer mean n steps.
  PhysicsTest() : t(kStep) { t->AddService(std::make_unique<PhysicsService>()); }

  SceneObject& Object(const std::string& name, Vector3 position, int layer = 0, Transform* parent = nullptr) {
    SceneObject& o = t->CreateObject(name, parent);
    o.transform().SetPosition(position);
    o.SetLayer(layer);
    return o;
  }
  // A 200 m square slab whose top is at y = 0.
  BoxCollider& Ground(float bounciness = 0, Transform* parent = nullptr) {
    // Layer 11 here and layer 8 for balls are the defaults that the layer tests and contact checks
    // refer to by number.
    BoxCollider& b = Object("ground", {0, -0.5f, 0}, 11, parent).AddComponent<BoxCollider>();
    b.SetSize({200, 1, 200});
    b.SetMaterial(Bouncy(bounciness));
    return b;
  }
  Rigidbody& Ball(Vector3 position, float radius, float bounciness = 0, int layer = 8) {
    SceneObject& o = Object("ball", position, layer);
    SphereCollider& s = o.AddComponent<SphereCollider>();
    s.SetRadius(radius);
    s.SetMaterial(Bouncy(bounciness));
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.SetMass(0.43f);
    // With no angular drag, spin changes through contacts and forces alone.
    rb.SetAngularDrag(0);
    return rb;
  }
  void Steps(int n) { t.Frames(n); }
  // A scene with physics of its own, stepped by hand, holding its own copy of the ground.
  PhysicsWorld& SimulationScene(float groundBounciness) {
    Scene& sim = t->scenes().CreateScene("Simulation");
    PhysicsWorld& w = PhysicsWorld::CreateLocal(sim);
    // The ground is created in the main scene and moved over at once, before a step can run, so
    // the engine's world does not simulate with this second slab.
    PhysicsWorld::MoveObjectToScene(Ground(groundBounciness).object(), sim);
    return w;
  }

  TestEngine t;
};

// What a collision handler was told, in order.
class ContactLog : public Component, public ContactHandler {
 public:
  // Names are copied as text, so an entry stays readable after the other object has been
  // destroyed.
  struct Entry {
    std::string what, other, root;
    int layer;
    // velocityNow is the listener's own velocity at the moment of the call, which reveals whether
    // the call came before or after the solver changed it.
    Vector3 velocityNow, relativeVelocity, normal;
  };
  std::vector<Entry> entries;

  void OnContactBegin(const Contact& c) override { Add("begin", c); }
  void OnContactStay(const Contact& c) override { Add("stay", c); }
  void OnContactEnd(const Contact& c) override { Add("end", c); }
  void OnTriggerBegin(Collider& o) override { AddTrigger("trigger begin", o); }
  void OnTriggerStay(Collider& o) override { AddTrigger("trigger stay", o); }
  void OnTriggerEnd(Collider& o) override { AddTrigger("trigger end", o); }

  int Count(const std::string& what) const {
    int n = 0;
    for (auto& e : entries) n += e.what == what;
    return n;
  }
  // Points into entries, so the result is good until another call is recorded; null when nothing
  // matches.
  const Entry* First(const std::string& what) const {
    for (auto& e : entries)
      if (e.what == what) return &e;
    return nullptr;
  }

 private:
  // Objects without a body, such as the ground, report zero.
  Vector3 OwnVelocity() {
    auto* rb = GetComponent<Rigidbody>();
    return rb ? rb->velocity() : Vector3(0);
  }
  void Add(const char* what, const Contact& c) {
    // other is the object touched, while root is the top of its hierarchy; the two differ when the
    // collider sits under a parent. A contact without points gets a zero normal.
    entries.push_back({what, c.object().name(), c.root().object().name(), c.object().layer(), OwnVelocity(),
                       c.relativeVelocity, c.points.empty() ? Vector3(0) : c.points.front().normal});
  }
  void AddTrigger(const char* what, Collider& o) {
    entries.push_back({what, o.name(), o.transform().root().object().name(), o.object().layer(), OwnVelocity(),
                       Vector3(0), Vector3(0)});
  }
};


TEST_F(PhysicsTest, FallingSphereFollowsGravityAndBouncesToTheExpectedHeight) {
  Ground(0.6f);
  Rigidbody& ball = Ball({0, 5.5f, 0}, 0.5f, 0.6f);
  Steps(25);
  float time = 25 * kStep;
  // Each step adds the velocity before moving: half a step's worth of g·t below the curve.
  float exact = 5.5f - 0.5f * 9.81f * time * time;
  // After 0.5 s the curve is at 4.274 m. The stepped fall is 9.81 × 0.5 × 0.01 = 0.049 m lower, so
  // the tolerance is that gap plus a millimetre.
  EXPECT_NEAR(ball.position().y, exact, 9.81f * time * kStep * 0.5f + 1e-3f);
  float apex = 0;
  bool rising = false;
  // Ends at the first downward step after the bounce, when apex holds the top of the first
  // rebound. The cap of 200 steps stops the loop if the ball does not bounce at all.
  for (int i = 0; i < 200 && !(rising && ball.velocity().y < 0); ++i) {
    Steps(1);
    rising = rising || ball.velocity().y > 0;
    if (rising) apex = std::max(apex, ball.position().y);
  }
  // Impact at √(2g·5 m); 0.6 of that speed rises 0.36 × 5 m.
  ASSERT_TRUE(rising);
  // The centre falls from 5.5 to 0.5, the ball's radius above the ground, and rises 1.8 m again,
  // which puts the apex at 2.3.
  EXPECT_NEAR(apex, 0.5f + 0.36f * 5.0f, 0.1f);
}

TEST_F(PhysicsTest, SphereWithoutBounceComesToRestOnTheGround) {
  Ground();
  Rigidbody& ball = Ball({0, 2, 0}, 0.11f);
  Steps(100);
  EXPECT_NEAR(ball.position().y, 0.11f, 0.01f);
  EXPECT_NEAR(glm::length(ball.velocity()), 0, 0.05f);
}

TEST_F(PhysicsTest, FastBallNeitherPassesThroughNorSticksToAThinPost) {
  Physics::SetGravity({0, 0, 0});
  BoxCollider& post = Object("postL", {0, 1, 0}).AddComponent<BoxCollider>();
  post.SetSize({0.06f, 2.44f, 0.06f});
  post.SetMaterial(Bouncy(0.5f));
  int tunnelledWithoutSweep = 0;
  // Starting points a fraction of a step apart meet the post at every phase of the step.
  for (float offset : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) {
    for (bool continuous : {true, false}) {
      Rigidbody& ball = Ball({-3 - offset, 1, 0}, 0.11f, 0.5f);
      ball.SetCollisionDetectionMode(continuous ? CollisionDetectionMode::Continuous : CollisionDetectionMode::Discrete);
      ball.SetVelocity({30, 0, 0});
      Steps(15);
      if (continuous) {
        // Being well back from the post shows the ball did not stick, and half of 30 m/s shows the
        // bounce kept its strength.
        EXPECT_LT(ball.position().x, -0.5f) << "offset " << offset;
        EXPECT_NEAR(ball.velocity().x, -15, 0.5f) << "offset " << offset;
      } else if (ball.position().x > 0) {
        ++tunnelledWithoutSweep;
      }
      // Removes the ball so that the next shot meets the post and no leftovers.
      t->DestroyImmediate(ball.object());
    }
  }
  // Without the sweep some of the same shots do go through, so the case above is a real one.
  EXPECT_GT(tunnelledWithoutSweep, 0);
}

TEST_F(PhysicsTest, HandSteppedWorldReproducesTheEngineSteppedFlightExactly) {
  Ground(0.55f);
  // This world is separate from the engine's, so both slabs can lie in the same place without
  // touching each other's bodies.
  PhysicsWorld& sim = SimulationScene(0.55f);
  // The match world has more in it than the prediction's: players and another body.
  for (int i = 0; i < 4; ++i) {
    CapsuleCollider& player = Object("player", {-10.0f - i, 1, 0}, 10).AddComponent<CapsuleCollider>();
    player.SetRadius(0.3f);
    player.SetHeight(1.8f);
  }
  Ball({0, 3, -30}, 0.3f, 0.8f).SetVelocity({0, 0, 2});
  Rigidbody& ball = Ball({0, 0.11f, 0}, 0.11f, 0.55f);
  ball.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  ball.SetDrag(0.1f);
  ball.SetAngularDrag(0.4f);
  Steps(20);  // at rest on the ground
  // Radius, bounciness, detection mode and both drags repeat the ball's: a difference in one of
  // them would make the flights drift apart. Until the move it waits far away, kinematic and
  // without a collider, so it neither falls nor touches anything.
  Rigidbody& ghost = Ball({50, 0, 0}, 0.11f, 0.55f);
  ghost.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  ghost.SetDrag(0.1f);
  ghost.SetAngularDrag(0.4f);
  ghost.GetComponent<Collider>()->SetEnabled(false);
  ghost.SetIsKinematic(true);
  PhysicsWorld::MoveObjectToScene(ghost.object(), *t->scenes().GetScene("Simulation"));

  // The kick: through the kicker as a trigger for one step, then solid, and the ghost takes
  // the ball's state from there.
  Collider& ballCollider = *ball.GetComponent<Collider>();
  ballCollider.SetIsTrigger(true);
  ball.SetVelocity({18, 7, 4});
  ball.SetAngularVelocity({0, 0, 0});
  Steps(1);
  ballCollider.SetIsTrigger(false);
  ghost.GetComponent<Collider>()->SetEnabled(true);
  ghost.SetIsKinematic(false);
  // Copied after the trigger step, so both bodies start from the same instant. Taken before it,
  // the ghost would be one step behind.
  ghost.SetPosition(ball.position());
  ghost.SetVelocity(ball.velocity());
  ghost.SetAngularVelocity(ball.angularVelocity());

  int bounces = 0;
  for (int i = 0; i < 200; ++i) {
    float vyBefore = ball.velocity().y;
    Steps(1);
    sim.Simulate(kStep);
    bounces += vyBefore < 0 && ball.velocity().y > 0;
    // Compares for equality, not nearness, and stops at the first difference, since later steps
    // build on that one.
    ASSERT_EQ(ghost.position(), ball.position()) << "step " << i;
    ASSERT_EQ(ghost.velocity(), ball.velocity()) << "step " << i;
  }
  EXPECT_GE(bounces, 2);  // the comparison covered landings, not just the flight
  // The engine has run 20 + 1 + 200 frames by now; 200 means that none of them stepped the
  // simulation scene.
  EXPECT_EQ(sim.stepCount(), 200);
}

TEST_F(PhysicsTest, ContactCallsCarryTheOtherObjectAndSeeTheVelocityAfterTheSolve) {
  SceneObject& stadium = Object("stadium", {0, 0, 0});
  // Puts the ground under a parent so that the other object and its root have different names in
  // the log.
  Ground(0.5f, &stadium.transform());
  Rigidbody& ball = Ball({0, 1.11f, 0}, 0.11f, 0.5f);
  ContactLog& log = ball.object().AddComponent<ContactLog>();
  ContactLog& groundLog = stadium.transform().GetChild(0)->object().AddComponent<ContactLog>();
  Steps(300);

  ASSERT_GE(log.entries.size(), 3u);
  const ContactLog::Entry& first = log.entries.front();
  EXPECT_EQ(first.what, "begin");
  EXPECT_EQ(first.other, "ground");
  EXPECT_EQ(first.layer, 11);
  EXPECT_EQ(first.root, "stadium");
  // Falling 1 m gives about 4.4 m/s and the bounce returns half of it, about 2.2. An upward
  // velocity inside the first call proves that the solver had already run, while relativeVelocity
  // keeps the speed of the impact.
  EXPECT_GT(first.velocityNow.y, 1);          // already bouncing back up
  EXPECT_LT(first.relativeVelocity.y, -3.5f);  // hit the ground at about √(2g)
  EXPECT_NEAR(first.normal.y, 1, 1e-3f);       // from the ground towards the ball
  // It left the ground before it came down again, and at last rests on it.
  auto at = [&](const char* what, int nth) {
    // nth counts down on matching entries alone, because && skips the decrement for the others.
    // The result is a position in the log, or −1 when there are too few.
    for (size_t i = 0; i < log.entries.size(); ++i)
      if (log.entries[i].what == what && nth-- == 0) return static_cast<int>(i);
    return -1;
  };
  EXPECT_LT(at("end", 0), at("begin", 1));
  // Needed beside the check above, which a missing end, at −1, would also pass.
  EXPECT_GE(at("end", 0), 0);
  EXPECT_EQ(log.entries.back().what, "stay");
  EXPECT_GT(log.Count("begin"), 1);
  // Every contact but the last was closed by an end; the last is still open because the ball is
  // resting.
  EXPECT_EQ(log.Count("begin"), log.Count("end") + 1);

  // The ground hears the same contacts from its side.
  ASSERT_FALSE(groundLog.entries.empty());
  EXPECT_EQ(groundLog.entries.front().other, "ball");
  EXPECT_EQ(groundLog.entries.front().layer, 8);
  // The normal points towards whoever is listening, so the ground sees the opposite sign.
  EXPECT_NEAR(groundLog.entries.front().normal.y, -1, 1e-3f);
  EXPECT_EQ(groundLog.Count("begin"), log.Count("begin"));
}

TEST_F(PhysicsTest, TriggersReportEnterStayAndExitToBothSidesWithoutPushing) {
  BoxCollider& box = Object("box", {0, 5, 0}, 0).AddComponent<BoxCollider>();
  box.SetSize({3, 1, 3});
  box.SetIsTrigger(true);
  ContactLog& boxLog = box.object().AddComponent<ContactLog>();
  Rigidbody& ball = Ball({0, 7, 0}, 0.11f);
  ContactLog& log = ball.object().AddComponent<ContactLog>();
  Steps(60);
  // The box is crossed between 5.5 and 4.5 m. A ball it had held up would still be above 4.
  EXPECT_LT(ball.position().y, 2);  // fell straight through
  EXPECT_EQ(log.Count("trigger begin"), 1);
  EXPECT_GT(log.Count("trigger stay"), 0);
  EXPECT_EQ(log.Count("trigger end"), 1);
  EXPECT_EQ(log.Count("begin"), 0);
  ASSERT_NE(log.First("trigger begin"), nullptr);
  EXPECT_EQ(log.First("trigger begin")->other, "box");
  EXPECT_EQ(boxLog.Count("trigger begin"), 1);
  EXPECT_EQ(boxLog.First("trigger begin")->other, "ball");
  EXPECT_EQ(boxLog.Count("trigger end"), 1);
}

TEST_F(PhysicsTest, DisabledColliderLeavesItsPairsWithoutAnExit) {
  Ground();
  Rigidbody& ball = Ball({0, 0.11f, 0}, 0.11f);
  ContactLog& log = ball.object().AddComponent<ContactLog>();
  Steps(5);
  ASSERT_EQ(log.Count("begin"), 1);
  // Disabling the collider drops its contacts without an end call, so a handler cannot count on
  // every begin being matched by one.
  ball.GetComponent<Collider>()->SetEnabled(false);
  ball.SetIsKinematic(true);
  Steps(5);
  EXPECT_EQ(log.Count("end"), 0);
}

TEST_F(PhysicsTest, TheLayerMatrixDecidesWhichLayersCollide) {
  struct Case {
    int ballLayer, groundLayer;
    bool ignore;
    bool rests;
  } cases[] = {
      {8, 11, false, true},
      {8, 11, true, false},
      {8, 8, true, false},   // a layer can ignore itself
      {9, 11, true, true},   // ignoring another pair changes nothing here
  };
  for (const Case& c : cases) {
    // The matrix is shared by all cases, so an ignored pair left from the last round would decide
    // this one.
    Physics::ResetSettings();
    // A ball on layer 9 gets the pair 8 and 11 ignored instead of its own, which must not affect
    // it.
    if (c.ignore) Physics::SetLayersCollide(c.ballLayer == 9 ? 8 : c.ballLayer, c.groundLayer, false);
    BoxCollider& ground = Ground();
    ground.object().SetLayer(c.groundLayer);
    Rigidbody& ball = Ball({0, 1, 0}, 0.11f, 0, c.ballLayer);
    // One second is enough to fall about 5 m, so from 1 m up the ball is either resting above 0 or
    // far below.
    Steps(50);
    EXPECT_EQ(ball.position().y > 0, c.rests) << c.ballLayer << " on " << c.groundLayer << " ignore " << c.ignore;
    t->DestroyImmediate(ball.object());
    t->DestroyImmediate(ground.object());
  }
}

TEST_F(PhysicsTest, ChangingTheMatrixOrALayerTakesEffectAtTheNextStep) {
  Ground();
  Rigidbody& ball = Ball({0, 0.11f, 0}, 0.11f);
  Steps(10);
  ASSERT_NEAR(ball.position().y, 0.11f, 0.01f);
  // The ball is lying on the ground at this moment. Ten steps of free fall are 0.216 m, which
  // takes it from 0.11 to about −0.11, so the contact must be dropped right away.
  Physics::SetLayersCollide(8, 11, false);
  Steps(10);
  EXPECT_LT(ball.position().y, 0);
  Physics::SetLayersCollide(8, 11, true);
  // The ball has sunk into the slab, so it is lifted clear before its new layer is tried.
  ball.SetPosition({0, 0.5f, 0});
  ball.SetVelocity({0, 0, 0});
  ball.object().SetLayer(2);
  Steps(30);
  EXPECT_NEAR(ball.position().y, 0.11f, 0.01f);
}

// Boxes with sides of 1 m stand in a row along x, and alongX starts at −1. A face at x is
// therefore x + 1 away: the box at 5 begins at 4.5 and is hit at 5.5.
class QueryTest : public PhysicsTest {
 protected:
  QueryTest() {
    Box("near trigger", {2, 0, 0}, 0, true);
    Box("box", {5, 0, 0}, 0, false);
    Box("bone", {10, 0, 0}, 10, false);
    // Nearest to the ray's start, yet on the layer the default mask leaves out, so a query that
    // ignored its mask would report this box first.
    Box("hidden", {1, 0, 0}, Physics::kIgnoreRaycastLayer, false);
  }
  BoxCollider& Box(const char* name, Vector3 at, int layer, bool trigger) {
    BoxCollider& b = Object(name, at, layer).AddComponent<BoxCollider>();
    b.SetIsTrigger(trigger);
    return b;
  }
  // Keeps the order of the hits, which lets one comparison check both content and sorting.
  static std::string Names(const std::vector<RaycastHit>& hits) {
    std::string s;
    for (auto& h : hits) s += (s.empty() ? "" : ",") + h.collider->name();
    return s;
  }
  const Ray alongX{{-1, 0, 0}, {1, 0, 0}};
};

TEST_F(QueryTest, RaycastFindsTheNearestHitInTheMask) {
  struct Case {
    int mask;
    bool triggers;
    float maxDistance;
    const char* expected;  // nullptr: no hit
    float distance;
  } cases[] = {
      {Physics::kDefaultRaycastLayers, true, 100, "near trigger", 2.5f},
      {Physics::kDefaultRaycastLayers, false, 100, "box", 5.5f},
      {1 << 10, true, 100, "bone", 10.5f},
      {Physics::kAllLayers, true, 100, "hidden", 1.5f},
      {Physics::kDefaultRaycastLayers, false, 5, nullptr, 0},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    bool found = Physics::Raycast(alongX, hit, c.maxDistance, c.mask, c.triggers);
    EXPECT_EQ(found, c.expected != nullptr) << c.mask;
    // Leaves the case when either side says there was no hit, since a null expected cannot be
    // compared as a string.
    if (!found || !c.expected) continue;
    EXPECT_EQ(hit.collider->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.point.x, c.distance - 1, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
  }
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({{-1, 0, 0}, {-1, 0, 0}}, hit));
  // A direction of zero length has nowhere to go and must count as a miss.
  EXPECT_FALSE(Physics::Raycast({{-1, 0, 0}, {0, 0, 0}}, hit));
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  EXPECT_EQ(Names(Physics::RaycastAll(alongX)), "near trigger,box,bone");
  EXPECT_EQ(Names(Physics::RaycastAll(alongX, 100, Physics::kDefaultRaycastLayers, false)), "box,bone");
  EXPECT_EQ(Names(Physics::RaycastAll(alongX, 4)), "near trigger");
}

TEST_F(QueryTest, ARayAgainstOneColliderIgnoresTheOthers) {
  auto* bone = t->Find("bone")->GetComponent<Collider>();
  RaycastHit hit;
  ASSERT_TRUE(bone->Raycast(alongX, hit, 100));
  EXPECT_EQ(hit.collider, bone);
  EXPECT_NEAR(hit.distance, 10.5f, 1e-3f);
  // The bone's face is 10.5 away, so a limit of 10 falls short, although the same ray succeeds
  // above with 100.
  EXPECT_FALSE(bone->Raycast(alongX, hit, 10));
  EXPECT_FALSE(bone->Raycast({{-1, 3, 0}, {1, 0, 0}}, hit, 100));
}

TEST_F(QueryTest, OverlapSphereFindsCollidersInTheMask) {
  // In no particular order.
  auto names = [](const std::vector<Collider*>& cs) {
    std::vector<std::string> list;
    for (Collider* c : cs) list.push_back(c->name());
    std::sort(list.begin(), list.end());
    std::string s;
    for (auto& n : list) s += (s.empty() ? "" : ",") + n;
    return s;
  };
  EXPECT_EQ(names(Physics::OverlapSphere({5, 0, 0}, 0.2f)), "box");
  // The sphere spans 2.3 to 4.7 along x; the trigger ends at 2.5 and the box begins at 4.5, so it
  // reaches 0.2 into each.
  EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.2f)), "box,near trigger");
  EXPECT_EQ(names(Physics::OverlapSphere({3.5f, 0, 0}, 1.2f, Physics::kAllLayers, false)), "box");
  EXPECT_EQ(names(Physics::OverlapSphere({5, 0, 0}, 0.2f, 1 << 10)), "");
  EXPECT_EQ(names(Physics::OverlapSphere({9.4f, 0, 0}, 0.2f, 1 << 10)), "bone");
  // 7 to 8 lies in the gap between the box, which ends at 5.5, and the bone, which starts at 9.5.
  EXPECT_EQ(names(Physics::OverlapSphere({7.5f, 0, 0}, 0.5f)), "");
  // A body's collider is found where the body is now.
  Rigidbody& ball = Ball({0, 4, 0}, 0.11f);
  ball.SetUseGravity(false);
  // No step has run since the ball was created, so the query must already know where it is.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 4, 0}, 0.2f, 1 << 8)), "ball");
}

TEST_F(PhysicsTest, ATriggerForOneStepLetsABallOutOfAnotherColliderThenIsSolidAgain) {
  Physics::SetGravity({0, 0, 0});
  CapsuleCollider& foot = Object("foot", {0, 0.5f, 0}, 10).AddComponent<CapsuleCollider>();
  foot.SetRadius(0.2f);
  foot.SetHeight(1);
  BoxCollider& wall = Object("wall", {3, 0.5f, 0}).AddComponent<BoxCollider>();
  wall.SetSize({0.2f, 3, 3});
  wall.SetMaterial(Bouncy(0.5f));
  // Fires a ball that starts overlapping the foot: centres 0.15 apart, radii adding up to 0.31.
  // Body and log are returned as pointers and belong to the ball's object, so destroying it ends
  // both.
  auto shoot = [&](bool throughAsTrigger) {
    Rigidbody& ball = Ball({0.15f, 0.5f, 0}, 0.11f, 0.5f);
    ContactLog& log = ball.object().AddComponent<ContactLog>();
    ball.GetComponent<Collider>()->SetIsTrigger(throughAsTrigger);
    ball.SetVelocity({10, 0, 0});
    Steps(1);
    ball.GetComponent<Collider>()->SetIsTrigger(false);
    return std::make_pair(&ball, &log);
  };
  auto [solid, solidLog] = shoot(false);
  // Free flight would end at 0.15 + 10 × 0.02 = 0.35, so anything past 0.36 comes from the foot
  // pushing.
  EXPECT_GT(solid->position().x, 0.36f);  // a solid start is pushed out of the foot
  t->DestroyImmediate(solid->object());

  auto [ball, log] = shoot(true);
  EXPECT_EQ(ball->velocity(), Vector3(10, 0, 0));
  // 0.35 is also more than 0.31 from the foot's axis, so the ball is already clear when its
  // collider turns solid again.
  EXPECT_NEAR(ball->position().x, 0.35f, 1e-4f);
  ASSERT_NE(log->First("trigger begin"), nullptr);
  EXPECT_EQ(log->First("trigger begin")->other, "foot");
  Steps(40);
  EXPECT_LT(ball->velocity().x, -4);  // solid again: it bounced off the wall
  EXPECT_EQ(log->Count("begin"), 1);
  EXPECT_EQ(log->First("begin")->other, "wall");
  EXPECT_EQ(log->Count("trigger end"), 1);
}

TEST_F(PhysicsTest, InterpolatedBodiesAreDrawnBetweenTheirLastTwoSteps) {
  // The fixture's own engine has no time left over after a frame, and without a remainder there is
  // nothing to interpolate. This second engine leaves half a step after its first frame.
  TestEngine slow(0.03);  // one and a half steps a frame
  slow->AddService(std::make_unique<PhysicsService>());
  SceneObject& o = slow->CreateObject("ball");
  o.AddComponent<SphereCollider>();
  Rigidbody& rb = o.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetInterpolation(RigidbodyInterpolation::Interpolate);
  rb.SetVelocity({1, 0, 0});
  slow.Frames(1);  // 0.03 s: one step done, half a step left over
  EXPECT_NEAR(rb.position().x, 0.02f, 1e-5f);
  // Drawn halfway from the previous step at 0 to the latest at 0.02. The transform trails the
  // body, whose own position is the simulated one.
  EXPECT_NEAR(o.transform().position().x, 0.01f, 1e-5f);
  slow.Frames(1);  // 0.06 s: three steps done, nothing left over
  EXPECT_NEAR(rb.position().x, 0.06f, 1e-5f);
  // With no time left over the fraction is 0, so the object is drawn at the previous step, 0.04,
  // while the body is at 0.06.
  EXPECT_NEAR(o.transform().position().x, 0.04f, 1e-5f);
  rb.SetInterpolation(RigidbodyInterpolation::None);
  slow.Frames(1);
  EXPECT_EQ(o.transform().position().x, rb.position().x);
}

TEST_F(PhysicsTest, MovingAnObjectByHandPlacesItsBodyAndKeepsItsVelocity) {
  Rigidbody& ball = Ball({0, 10, 0}, 0.11f);
  ball.SetUseGravity(false);
  ball.SetVelocity({1, 0, 0});
  Steps(1);
  ball.transform().SetPosition({5, 5, 5});
  // Moving the transform reaches the body at once, before another step runs.
  EXPECT_EQ(ball.position(), Vector3(5, 5, 5));
  Steps(1);
  EXPECT_NEAR(ball.position().x, 5.02f, 1e-5f);
  EXPECT_EQ(ball.velocity(), Vector3(1, 0, 0));
}

TEST_F(PhysicsTest, KinematicBodiesFollowTheirObjectAndPushDynamicOnes) {
  Physics::SetGravity({0, 0, 0});
  Rigidbody& paddle = Ball({0, 1, 0}, 0.5f);
  paddle.SetIsKinematic(true);
  Rigidbody& ball = Ball({1.2f, 1, 0}, 0.11f);
  for (int i = 0; i < 20; ++i) {
    // 0.05 m a step amounts to 2.5 m/s. The gap of 1.2 − 0.61 = 0.59 m closes during the twelfth
    // step, and the remaining ones push the ball.
    paddle.SetPosition(paddle.position() + Vector3(0.05f, 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(paddle.position().x, 1.0f, 1e-4f);
  EXPECT_GT(ball.velocity().x, 1);
  // The ball cannot push back: a kinematic body goes where it is put and ignores the contact.
  EXPECT_EQ(paddle.velocity().y, 0);
}

TEST_F(PhysicsTest, ColliderUnderABodyMovesWithItAndStaticOnesStayPut) {
  Ground();
  SceneObject& body = Object("body", {0, 2, 0});
  Rigidbody& rb = body.AddComponent<Rigidbody>();
  SceneObject& part = Object("part", {0, 2, 0}, 0, &body.transform());
  // Replaces the world position given above with an offset from the body, so the sphere sits half
  // a metre to the side of it.
  part.transform().SetLocalPosition({0.5f, 0, 0});
  part.AddComponent<SphereCollider>().SetRadius(0.25f);
  Steps(80);
  // The part's sphere carries the body: it rests with the sphere on the ground.
  EXPECT_NEAR(part.transform().position().y, 0.25f, 0.02f);
  EXPECT_EQ(part.GetComponent<Collider>()->attachedRigidbody(), &rb);
  // Disabling the body must release the colliders under it, not just stop its motion.
  rb.SetEnabled(false);
  EXPECT_EQ(part.GetComponent<Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, AuthoredBodiesAndCollidersReadTheirFields) {
  t.content.Write("templates/ball.json", R"({
    "name": "ball", "layer": 8, "position": [0, 3, 0],
    "components": [
      {"type": "SphereCollider", "radius": 0.11, "material": {"bounciness": 0.8, "bounceCombine": "Maximum"}},
      {"type": "Rigidbody", "mass": 0.43, "drag": 0.2, "collisionDetection": "Continuous",
       "interpolation": "Interpolate", "velocity": [1, 0, 0], "sleepThreshold": 0}
    ]})");
  t.content.Write("templates/box.json", R"({
    "name": "box", "components": [{"type": "BoxCollider", "size": [1, 2, 3], "center": [0, 1, 0], "isTrigger": true}]})");
  Ground();
  SceneObject* ball = t->Instantiate("ball");
  SceneObject* box = t->Instantiate("box");
  ASSERT_TRUE(ball && box);
  auto* rb = ball->GetComponent<Rigidbody>();
  auto* sphere = ball->GetComponent<SphereCollider>();
  ASSERT_TRUE(rb && sphere);
  EXPECT_FLOAT_EQ(sphere->radius(), 0.11f);
  EXPECT_FLOAT_EQ(sphere->usedMaterial().bounciness, 0.8f);
  EXPECT_FLOAT_EQ(rb->mass(), 0.43f);
  EXPECT_FLOAT_EQ(rb->drag(), 0.2f);
  EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::Continuous);
  EXPECT_EQ(rb->interpolation(), RigidbodyInterpolation::Interpolate);
  EXPECT_EQ(rb->velocity(), Vector3(1, 0, 0));
  auto* b = box->GetComponent<BoxCollider>();
  EXPECT_TRUE(b->isTrigger());
  // The bounds include the authored center: a box of height 2 raised by 1 has its middle at y = 1.
  EXPECT_NEAR(b->bounds().size().z, 3, 1e-4f);
  EXPECT_NEAR(b->bounds().center.y, 1, 1e-4f);
  // With the ground's bounciness 0 the ball's Maximum rule still bounces it high.
  float apex = 0;
  bool rising = false;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    rising = rising || rb->velocity().y > 0;
    if (rising) apex = std::max(apex, rb->position().y);
  }
  // Bouncing at 0.8 returns 0.64 of the 2.89 m drop, so the apex would be near 1.96 without drag.
  // Averaging with the ground's 0 would give 0.4 and an apex below 0.6.
  EXPECT_GT(apex, 1.5f);
}

TEST_F(PhysicsTest, BadValuesAreRefusedWithoutHarmingTheWorld) {
  Ground();
  float nan = std::nanf("");
  Rigidbody& lost = Ball({nan, 1, 0}, 0.11f);
  Rigidbody& ball = Ball({3, 1, 0}, 0.11f);
  Steps(1);
  // A NaN start must not survive into the world, where arithmetic would pass it on to whatever the
  // body meets.
  EXPECT_TRUE(std::isfinite(lost.position().x));
  // Tries velocity, force, body position and transform in turn. The ball then has to land as if
  // none of these calls had been made.
  ball.SetVelocity({nan, 0, 0});
  ball.AddForce({0, std::numeric_limits<float>::infinity(), 0});
  ball.SetPosition({nan, nan, nan});
  ball.transform().SetPosition({3, nan, 0});
  Steps(50);
  EXPECT_NEAR(ball.position().y, 0.11f, 0.01f);
  EXPECT_TRUE(std::isfinite(ball.velocity().x));
  // A sphere of no size has no shape: the body falls but touches nothing.
  ball.GetComponent<SphereCollider>()->SetRadius(-1);
  Steps(20);
  EXPECT_LT(ball.position().y, 0);
  // Layer numbers index the collision matrix, so 77 has no row there; the body is treated as layer
  // 0, which collides with the ground.
  Rigidbody& stray = Ball({6, 1, 0}, 0.11f, 0, 77);  // not a physics layer: layer 0
  Steps(50);
  EXPECT_NEAR(stray.position().y, 0.11f, 0.01f);
}

TEST_F(PhysicsTest, ForcesAtAPointTurnTheBodyUnlessItsAxesAreFrozen) {
  Rigidbody& free = Ball({0, 10, 0}, 0.5f);
  Rigidbody& frozen = Ball({5, 10, 0}, 0.5f);
  frozen.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // An impulse half a metre above the centre pushes and twists at once. The push gives both bodies
  // 1 / 0.43, about 2.33 m/s along x, so the frozen one shows that locking y and rotation leaves x
  // alone.
  for (Rigidbody* rb : {&free, &frozen})
    rb->AddForceAtPosition({1, 0, 0}, rb->position() + Vector3(0, 0.5f, 0), ForceMode::Impulse);
  Steps(10);
  EXPECT_NEAR(free.velocity().x, 1 / 0.43f, 1e-3f);  // impulse / mass
  EXPECT_GT(glm::length(free.angularVelocity()), 1);
  EXPECT_LT(free.position().y, 9.9f);  // falling
  EXPECT_NEAR(frozen.velocity().x, 1 / 0.43f, 1e-3f);
  EXPECT_EQ(frozen.angularVelocity(), Vector3(0));
  EXPECT_FLOAT_EQ(frozen.position().y, 10);
}

TEST_F(PhysicsTest, ABodyAtRestFallsAsleepUnlessItsThresholdIsZero) {
  Ground();
  Rigidbody& sleeper = Ball({0, 0.11f, 0}, 0.11f);
  Rigidbody& awake = Ball({3, 0.11f, 0}, 0.11f);
  // A threshold of 0 keeps a body awake however still it lies.
  awake.SetSleepThreshold(0);
  Steps(150);  // three seconds at rest
  EXPECT_TRUE(sleeper.IsSleeping());
  EXPECT_FALSE(awake.IsSleeping());
  // Setting a velocity must wake the body immediately, as no step runs before the check.
  sleeper.SetVelocity({0, 3, 0});
  EXPECT_FALSE(sleeper.IsSleeping());
  Steps(5);
  // Five steps at 3 m/s, less gravity, lift it from 0.11 to about 0.35; a body still asleep would
  // not have moved.
  EXPECT_GT(sleeper.position().y, 0.2f);
}

}  // namespace
