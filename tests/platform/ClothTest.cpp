/*
 * Pushes a ball into a hanging net and checks that the cloth gives way, returns, and updates the
 * mesh that is drawn. The fixture adds the renderer with its mesh first, then configures the cloth
 * while the object is inactive and activates it last, because the particles are built from both.
 * Push moves the ball and runs one step at a time, so tests control exactly how far it has come.
 * Particle positions are in world space and mesh positions in the object's own space.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Cloth.h"
#include "platform/ClothCollider.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicsService.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

constexpr int kSide = 11;                         // vertices along each edge
// Row 5, column 5: 5 * 11 + 5 = 60, which is at the object's origin.
constexpr int kCentre = (kSide / 2) * kSide + kSide / 2;

// A 2 m square net hanging in the object's x-y plane from its pinned top row, and a ball's
// cloth collider that starts behind it.
class ClothTest : public ::testing::Test {
 protected:
  ClothTest() : t(0.02) {
    t->AddService(std::make_unique<PhysicsService>());
    SceneObject& net = t->CreateObject("net3");
    net.transform().SetPosition({0, 1, 0});
    auto& renderer = net.AddComponent<MeshRenderer>();
    renderer.mesh = Grid();
    net.SetActive(false);  // configured before it is built
    cloth = &net.AddComponent<Cloth>();
    std::vector<int> top;
    // Rows run upwards, so the top one is the last: vertices 110 to 120.
    for (int x = 0; x < kSide; ++x) top.push_back((kSide - 1) * kSide + x);
    cloth->SetPinnedVertices(top);
    cloth->damping = 0.1f;
    net.SetActive(true);
    SceneObject& b = t->CreateObject("ball");
    b.transform().SetPosition({0, 1, -0.6f});
    ball = &b.AddComponent<ClothCollider>();
    ball->radius = 0.11f;
    ball->thickness = 0.1f;
  }
  static std::shared_ptr<Mesh> Grid() {
    auto m = std::make_shared<Mesh>();
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) m->positions.push_back({x * 0.2f - 1, y * 0.2f - 1, 0});
    for (int y = 0; y + 1 < kSide; ++y)
      for (int x = 0; x + 1 < kSide; ++x) {
        // The corners of one cell; in the first they are 0, 1, 11 and 12. The triangles a-c-b and
        // b-c-d share an edge and wind the same way, so their normals agree.
        std::uint32_t a = y * kSide + x, b = a + 1, c = a + kSide, d = c + 1;
        for (std::uint32_t i : {a, c, b, b, c, d}) m->indices.push_back(i);
      }
    return m;
  }
  Vector3 Centre() const { return cloth->VertexPosition(kCentre); }
  // The ball moves along z by dz each step.
  void Push(int steps, float dz) {
    // Moved in small steps because a single jump could carry the ball across the net without
    // touching it.
    for (int i = 0; i < steps; ++i) {
      ball->transform().Translate({0, 0, dz}, Transform::Space::World);
      t.Frames(1);
    }
  }

  TestEngine t;
  Cloth* cloth = nullptr;
  ClothCollider* ball = nullptr;
};

TEST_F(ClothTest, ABallPushesTheNetWhichComesBackToRestWhenPinned) {
  ASSERT_EQ(cloth->particleCount(), static_cast<size_t>(kSide * kSide));
  t.Frames(100);  // settles under its own weight
  Vector3 rest = Centre();
  Vector3 corner = cloth->VertexPosition(kSide * kSide - 1);
  // The centre goes from -0.6 to -0.6 + 45 * 0.02 = 0.3; radius 0.11 and thickness 0.1 make 0.51.
  Push(45, 0.02f);  // the ball's surface ends 0.51 m past the net's plane
  EXPECT_GT(Centre().z - rest.z, 0.4f);
  // A disabled collider no longer holds the net, so it swings back while the ball stays where it
  // is.
  ball->SetEnabled(false);
  t.Frames(150);
  EXPECT_NEAR(glm::distance(Centre(), rest), 0, 0.02f);
  EXPECT_EQ(cloth->VertexPosition(kSide * kSide - 1), corner);  // pinned
}

TEST_F(ClothTest, TheDrawnMeshFollowsTheParticles) {
  Push(40, 0.02f);
  const Mesh& drawn = *cloth->GetComponent<MeshRenderer>()->mesh;
  // The mesh is stored in the object's space, so it is brought to world space before it is
  // compared with the particle.
  Vector3 world = cloth->transform().TransformPoint(drawn.positions[kCentre]);
  EXPECT_NEAR(glm::distance(world, Centre()), 0, 1e-4f);
  EXPECT_GT(drawn.positions[kCentre].z, 0.1f);
  // Grid leaves the normals empty, so a value here shows that the cloth filled them in.
  EXPECT_NE(drawn.normals[kCentre], Vector3(0, 0, 0));
}

TEST_F(ClothTest, ASwitchedOffSolverHoldsTheShapeAndResetForcesStopsIt) {
  Push(40, 0.02f);
  ball->SetEnabled(false);
  // Two steps without the ball set the net swinging back, so there is a speed to clear later.
  t.Frames(2);
  ASSERT_GT(glm::length(cloth->VertexVelocity(kCentre)), 0.1f);
  cloth->SetEnabled(false);
  Vector3 held = Centre();
  t.Frames(20);
  // Compared exactly: a disabled cloth must not drift at all.
  EXPECT_EQ(Centre(), held);
  cloth->SetEnabled(true);
  cloth->ResetForces();
  // Read before another step runs, as gravity would bring the speed back.
  EXPECT_EQ(cloth->VertexVelocity(kCentre), Vector3(0));
}

TEST_F(ClothTest, SubstepsRunTheSolverSeveralTimesAStep) {
  cloth->SetSubsteps(4);
  EXPECT_EQ(cloth->substeps(), 4);
  // Requests are limited to 8 substeps.
  cloth->SetSubsteps(100);
  EXPECT_EQ(cloth->substeps(), 8);
  Push(45, 0.02f);
  EXPECT_GT(Centre().z, 0.4f);
}

}  // namespace
