/*
 * Checks which boxes, points and renderers a camera can see, and that screen points survive the
 * way into the world and back. The geometric tests share a camera in a test engine and compare
 * with values worked out by hand. The last test builds its own small engine with a render service
 * and counts draw calls, to show that the visibility test really decides what is drawn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Frustum.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// A camera at the origin looking along +z (60° high, 16:9, from 0.3 m to 100 m).
class FrustumTest : public ::testing::Test {
 protected:
  FrustumTest() {
    camera = &t->CreateObject("camera").AddComponent<Camera>();
    // Set well inside the distances used in the table, so that a box at 150 lies beyond it.
    camera->farClipPlane = 100;
  }
  TestEngine t;
  Camera* camera = nullptr;
};

TEST_F(FrustumTest, BoundsAreTestedAgainstEveryPlane) {
  Frustum f = Frustum::FromCamera(*camera);
  // At a distance of 10 the view reaches 10 * tan(30°), about 5.8, up and down, and 16/9 of that,
  // about 10.3, to each side. A box centred at x 12 that extends 4 begins at 8 and is partly
  // inside; one at 30 that extends 1 begins at 29 and is not.
  struct Case {
    Vector3 centre, extents;
    bool visible;
    const char* what;
  } cases[] = {
      {{0, 0, 10}, {1, 1, 1}, true, "ahead"},
      {{0, 0, -10}, {1, 1, 1}, false, "behind"},
      {{0, 0, 0.1f}, {0.05f, 0.05f, 0.05f}, false, "nearer than the near plane"},
      {{0, 0, 150}, {1, 1, 1}, false, "beyond the far plane"},
      {{0, 0, 99}, {1, 1, 2}, true, "across the far plane"},
      {{30, 0, 10}, {1, 1, 1}, false, "off to the right"},
      {{0, -20, 10}, {1, 1, 1}, false, "below"},
      {{12, 0, 10}, {4, 1, 1}, true, "sticking in from the right"},
  };
  for (const Case& c : cases) EXPECT_EQ(f.Intersects({c.centre, c.extents}), c.visible) << c.what;
  EXPECT_TRUE(f.Contains({0, 0, 50}));
  EXPECT_FALSE(f.Contains({0, 0, -1}));
}

TEST_F(FrustumTest, RendererBoundsFollowTheObjectsPose) {
  MeshRenderer& r = t->CreateObject("board").AddComponent<MeshRenderer>();
  r.mesh = Mesh::Cube();
  r.transform().SetPosition({3, 1, 2});
  r.transform().SetLocalScale({4, 1, 1});
  // The cube's half size of 0.5 grows to 2 along x, and the quarter turn about up carries that
  // length over to z. This gives extents of 0.5, 0.5 and 2, while the centre stays at the object's
  // position.
  r.transform().SetEulerAngles({0, 90, 0});
  Bounds b = r.bounds();
  EXPECT_NEAR(glm::distance(b.center, Vector3(3, 1, 2)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(b.extents, Vector3(0.5f, 0.5f, 2)), 0, 1e-5f);
}

TEST_F(FrustumTest, ScreenPointsAndRaysRoundTrip) {
  camera->transform().SetPosition({5, 10, -20});
  camera->transform().LookAt({0, 0, 0});
  for (Vector2 p : {Vector2(640, 360), Vector2(10, 700), Vector2(1200, 50)}) {
    Ray ray = camera->ScreenPointToRay(p);
    // A point at any distance along the ray must land on the same pixel again; 25 is just one that
    // lies in front of the camera.
    Vector3 world = ray.GetPoint(25);
    Vector3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, p.x, 0.05f);
    EXPECT_NEAR(back.y, p.y, 0.05f);
    EXPECT_GT(back.z, 0);  // in front of the camera
  }
  // The camera looks straight at this point, so it falls on the middle of a 1280 by 720 screen.
  // Its z is the distance from the camera, here the square root of 525, about 22.9.
  Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 640, 0.05f);
  EXPECT_NEAR(centre.y, 360, 0.05f);
  EXPECT_NEAR(centre.z, glm::length(Vector3(5, 10, -20)), 1e-3f);
}

TEST(FrustumCulling, RenderersOutsideTheViewAreNotDrawn) {
  EngineOptions o;
  // Headless, silent and without a splash, so that the single frame below holds nothing but the
  // scene's own drawing.
  o.headless = true;
  o.audio = false;
  o.splash = false;
  o.width = 64;
  o.height = 36;
  o.fixedFrameTime = 0.1;
  Engine engine(o);
  RenderService& render = engine.AddService(std::make_unique<RenderService>(engine));
  engine.CreateObject("camera").AddComponent<Camera>();
  for (float z : {10.0f, -10.0f, 1500.0f}) {  // ahead, behind, beyond the far plane
    MeshRenderer& r = engine.CreateObject("cube").AddComponent<MeshRenderer>();
    r.mesh = Mesh::Cube();
    r.material = std::make_shared<Material>(Shader::Find("Unlit"));
    r.transform().SetPosition({0, 0, z});
  }
  engine.Frame();
  // Three cubes exist and only the one at z 10 is in view, so a count of 3 would mean that nothing
  // was culled.
  EXPECT_EQ(render.drawCalls(), 1);
}

}  // namespace
