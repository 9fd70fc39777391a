// One physics step of a match-sized scene (pitch, ball, 22 moving player capsules), and one
// trajectory prediction: 250 hand steps of a ball on its own in a world of its own.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/BoxCollider.h"
#include "platform/CapsuleCollider.h"
#include "platform/Cloth.h"
#include "platform/ClothCollider.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/Physics.h"
#include "platform/PhysicsWorld.h"
#include "platform/Rigidbody.h"
#include "platform/SphereCollider.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// On the real clock, as the game runs.
TestEngine QuietEngine() { return TestEngine(0, true); }

// Times the physics engine without any game code, in three scenes built by hand: a pitch with ball
// and players, a lone ball in a separate world, and a goal net. Each benchmark creates its own
// engine, so nothing carries over between them. The loops call Simulate with the fixed step
// themselves and run no engine frames. Pitch, Ball and Kick are the helpers that the first two
// share.
void Pitch(Engine& e) {
  SceneObject& ground = e.CreateObject("pitch");
  ground.SetLayer(11);
  // The box is 1 high, so a centre at -0.5 puts its top face at y = 0, the level the heights of
  // ball and players count from.
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({120, 1, 80});
}

Rigidbody& Ball(Engine& e, const char* name) {
  SceneObject& o = e.CreateObject(name);
  o.SetLayer(8);
  auto& s = o.AddComponent<SphereCollider>();
  s.SetRadius(0.11f);
  auto m = std::make_shared<PhysicsMaterial>();
  m->bounciness = 0.6f;
  s.SetMaterial(m);
  Rigidbody& rb = o.AddComponent<Rigidbody>();
  rb.SetMass(0.43f);
  rb.SetDrag(0.1f);
  // At 22 m/s the ball covers its own 0.22 m diameter in 0.01 s, so checking only where each step
  // ends could miss a contact.
  rb.SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  // Zero keeps the ball from falling asleep, which would make the later steps cheaper.
  rb.SetSleepThreshold(0);
  return rb;
}

void Kick(Rigidbody& ball, Vector3 from, Vector3 velocity) {
  ball.SetPosition(from);
  ball.SetVelocity(velocity);
  // Clears the spin left from the last flight, so that equal kicks fly alike.
  ball.SetAngularVelocity({0, 0, 0});
}

void MatchFixedStep(benchmark::State& state) {
  auto engine = QuietEngine();
  Pitch(*engine);
  Rigidbody& ball = Ball(*engine, "ball");
  std::vector<Rigidbody*> players;
  for (int i = 0; i < 22; ++i) {
    SceneObject& o = engine->CreateObject("player");
    o.SetLayer(9);
    // Two rows of 11, 8 m apart along x: player 13 stands at x = -40 + 2 * 8 = -24, z = 10. The
    // height 0.9 is half the capsule's, so its foot touches the ground.
    o.transform().SetPosition({-40.0f + (i % 11) * 8, 0.9f, i < 11 ? -10.0f : 10.0f});
    auto& c = o.AddComponent<CapsuleCollider>();
    c.SetRadius(0.3f);
    c.SetHeight(1.8f);
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    // Kinematic bodies go where the loop puts them and are not pushed by the ball.
    rb.SetIsKinematic(true);
    players.push_back(&rb);
  }
  PhysicsWorld& world = PhysicsWorld::Shared(*engine);
  long step = 0;
  for (auto _ : state) {
    // Step 0 kicks straight along z; step 150 has sin(15) * 20, about 13 m/s, sideways.
    if (step % 150 == 0) Kick(ball, {0, 0.11f, 0}, {std::sin(step * 0.1f) * 20, 8, 12});
    // The players run about as the animation would move them.
    for (size_t i = 0; i < players.size(); ++i) {
      // Turning 0.02 rad per 0.12 m step makes each path a circle of 6 m radius, closed after
      // about 314 steps. Adding i sets the players off in different directions.
      float a = step * 0.02f + static_cast<float>(i);
      Vector3 p = players[i]->position();
      players[i]->SetPosition({p.x + std::cos(a) * 0.12f, p.y, p.z + std::sin(a) * 0.12f});
    }
    world.Simulate(Physics::kFixedStep);
    ++step;
  }
  state.SetLabel("bodies " + std::to_string(world.bodyCount()));
}
BENCHMARK(MatchFixedStep)->Unit(benchmark::kMicrosecond);

