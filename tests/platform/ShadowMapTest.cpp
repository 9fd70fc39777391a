#include <gtest/gtest.h>

#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderService.h"
#include "platform/RenderSettings.h"
#include "platform/Screen.h"
#include "platform/ShadowMap.h"
#include "support/RenderOptions.h"

using namespace platform;

namespace {

// Headless 320 × 180 frames: a lit floor, a cube 2 m above its centre, a light straight down,
// and a camera looking at the floor from the side so the shadow under the cube is in view.
class ShadowMapTest : public ::testing::Test {
 protected:
  ShadowMapTest() {
    engine = std::make_unique<Engine>(RenderOptions());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    camera = &engine->CreateObject("camera").AddComponent<Camera>();
    camera->transform().SetPosition({0, 6, -8});
    camera->transform().LookAt({0, 0, 0});
    floor = &Lit(Mesh::Plane(), {0, 0, 0});
    cube = &Lit(Mesh::Cube(), {0, 2, 0});
    light = &engine->CreateObject("sun").AddComponent<Light>();
    light->transform().SetForward({0, -1, 0});
    light->shadows = LightShadows::Soft;
  }
  ~ShadowMapTest() override { engine.reset(); }
  MeshRenderer& Lit(std::shared_ptr<Mesh> mesh, Vector3 at) {
    MeshRenderer& r = engine->CreateObject("mesh").AddComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::make_shared<Material>(Shader::Find("Lit"));
    r.transform().SetPosition(at);
    return r;
  }
  // Green of the floor under the cube and of the floor well away from it.
  std::pair<float, float> UnderAndAside() {
    engine->Frame();
    auto f = render->CaptureFrame();
    Vector3 under = camera->WorldToScreenPoint({0, 0, 0}), aside = camera->WorldToScreenPoint({3, 0, 0});
    return {f->GetPixel(int(under.x), int(under.y)).g, f->GetPixel(int(aside.x), int(aside.y)).g};
  }
  // Across the edge of the cube's shadow, from the shadowed middle outwards along x: how many
  // floor pixels of the last frame lie between shadow and light.
  int PenumbraPixels(float shadowed, float lit) {
    auto frame = render->CaptureFrame();
    int between = 0;
    Vector3 from = camera->WorldToScreenPoint({0, 0, 0}), to = camera->WorldToScreenPoint({1.5f, 0, 0});
    for (int x = int(from.x); x <= int(to.x); ++x) {
      float g = frame->GetPixel(x, int(from.y)).g;
      if (g > shadowed + 0.05f && g < lit - 0.05f) ++between;
    }
    return between;
  }

  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;
  MeshRenderer* floor = nullptr;
  MeshRenderer* cube = nullptr;
  Light* light = nullptr;
};

TEST_F(ShadowMapTest, CastersDarkenReceiversOnlyWhenBothAskForIt) {
  struct Case {
    LightShadows shadows;
    ShadowResolution resolution;
    bool cast, receive, shadowed;
  } cases[] = {
      {LightShadows::Soft, ShadowResolution::Medium, true, true, true},
      {LightShadows::Hard, ShadowResolution::Low, true, true, true},
      {LightShadows::Soft, ShadowResolution::High, true, true, true},
      {LightShadows::None, ShadowResolution::Medium, true, true, false},
      {LightShadows::Soft, ShadowResolution::Medium, false, true, false},
      {LightShadows::Soft, ShadowResolution::Medium, true, false, false},
  };
  for (const Case& c : cases) {
    light->shadows = c.shadows;
    light->shadowResolution = c.resolution;
    cube->castShadows = c.cast;
    floor->receiveShadows = c.receive;
    auto [under, aside] = UnderAndAside();
    ASSERT_GT(aside, 0.9f);
    if (c.shadowed) {
      // Only the ambient light is left in the shadow.
      EXPECT_NEAR(under, RenderSettings::ambientLight.g, 0.03f)
          << static_cast<int>(c.shadows) << " " << static_cast<int>(c.resolution);
      EXPECT_EQ(render->shadowMap().size(), Light::ShadowMapSize(c.resolution));
    } else {
      EXPECT_NEAR(under, aside, 0.02f) << c.cast << c.receive;
    }
  }
}

TEST_F(ShadowMapTest, NoShadowAcneOnTheLitFloorAndStrengthScalesTheShadow) {
  light->shadowStrength = 0.5f;
  auto [under, aside] = UnderAndAside();
  auto f = render->CaptureFrame();
  // Lit floor pixels far from the cube stay as bright as each other.
  for (float x : {2.0f, 3.0f, 4.0f}) {
    Vector3 p = camera->WorldToScreenPoint({x, 0, -1});
    EXPECT_NEAR(f->GetPixel(int(p.x), int(p.y)).g, aside, 0.02f) << x;
  }
  EXPECT_NEAR(under, RenderSettings::ambientLight.g + 0.5f, 0.03f);
}

TEST_F(ShadowMapTest, SoftShadowsFadeAtTheirEdgeAndHardOnesStep) {
  light->shadowResolution = ShadowResolution::Medium;
  light->shadows = LightShadows::Hard;
  auto [hardUnder, hardAside] = UnderAndAside();
  int hard = PenumbraPixels(hardUnder, hardAside);
  light->shadows = LightShadows::Soft;
  auto [softUnder, softAside] = UnderAndAside();
  int soft = PenumbraPixels(softUnder, softAside);
  EXPECT_LE(hard, 1);
  EXPECT_GE(soft, 3);
  EXPECT_NEAR(softUnder, hardUnder, 0.03f);
}

TEST_F(ShadowMapTest, CastersOutOfViewStillShadowWhatIsInView) {
  // A low light from -x: a cube high up to the left, out of the camera's view, shadows the
  // middle of the floor.
  light->transform().SetForward(Vectors::Normalized({1, -1, 0}));
  cube->transform().SetPosition({-10, 10, 0});
  Vector3 seen = camera->WorldToViewportPoint(cube->transform().position());
  ASSERT_TRUE(seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1);
  auto [under, aside] = UnderAndAside();
  EXPECT_NEAR(under, RenderSettings::ambientLight.g, 0.03f);
  EXPECT_GT(aside, 0.9f);
}

TEST_F(ShadowMapTest, CastersWhoseShadowStaysOutOfViewAreLeftOut) {
  MeshRenderer& far = Lit(Mesh::Cube(), {-30, 2, -30});  // above its own shadow, behind the camera
  far.receiveShadows = false;
  auto [under, aside] = UnderAndAside();
  EXPECT_NEAR(under, RenderSettings::ambientLight.g, 0.03f);
  // Only the cube in view: the far one's shadow is out of view and the floor has nothing below.
  EXPECT_EQ(render->shadowMap().castersDrawn(), 1);
}

TEST(ShadowFit, TheMapKeepsItsSizeAsTheCameraTurnsAndMovesInWholeTexels) {
  Engine engine([] {
    EngineOptions o;
    o.graphics = false;
    o.audio = false;
    o.splash = false;
    return o;
  }());
  Camera& cam = engine.CreateObject("camera").AddComponent<Camera>();
  Light& light = engine.CreateObject("sun").AddComponent<Light>();
  light.transform().SetEulerAngles({50, 30, 0});
  float range = 0;
  cam.transform().SetPosition({0, 20, -40});
  Matrix4 a = ShadowMap::Fit(light, cam, 1024, range);
  cam.transform().SetEulerAngles({30, 70, 0});
  Matrix4 b = ShadowMap::Fit(light, cam, 1024, range);
  EXPECT_FLOAT_EQ(a[0][0], b[0][0]);  // same width whatever the camera faces
  EXPECT_FLOAT_EQ(a[1][1], b[1][1]);
  // Moving the camera a little shifts the map by whole texels or not at all.
  cam.transform().SetPosition({0.013f, 20, -40});
  Matrix4 c = ShadowMap::Fit(light, cam, 1024, range);
  float texelsMoved = (c[3][0] - b[3][0]) * 1024 / 2;
  EXPECT_NEAR(texelsMoved, std::round(texelsMoved), 1e-2f);
  EXPECT_GT(range, ShadowMap::kBehind);
}

}  // namespace
