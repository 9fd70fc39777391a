/*
 * Moves a character controller by single calls to Move and checks where it ends up and which sides
 * it touched. The fixture builds a small world of box colliders, and no frames are run, so the
 * results come from Move alone. Expected positions are surface minus radius minus skin width, with
 * a small tolerance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/BoxCollider.h"
#include "platform/CharacterController.h"
#include "platform/PhysicsService.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Ground with its top at y = 0 and a wall whose near face is at x = 1.5.
class CharacterControllerTest : public ::testing::Test {
 protected:
  CharacterControllerTest() : t(0.02) {
    // Added before the first collider or controller is made, since these need physics.
    t->AddService(std::make_unique<PhysicsService>());
    Box("ground", {0, -0.5f, 0}, {50, 1, 50});
    Box("wall", {2, 1, 0}, {1, 2, 50});
  }
  void Box(const char* name, Vector3 at, Vector3 size) {
    SceneObject& o = t->CreateObject(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>().SetSize(size);
  }
  CharacterController& Player(Vector3 at) {
    SceneObject& o = t->CreateObject("player");
    o.transform().SetPosition(at);
    auto& c = o.AddComponent<CharacterController>();
    c.SetRadius(0.3f);
    c.SetHeight(1.8f);
    // Half the height, so the capsule's lower end is at the object's own position and y = 0 means
    // standing on the ground.
    c.SetCenter({0, 0.9f, 0});
    return c;
  }
  TestEngine t;
};

TEST_F(CharacterControllerTest, StopsAtAWallAndStandsOnTheGround) {
  CharacterController& c = Player({0, 0, 0});
  unsigned flags = c.Move({5, 0, 0});
  // The result is a set of bits, so one is tested by itself; others may be set as well.
  EXPECT_TRUE(flags & CollisionFlags::Sides);
  EXPECT_NEAR(c.transform().position().x, 1.5f - 0.3f - c.skinWidth, 0.02f);
  EXPECT_EQ(c.transform().position().y, 0);
  EXPECT_TRUE(c.isGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
  CharacterController& c = Player({1, 0, 0});
  c.Move({2, 0, 2});
  Vector3 p = c.transform().position();
  EXPECT_LT(p.x, 1.5f - 0.3f);
  // The wall stops x near 1.2, but most of the 2 m along z must remain. A move that ended at first
  // contact would fail here.
  EXPECT_GT(p.z, 1.5f);
}

TEST_F(CharacterControllerTest, OthersBlockItAndSwitchedOffItPassesThroughEverything) {
  CharacterController& a = Player({-3, 0, 0});
  Player({-1, 0, 0});
  a.Move({3, 0, 0});
  // Both have a radius of 0.3, so their centres stay 0.6 apart, plus the skin.
  EXPECT_NEAR(a.transform().position().x, -1 - 0.6f - a.skinWidth, 0.02f);
  a.SetEnabled(false);
  float x = a.transform().position().x;
  // From about x = -1.6 this passes through the other player and the wall; disabled, the
  // controller moves the full distance and reports no contact.
  EXPECT_EQ(a.Move({10, 0, 0}), CollisionFlags::None);
  EXPECT_NEAR(a.transform().position().x, x + 10, 1e-4f);
}

}  // namespace
