/*
 * Renders quads with the kit shaders and compares pixels of the captured frame with the expected
 * colours. Frame draws and captures, At finds the pixel under a world position, and ExpectColor
 * compares. The quads of a test share one material, so a change to it shows on all of them in the
 * next Frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RenderService.h"
#include "platform/RenderSettings.h"
#include "platform/Screen.h"
#include "support/RenderOptions.h"

using namespace platform;

namespace {

// Any two of these differ in some channel by far more than the tolerance of 0.02, so a mix-up
// cannot pass.
const Color kColors[4] = {{0.9f, 0.1f, 0.1f}, {0.1f, 0.8f, 0.2f}, {0.2f, 0.3f, 0.9f}, {0.95f, 0.85f, 0.1f}};

// A 4 m kit quad facing the camera, under a white light from the camera's side and no ambient
// light, so a lit pixel shows the surface's own colour.
class KitShaderTest : public ::testing::Test {
 protected:
  KitShaderTest() {
    engine = std::make_unique<Engine>(RenderOptions());
    // The engine owns the service and the camera; the plain pointers are good only as long as it
    // lives.
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    camera = &engine->CreateObject("camera").AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -5});
    Light& light = engine->CreateObject("sun").AddComponent<Light>();
    // The camera at z = -5 looks the same way, so the light meets the quads head on and does not
    // dim them.
    light.transform().SetForward({0, 0, 1});
    RenderSettings::ambientLight = Color::Black();
    material = std::make_shared<Material>(Shader::Find("Kit"));
    material->SetMainTexture(Texture::White());
    for (int i = 0; i < 4; ++i) material->SetColor("_Color" + std::to_string(i + 1), kColors[i]);
  }
  // Members go in reverse order of declaration, which would release the fixture's material before
  // the engine; the reset turns that round.
  ~KitShaderTest() override { engine.reset(); }
  MeshRenderer& Quad(Vector3 at, float size) {
    MeshRenderer& r = engine->CreateObject("kit").AddComponent<MeshRenderer>();
    r.mesh = Mesh::Quad();
    r.material = material;
    r.transform().SetPosition(at);
    r.transform().SetLocalScale({size, size, 1});
    return r;
  }
  // Red, green and blue mask texels and one that is none of them, as the quad's quarters.
  static std::shared_ptr<Texture> Mask(std::uint8_t alpha) {
    // Texels run from the lower left, row by row upwards, in the same order as kQuarters. The last
    // has no channel set and stands for the fourth colour.
    auto t = Texture::FromPixels(2, 2, {255, 0, 0, alpha, 0, 255, 0, alpha, 0, 0, 255, alpha, 0, 0, 0, alpha});
    // Point sampling keeps each quarter one flat colour instead of blending across the middle.
    t->filterMode = FilterMode::Point;
    return t;
  }
  Color At(const std::shared_ptr<Texture>& frame, Vector3 world) {
    Vector3 p = camera->WorldToScreenPoint(world);
    return frame->GetPixel(int(p.x), int(p.y));
  }
  std::shared_ptr<Texture> Frame() {
    engine->Frame();
    return render->CaptureFrame();
  }
  static void ExpectColor(Color got, Color want, const char* where) {
    // Allows about 5 steps of 255 for rounding; alpha is not compared.
    EXPECT_NEAR(got.r, want.r, 0.02f) << where;
    EXPECT_NEAR(got.g, want.g, 0.02f) << where;
    EXPECT_NEAR(got.b, want.b, 0.02f) << where;
  }

  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;
  std::shared_ptr<Material> material;
};

// Quarter centres of a 4 m quad at the origin: lower left, lower right, upper left, upper right.
const Vector3 kQuarters[4] = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};

TEST_F(KitShaderTest, MaskChannelsChooseTheFourColours) {
  material->SetTexture("_MaskTex", Mask(255));
  Quad({0, 0, 0}, 4);
  auto f = Frame();
  const char* where[4] = {"red texel", "green texel", "blue texel", "no channel"};
  for (int i = 0; i < 4; ++i) ExpectColor(At(f, kQuarters[i]), kColors[i], where[i]);
}

TEST_F(KitShaderTest, TheUnlitKitComposesTheSameColoursWithoutALight) {
  material->SetShader(Shader::Find("KitUnlit"));
  material->SetTexture("_MaskTex", Mask(255));
  Quad({0, 0, 0}, 4);
  // Each pass disables the strongest light left, and the loop ends when none is found. As ambient
  // light is black too, the colours must come from the shader alone.
  for (Light* l = Light::Strongest(); l; l = Light::Strongest()) l->SetEnabled(false);
  auto f = Frame();
  for (int i = 0; i < 4; ++i) ExpectColor(At(f, kQuarters[i]), kColors[i], "unlit");
}

TEST_F(KitShaderTest, WithoutAMaskOrWhereItIsClearThePictureShowsAsItIs) {
  auto picture = Texture::FromPixels(2, 2, {200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255, 200, 100, 50, 255});
  material->SetMainTexture(picture);
  Quad({0, 0, 0}, 4);
  Color plain{200 / 255.0f, 100 / 255.0f, 50 / 255.0f};
  ExpectColor(At(Frame(), kQuarters[0]), plain, "no mask");
  // The mask's colour channels are as before; only its alpha of 0 makes the shader ignore them.
  material->SetTexture("_MaskTex", Mask(0));
  ExpectColor(At(Frame(), kQuarters[1]), plain, "clear mask");
  // The picture's shading multiplies the kit colours.
  material->SetTexture("_MaskTex", Mask(255));
  // The fourth colour times the picture: 0.95 * 200 / 255 is about 0.75 for red, 0.85 * 100 / 255
  // about 0.33 for green.
  Color c = kColors[3];
  ExpectColor(At(Frame(), kQuarters[3]), {c.r * plain.r, c.g * plain.g, c.b * plain.b}, "tinted");
}

TEST_F(KitShaderTest, PropertyBlocksGiveRenderersOfOneMaterialTheirOwnColours) {
  material->SetTexture("_MaskTex", Mask(255));
  // The quads span x from -3.5 to -1.5 and from 1.5 to 3.5, so they do not touch, and the points
  // read below are centres of their lower quarters.
  Quad({-2.5f, 0, 0}, 2);
  MeshRenderer& other = Quad({2.5f, 0, 0}, 2);
  Color away{0.3f, 0.05f, 0.6f};
  // Overrides one colour for this renderer only; its green quarter still comes from the shared
  // material, and the first quad keeps its red.
  other.propertyBlock.SetColor("_Color1", away);
  auto f = Frame();
  ExpectColor(At(f, {-3, -0.5f, 0}), kColors[0], "shared material");
  ExpectColor(At(f, {2, -0.5f, 0}), away, "own colour");
  ExpectColor(At(f, {3, -0.5f, 0}), kColors[1], "rest of the material");
}

}  // namespace