void TrajectoryPrediction(benchmark::State& state) {
  auto engine = QuietEngine();
  Scene& sim = engine->scenes().CreateScene("Simulation");
  PhysicsWorld& world = PhysicsWorld::CreateLocal(sim);
  Pitch(*engine);
  // The pitch is created in the engine's current scene and must move too, or the ghost would have
  // no ground in its own world.
  PhysicsWorld::MoveObjectToScene(*engine->Find("pitch"), sim);
  Rigidbody& ghost = Ball(*engine, "ghost");
  PhysicsWorld::MoveObjectToScene(ghost.object(), sim);
  for (auto _ : state) {
    Kick(ghost, {-30, 0.11f, 0}, {22, 9, 3});  // a long lob: flight, bounces, a roll
    for (int i = 0; i < 250; ++i) world.Simulate(Physics::kFixedStep);
    benchmark::DoNotOptimize(ghost.position());
  }
  // Counts single steps, so the rate compares with a step of the other benchmarks.
  state.SetItemsProcessed(state.iterations() * 250);
}
BENCHMARK(TrajectoryPrediction)->Unit(benchmark::kMicrosecond);

// A goal net's solver while the ball is near it (two substeps, the higher detail setting).
void NetClothStep(benchmark::State& state) {
  auto engine = QuietEngine();
  SceneObject& net = engine->CreateObject("net3");
  auto mesh = std::make_shared<Mesh>();
  constexpr int w = 25, h = 10;  // 7.5 × 2.5 m at 30 cm
  // Vertices go row by row, so vertex (x, y) has index y * w + x; the triangles and the pinned
  // frame both rely on this.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) mesh->positions.push_back({x * 0.3f - 3.6f, y * 0.27f, 1.5f});
  for (int y = 0; y + 1 < h; ++y)
    for (int x = 0; x + 1 < w; ++x) {
      // The first cell has corners 0, 1, 25 and 26 and gives the triangles 0, 25, 1 and 1, 25, 26,
      // both wound the same way.
      std::uint32_t a = y * w + x, b = a + 1, c = a + w, d = c + 1;
      for (std::uint32_t i : {a, c, b, b, c, d}) mesh->indices.push_back(i);
    }
  net.AddComponent<MeshRenderer>().mesh = mesh;
  net.SetActive(false);
  Cloth& cloth = net.AddComponent<Cloth>();
  std::vector<int> frame;
  // Pins all four edges: 66 of the 250 vertices, leaving 184 to move.
  for (int i = 0; i < w * h; ++i)
    if (i % w == 0 || i % w == w - 1 || i / w == h - 1 || i < w) frame.push_back(i);
  cloth.SetPinnedVertices(frame);
  cloth.SetSubsteps(2);
  net.SetActive(true);
  SceneObject& ball = engine->CreateObject("ball");
  ClothCollider& collider = ball.AddComponent<ClothCollider>();
  collider.radius = 0.11f;
  collider.thickness = 0.2f;
  PhysicsWorld& world = PhysicsWorld::Shared(*engine);
  long step = 0;
  for (auto _ : state) {
    // The ball goes from z = 0 in steps of 0.2 and starts over after 15, crossing the net's plane
    // at 1.5 between 1.4 and 1.6 each time.
    ball.transform().SetPosition({0, 1.2f, std::fmod(step * 0.2f, 3.0f)});
    world.Simulate(Physics::kFixedStep);
    ++step;
  }
  state.SetLabel("particles " + std::to_string(cloth.particleCount()));
}
BENCHMARK(NetClothStep)->Unit(benchmark::kMicrosecond);

}  // namespace
