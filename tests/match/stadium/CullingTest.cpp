/*
 * Checks which renderers are switched off when they lie outside the benchmark camera's view. A
 * CullingBox decides for a whole group by its own volume, while CullingManager keeps a static list
 * of single objects, filled by RendererCulling markers or by AddObject. Either way visibility
 * shows in the renderer's enabled flag, and a registered sprite animation is paused along with it.
 * Decisions are made during engine frames, so each test moves or adds something and then steps the
 * engine before reading the flags.
 */
#include <gtest/gtest.h>

#include "devscenes/Benchmark.h"
#include "foundation/util/Destroyer.h"
#include "match/stadium/CullingBox.h"
#include "match/stadium/CullingManager.h"
#include "match/stadium/RendererCulling.h"
#include "match/stadium/SpriteAnimator.h"
#include "platform/Camera.h"
#include "platform/MeshRenderer.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "platform/Toggle.h"
#include "support/TestEngine.h"

using platform::MeshRenderer;
using platform::SceneObject;
using platform::Vector3;

namespace {
// The benchmark's camera stands at the origin looking along +z: what lies at z = 10 is in view,
// what lies at z = -10 behind it.
class CullingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& camObj = engine->CreateObject("cam");
    SceneObject& benchObj = engine->CreateObject("bench");
    // The camera is assigned while the benchmark is inactive, so it is in place when the component
    // starts up.
    benchObj.SetActive(false);
    Benchmark& b = benchObj.AddComponent<Benchmark>();
    b.cam = &camObj.AddComponent<platform::Camera>();
    benchObj.SetActive(true);
  }

  // A parent groups the cube without moving it, since the tests put their parents at the origin
  // and the position is set in world space.
  MeshRenderer& Cube(const std::string& name, Vector3 position, Vector3 scale = Vector3(1),
                     platform::Transform* parent = nullptr) {
    SceneObject& o = engine->CreateObject(name, parent);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.mesh = platform::Mesh::Cube();
    return r;
  }
  void SetCullingToggle(bool on) {
    SceneObject& o = engine->CreateObject("toggle");
    platform::Toggle& t = o.AddComponent<platform::Toggle>();
    t.SetIsOn(on);
    Benchmark::current->culling = &t;
  }

  TestEngine engine;
};

TEST_F(CullingTest, BoxDecidesForItsWholeGroupByItsOwnVolume) {
  // The two members lie on opposite sides of the camera, so in each case one of them must go
  // against its own position: the member at z = -20 is enabled with the box in view, and the one
  // at z = 2 is disabled with the box behind.
  struct Case {
    const char* what;
    Vector3 boxAt;
    bool shown;
  } cases[] = {
      {"box in view", {0, 0, 10}, true},
      // The member at z = 1..3 reaches into the view, but the group follows the box.
      {"box behind the camera", {0, 0, -10}, false},
  };
  for (const Case& c : cases) {
    SceneObject& group = engine->CreateObject("group");
    MeshRenderer& inView = Cube("member", {0, 0, 2}, Vector3(1), &group.transform());
    MeshRenderer& behind = Cube("member2", {0, 0, -20}, Vector3(1), &group.transform());
    MeshRenderer& authoringOnly = Cube("helper", {0, 0, -20}, Vector3(1), &group.transform());
    authoringOnly.object().SetActive(false);
    authoringOnly.object().AddComponent<Destroyer>();

    SceneObject& boxObj = engine->CreateObject("box");
    boxObj.SetActive(false);
    boxObj.transform().SetPosition(c.boxAt);
    // This mesh gives the box its volume. The box keeps the bounds and drops the renderer at
    // start-up, so it is never drawn itself.
    boxObj.AddComponent<MeshRenderer>().mesh = platform::Mesh::Cube();
    CullingBox& box = boxObj.AddComponent<CullingBox>();
    // The group must be assigned before activation, because the box gathers the renderers from it.
    box.objects = {&group};
    boxObj.SetActive(true);
    engine.Frames(2);

    EXPECT_EQ(box.renderers.size(), 2u) << c.what;  // the Destroyer's renderer stays out
    EXPECT_EQ(boxObj.GetComponent<MeshRenderer>(), nullptr) << c.what;
    EXPECT_NEAR(box.bounds().center.z, c.boxAt.z, 1e-4) << c.what;
    EXPECT_EQ(inView.enabled(), c.shown) << c.what;
    EXPECT_EQ(behind.enabled(), c.shown) << c.what;
    // Both cases reuse the same layout, so box and group are removed at once before the next one
    // is built.
    engine->DestroyImmediate(boxObj);
    engine->DestroyImmediate(group);
  }
}

// A textured quad with three frames, flipping 3 times a second.
SpriteAnimator& AddFlipBook(SceneObject& o) {
  auto tex = std::make_shared<platform::Texture>(4, 4);
  SpriteAnimator& a = o.AddComponent<SpriteAnimator>();
  a.frameRate = 3;
  for (int i = 0; i < 3; ++i) a.frames.push_back(platform::Sprite::Create(tex, {float(i), 0, 1, 1}));
  return a;
}

