/*
 * Renders small scenes off-screen and checks single pixels of the captured frames against the
 * colours the scene must give. The fixture builds an engine with a render service and a camera. A
 * test then adds meshes or canvas elements, steps the engine once through Frame(), which also
 * reads the picture back, and samples it. Pixels and screen points share one origin at the lower
 * left, so (160, 90) is where the camera looks and (2, 2) is background. The quit test builds an
 * engine of its own because it has to go through Run().
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Light.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "platform/SplashScreen.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "support/RenderOptions.h"
#include "support/TempDir.h"

using namespace platform;

namespace {

// Differs from black by at least 0.1 in each of red, green and blue, well over ExpectColor's
// tolerance, so a cleared pixel cannot pass for one that nothing was drawn to.
const Color kClear{0.2f, 0.1f, 0.3f, 1};

// A headless engine drawing 320 × 180 frames off-screen, with a camera at z = -5 looking +z.
class RenderTest : public ::testing::Test {
 protected:
  // The splash choice is a constructor argument because the options are handed over when the
  // engine is built; SplashTest passes true.
  explicit RenderTest(bool splash = false) {
    EngineOptions o = RenderOptions();
    o.splash = splash;
    engine = std::make_unique<Engine>(o);
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    camera = &engine->CreateObject("camera").AddComponent<Camera>();
    camera->transform().SetPosition({0, 0, -5});
    camera->backgroundColor = kClear;
  }
  // The engine owns what render and camera point to, so both pointers dangle from here on.
  ~RenderTest() override { engine.reset(); }
  // Each call advances the engine by a frame, so changes made between two calls show in the second
  // picture.
  std::shared_ptr<Texture> Frame() {
    engine->Frame();
    auto f = render->CaptureFrame();
    EXPECT_NE(f, nullptr);
    return f;
  }
  // Each call makes its own Material, so colouring one mesh cannot tint another. The engine keeps
  // the object; the reference lets a test move it or change it further.
  MeshRenderer& Renderer(std::shared_ptr<Mesh> mesh, const char* shader, Color c) {
    MeshRenderer& r = engine->CreateObject("mesh").AddComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::make_shared<Material>(Shader::Find(shader));
    r.material->SetColor(c);
    return r;
  }
  // The reference resolution equals the frame size, so one canvas unit is one pixel and the rects
  // given to Element can be read as pixel coordinates.
  Canvas& UICanvas() {
    Canvas& c = engine->CreateObject("Canvas").AddComponent<Canvas>();
    c.referenceResolution = {320, 180};
    return c;
  }
  // With both anchors and the pivot at the lower-left corner, the anchored position is the
  // element's own corner and the size delta its full size: {10, 10, 100, 20} covers x 10 to 110
  // and y 10 to 30.
  template <class G>
  G& Element(Canvas& canvas, Rect r) {
    SceneObject& o = engine->CreateObject("element", &canvas.transform());
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({r.x, r.y});
    rt.SetSizeDelta({r.width, r.height});
    return o.AddComponent<G>();
  }
  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;
};

// Alpha is not compared. The default tolerance of 0.02 is about five steps of an 8-bit channel,
// room for rounding on the way through the graphics card.
void ExpectColor(Color got, Color want, float tolerance = 0.02f) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(RenderTest, CameraClearsAndFrontFacesShow) {
  ASSERT_TRUE(render->available());
  auto cube = Mesh::Cube();
  // Blue marks the faces that must stay hidden: with the winding or the depth order reversed, the
  // centre pixel would read blue instead of red. The white material leaves the vertex colours as
  // they are.
  cube->colors.assign(cube->positions.size(), Color{0, 0, 1, 1});
  for (size_t i = 0; i < cube->positions.size(); ++i)
    if (cube->normals[i].z < -0.5f) cube->colors[i] = {1, 0, 0, 1};  // the face towards the camera
  Renderer(cube, "Unlit", Color::White());
  auto f = Frame();
  ExpectColor(f->GetPixel(160, 90), {1, 0, 0, 1});
  ExpectColor(f->GetPixel(2, 2), kClear);
}

TEST_F(RenderTest, LitShaderTakesTheDirectionalLight) {
  // The middle of the picture shows the point of the sphere that faces the camera. Light
  // travelling along +z strikes it head-on; turned round, it reaches only the far side, and the
  // near point drops below half.
  Renderer(Mesh::Sphere(), "Lit", Color::White());
  Light& light = engine->CreateObject("sun").AddComponent<Light>();
  light.transform().SetForward({0, 0, 1});  // shining the way the camera looks
  float lit = Frame()->GetPixel(160, 90).g;
  light.transform().SetForward({0, 0, -1});
  float unlit = Frame()->GetPixel(160, 90).g;
  EXPECT_GT(lit, 0.95f);
  EXPECT_LT(unlit, 0.5f);
}

TEST_F(RenderTest, TexturedQuadKeepsTheTextureUpright) {
  // The first two texels, red and blue, are the bottom row; green and white lie above them. A
  // flipped texture would swap red with green.
  auto t = Texture::FromPixels(2, 2, {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 255, 255, 255, 255});
  // Point filtering keeps each texel one flat quarter of the quad, so a sample cut down to a whole
  // pixel still reads a pure colour.
  t->filterMode = FilterMode::Point;
  MeshRenderer& quad = Renderer(Mesh::Quad(), "Unlit", Color::White());
  quad.material->SetMainTexture(t);
  quad.transform().SetLocalScale({4, 4, 1});
  auto f = Frame();
  Vector3 lowerLeft = camera->WorldToScreenPoint({-1, -1, 0});
  Vector3 upperRight = camera->WorldToScreenPoint({1, 1, 0});
  ExpectColor(f->GetPixel(int(lowerLeft.x), int(lowerLeft.y)), {1, 0, 0, 1});
  ExpectColor(f->GetPixel(int(upperRight.x), int(lowerLeft.y)), {0, 0, 1, 1});
  ExpectColor(f->GetPixel(int(lowerLeft.x), int(upperRight.y)), {0, 1, 0, 1});
  ExpectColor(f->GetPixel(int(upperRight.x), int(upperRight.y)), {1, 1, 1, 1});
}

TEST_F(RenderTest, CameraDrawsIntoItsRenderTexture) {
  Renderer(Mesh::Cube(), "Unlit", {0, 1, 0, 1});
  camera->targetTexture = std::make_shared<RenderTexture>(64, 32);
  auto f = Frame();
  ExpectColor(f->GetPixel(160, 90), {0, 0, 0, 1});  // nothing reached the screen
  // Fetches the drawn picture for GetPixel, so it has to come after the frame and before the
  // samples.
  camera->targetTexture->ReadPixels();
  ExpectColor(camera->targetTexture->GetPixel(32, 16), {0, 1, 0, 1});
  ExpectColor(camera->targetTexture->GetPixel(1, 1), kClear);
}

TEST_F(RenderTest, CameraProjectsBothWays) {
  Vector3 s = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 160, 1e-3f);
  EXPECT_NEAR(s.y, 90, 1e-3f);
  EXPECT_NEAR(s.z, 5, 1e-3f);
  Vector3 right = camera->WorldToScreenPoint({1, 0, 0});
  EXPECT_GT(right.x, 160);
  Ray ray = camera->ScreenPointToRay({right.x, right.y});
  // From the camera at (0, 0, -5) to (1, 0, 0) is (1, 0, 5), of length √26. The cross product of
  // two unit vectors is as long as the sine of their angle, so near 0 means parallel.
  EXPECT_NEAR(glm::length(glm::cross(ray.direction, Vector3(1, 0, 5) / std::sqrt(26.0f))), 0, 1e-3f);
  // The screen point still carries its depth, which picks the one point on the ray to return to:
  // the plane z = 0.
  Vector3 back = camera->ScreenToWorldPoint(right);
  EXPECT_NEAR(back.x, 1, 1e-3f);
  EXPECT_NEAR(back.z, 0, 1e-3f);
}

TEST_F(RenderTest, CanvasDrawsImagesFillsAndTextOverTheCameras) {
  Canvas& canvas = UICanvas();
  // The bar spans x 10 to 110, so half a fill ends at x 60: the sample at 30 is filled, the one at
  // 90 is not.
  Image& bar = Element<Image>(canvas, {10, 10, 100, 20});
  bar.color = {1, 1, 0, 1};
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.fillAmount = 0.5f;
  Image& card = Element<Image>(canvas, {200, 10, 100, 100});
  card.color = {0, 1, 1, 1};
  // The card's lower-left corner is (200, 10), so the rounding circle is centred on (230, 40).
  // Pixel (202, 12) lies 28 off both ways, nearly 40 away, outside the radius of 30.
  card.cornerRadius = 30;
  Text& text = Element<Text>(canvas, {10, 100, 150, 70});
  text.text = "HI";
  text.fontSize = 48;
  text.weight = "Bold";
  text.alignment = TextAnchor::MiddleCenter;
  auto f = Frame();
  ExpectColor(f->GetPixel(30, 20), {1, 1, 0, 1});
  ExpectColor(f->GetPixel(90, 20), kClear);  // beyond the fill
  ExpectColor(f->GetPixel(250, 60), {0, 1, 1, 1});
  ExpectColor(f->GetPixel(202, 12), kClear);  // cut off by the rounded corner
  // The yellow bar has no blue and the cyan card no red, so only the text can count as white. Its
  // glyphs must put a fair number of pixels inside their box and none beyond it.
  int inside = 0, outside = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      Color c = f->GetPixel(x, y);
      bool white = c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
      bool inText = x >= 10 && x < 160 && y >= 100 && y < 170;
      (inText ? inside : outside) += white;
    }
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
}

// A camera draws only the layers it is set to: a model layer's camera leaves the rest out, and
// the rest of the cameras see the model only while theirs include its layer.
TEST_F(RenderTest, CamerasDrawOnlyTheirLayers) {
  MeshRenderer& model = Renderer(Mesh::Cube(), "Unlit", {0, 1, 0, 1});
  model.object().SetLayer(12);
  struct Case {
    unsigned mask;
    Color centre;
  };
  // Bit n of the mask stands for layer n: all bits and bit 12 alone show the cube on layer 12,
  // while bit 0 alone leaves just the background.
  for (Case c : {Case{~0u, {0, 1, 0, 1}}, Case{1u << 12, {0, 1, 0, 1}}, Case{1u, kClear}}) {
    camera->cullingMask = c.mask;
    ExpectColor(Frame()->GetPixel(160, 90), c.centre);
  }
}

// Asked to quit, the game's last frame is the one it quit in: its screenshot is written then.
TEST(RenderQuitTest, AGameThatQuitsWritesItsScreenshot) {
  TempDir dir;
  EngineOptions o = RenderOptions();
  // Far beyond the third frame, so that it is Quit() and not the frame limit that ends Run().
  o.frames = 1000;
  o.screenshot = dir / "shot.png";
  Engine engine(o);
  engine.AddService(std::make_unique<RenderService>(engine));
  class Quitter : public Component {
   public:
    void OnFrame() override {
      if (++frames == 3) Engine::current->Quit();
    }
    int frames = 0;
  };
  engine.CreateObject("quitter").AddComponent<Quitter>();
  engine.Run();
  EXPECT_NE(Texture::LoadFile(dir / "shot.png"), nullptr);
  // The screen size is set by a static call and so is shared by the whole process; this leaves
  // 1280 × 720 for the tests that follow.
  Screen::Set(1280, 720, 96);
}

TEST_F(RenderTest, ScreenshotWritesTheLastFrame) {
  TempDir dir;
  Frame();
  ASSERT_TRUE(render->SaveScreenshot(dir / "shot.png"));
  auto shot = Texture::LoadFile(dir / "shot.png");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 320);
  ExpectColor(shot->GetPixel(100, 100), kClear);
  // A missing folder is reported by the return value; it is neither created nor a cause to throw.
  EXPECT_FALSE(render->SaveScreenshot(dir / "no/such/folder/shot.png"));
}

class SplashTest : public RenderTest {
 protected:
  SplashTest() : RenderTest(true) {}
};

TEST_F(SplashTest, SplashCoversThenFadesAway) {
  // Long enough that the first frame falls where the splash still covers the picture.
  ASSERT_GT(engine->splashDuration(), 0.5);
  Color first = Frame()->GetPixel(2, 2);
  EXPECT_LT(first.r, 0.1f);  // the navy, not the camera's colour
  EXPECT_GT(first.b, 0.1f);
  while (!engine->isSplashFinished()) engine->Frame();
  ExpectColor(Frame()->GetPixel(2, 2), kClear);
  EXPECT_FLOAT_EQ(SplashScreen::Opacity(0, 1.2), 1);
  // Half gone an eighth of a second before the end, which fits a fade over the last quarter of a
  // second.
  EXPECT_NEAR(SplashScreen::Opacity(1.2 - 0.125, 1.2), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(SplashScreen::Opacity(1.3, 1.2), 0);
}

}  // namespace