TEST_F(CullingTest, RegistryPausesAHiddenFlipBookAndShowsItAgain) {
  // The registry is created before the marked object is activated.
  SceneObject& holder = engine->CreateObject("culling");
  holder.AddComponent<CullingManager>();

  MeshRenderer& crowd = Cube("crowd", {0, 0, 10});
  SceneObject& o = crowd.object();
  o.SetActive(false);
  SpriteAnimator& flip = AddFlipBook(o);
  RendererCulling& marker = o.AddComponent<RendererCulling>();
  // A non-static object is judged by its current bounds, which is what lets the later moves take
  // effect.
  marker.isStatic = false;
  o.SetActive(true);
  engine.Frames(1);
  ASSERT_EQ(CullingManager::_objects.size(), 1u);
  const CullObject& c = CullingManager::_objects[0];
  EXPECT_TRUE(c.isSpriteAnimator);
  EXPECT_FALSE(c.isAnimator);
  EXPECT_EQ(o.GetComponent<RendererCulling>(), nullptr);  // the marker removed itself

  o.transform().SetPosition({0, 0, -10});
  engine.Frames(1);
  EXPECT_FALSE(crowd.enabled());
  // Hiding switches off the animation as well as the renderer, so an unseen flip book does not
  // keep changing frames.
  EXPECT_FALSE(flip.enabled());

  o.transform().SetPosition({0, 0, 10});
  engine.Frames(1);
  EXPECT_TRUE(crowd.enabled());
  EXPECT_TRUE(flip.enabled());
}

TEST_F(CullingTest, StaticObjectsKeepTheirRegisteredBoundsAndChildrenRegisterOneByOne) {
  SceneObject& holder = engine->CreateObject("culling");
  holder.AddComponent<CullingManager>();
  SceneObject& stand = engine->CreateObject("stand");
  stand.SetActive(false);
  MeshRenderer& a = Cube("a", {0, 0, 10}, Vector3(1), &stand.transform());
  MeshRenderer& b = Cube("b", {0, 0, -10}, Vector3(1), &stand.transform());
  RendererCulling& marker = stand.AddComponent<RendererCulling>();
  marker.isStatic = true;
  // The stand has no renderer of its own. With this flag each child gets its own entry, so a is
  // drawn while b is culled.
  marker.applyChilds = true;
  stand.SetActive(true);
  engine.Frames(2);
  ASSERT_EQ(CullingManager::_objects.size(), 2u);
  EXPECT_TRUE(a.enabled());
  EXPECT_FALSE(b.enabled());

  // Moved into view, but a static object is judged by where it was registered.
  b.transform().SetPosition({0, 0, 10});
  engine.Frames(1);
  EXPECT_FALSE(b.enabled());
}

TEST_F(CullingTest, WithTheBenchmarksCullingOffEverythingIsDrawnAndAnimated) {
  SceneObject& holder = engine->CreateObject("culling");
  holder.AddComponent<CullingManager>();
  MeshRenderer& hidden = Cube("hidden", {0, 0, -10});
  SpriteAnimator& flip = AddFlipBook(hidden.object());
  // Registered directly, without a marker. The group below takes the other route through a
  // CullingBox, so the toggle is tested on both.
  CullingManager::AddObject(false, hidden.object());
  SceneObject& group = engine->CreateObject("group");
  MeshRenderer& member = Cube("member", {0, 0, -10}, Vector3(1), &group.transform());
  SceneObject& boxObj = engine->CreateObject("box");
  boxObj.SetActive(false);
  boxObj.transform().SetPosition({0, 0, -10});
  boxObj.AddComponent<MeshRenderer>().mesh = platform::Mesh::Cube();
  boxObj.AddComponent<CullingBox>().objects = {&group};
  boxObj.SetActive(true);
  engine.Frames(1);
  // Both must be hidden first, otherwise the checks after the toggle would pass without it doing
  // anything.
  ASSERT_FALSE(hidden.enabled());
  ASSERT_FALSE(member.enabled());

  // Switching culling off has to enable again what was already hidden, not merely stop further
  // hiding.
  SetCullingToggle(false);
  engine.Frames(1);
  EXPECT_TRUE(hidden.enabled());
  EXPECT_TRUE(flip.enabled());
  EXPECT_TRUE(member.enabled());
}

TEST_F(CullingTest, AnObjectWithoutRendererIsNotRegisteredAndADestroyedOneIsSkipped) {
  SceneObject& holder = engine->CreateObject("culling");
  holder.AddComponent<CullingManager>();
  CullingManager::AddObject(false, engine->CreateObject("empty"));
  // The list is static and outlives single objects, so this also relies on it being empty when the
  // test begins.
  EXPECT_TRUE(CullingManager::_objects.empty());
  MeshRenderer& gone = Cube("gone", {0, 0, 10});
  CullingManager::AddObject(false, gone.object());
  engine->DestroyImmediate(gone.object());
  engine.Frames(1);  // must not touch the destroyed renderer
  // The entry stays in the list after its object is destroyed. Its renderer handle then reads as
  // null, which each pass over the list has to check before use.
  EXPECT_EQ(CullingManager::_objects[0].renderer.get(), nullptr);
}
}  // namespace
