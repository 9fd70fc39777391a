#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/QualitySettings.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "support/RenderOptions.h"

using namespace platform;

namespace {

using Pixels = std::vector<std::uint8_t>;
using AF = QualitySettings::AnisotropicFiltering;

TEST(TextureTest, HalfSizeAveragesByCoverage) {
  struct Case {
    const char* what;
    int width, height;
    Pixels in;
    Pixels out;
  };
  const Case cases[] = {
      {"opaque texels average", 2, 2, {200, 0, 0, 255, 0, 100, 0, 255, 0, 0, 40, 255, 0, 0, 0, 255}, {50, 25, 10, 255}},
      {"clear texels keep the colour of the covered one", 2, 2,
       {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {255, 0, 0, 64}},
      {"half-covered texels weigh by alpha", 2, 1, {255, 255, 255, 255, 0, 0, 0, 85}, {191, 191, 191, 170}},
      {"all clear keeps their plain colour", 2, 1, {100, 100, 100, 0, 200, 200, 200, 0}, {150, 150, 150, 0}},
      {"an odd column is left out", 3, 1, {10, 10, 10, 255, 30, 30, 30, 255, 250, 250, 250, 255}, {20, 20, 20, 255}},
      {"a side of one stays one", 1, 1, {9, 8, 7, 6}, {9, 8, 7, 6}},
  };
  for (const Case& c : cases) EXPECT_EQ(Texture::HalfSize(c.in, c.width, c.height), c.out) << c.what;
}

TEST(TextureTest, MipChainRunsDownToOneTexel) {
  struct Case {
    int width, height;
    bool mipChain;
    int levels;
  };
  const Case cases[] = {{1, 1, true, 1}, {2, 2, true, 2}, {1024, 720, true, 11}, {3, 1, true, 2},
                        {64, 64, false, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(Texture(c.width, c.height, c.mipChain).mipmapCount(), c.levels) << c.width << "x" << c.height;
}

class AnisotropyTest : public ::testing::Test {
 protected:
  ~AnisotropyTest() override { QualitySettings::SetAnisotropicFiltering(AF::Enable); }
};

TEST_F(AnisotropyTest, QualitySettingDecidesTheLevel) {
  struct Case {
    AF setting;
    int anisoLevel;
    FilterMode filter;
    bool mipChain;
    float maxSupported;
    float expected;
  };
  const Case cases[] = {
      {AF::Enable, 8, FilterMode::Trilinear, true, 16, 8},
      {AF::Enable, 1, FilterMode::Trilinear, true, 16, 1},
      {AF::Disable, 8, FilterMode::Trilinear, true, 16, 1},
      {AF::ForceEnable, 1, FilterMode::Bilinear, true, 16, 4},
      {AF::ForceEnable, 12, FilterMode::Trilinear, true, 16, 12},
      {AF::Enable, 40, FilterMode::Trilinear, true, 16, 16},
      {AF::Enable, 8, FilterMode::Trilinear, true, 4, 4},
      {AF::ForceEnable, 8, FilterMode::Trilinear, true, 1, 1},  // no anisotropic filtering on this GPU
      {AF::ForceEnable, 8, FilterMode::Point, true, 16, 1},
      {AF::ForceEnable, 8, FilterMode::Trilinear, false, 16, 1},
  };
  for (const Case& c : cases) {
    QualitySettings::SetAnisotropicFiltering(c.setting);
    Texture t(8, 8, c.mipChain);
    t.anisoLevel = c.anisoLevel;
    t.filterMode = c.filter;
    EXPECT_EQ(Texture::EffectiveAnisotropy(t, c.maxSupported), c.expected)
        << static_cast<int>(c.setting) << " level " << c.anisoLevel << " max " << c.maxSupported;
  }
}

// What a context offers: the extension's maximum on a GPU, nothing without the extension, and
// nothing on a software rasteriser, where each anisotropic sample is processor time.
TEST(AnisotropyOffered, HardwareGetsItsMaximumSoftwareAndNoExtensionGetNone) {
  const char* withExtension = "GL_OES_texture_npot GL_EXT_texture_filter_anisotropic GL_OES_vertex_array_object";
  struct Case {
    const char* extensions;
    const char* renderer;
    float reported;
    float expected;
  } cases[] = {
      {withExtension, "Phone GPU", 16, 16},
      {withExtension, "Other phone GPU", 0.5f, 1},
      {"GL_OES_texture_npot", "Phone GPU", 16, 1},
      {"", "", 16, 1},
      {withExtension, "llvmpipe (LLVM 15.0.6, 256 bits)", 16, 1},
      {withExtension, "softpipe", 16, 1},
      {withExtension, "SwiftShader Device", 16, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texture::OfferedAnisotropy(c.extensions, c.renderer, c.reported), c.expected) << c.renderer;
}

// A headless engine drawing 160 × 160 frames with an orthographic camera that shows the square
// from -1 to 1 in x and y.
class TextureDrawTest : public ::testing::Test {
 protected:
  TextureDrawTest() {
    engine = std::make_unique<Engine>(RenderOptions(160, 160));
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    Camera& camera = engine->CreateObject("camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -5});
    camera.orthographic = true;
    camera.orthographicSize = 1;
    quad = &engine->CreateObject("quad").AddComponent<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->material = std::make_shared<Material>(Shader::Find("Unlit"));
    quad->transform().SetLocalScale({2, 2, 1});
  }
  ~TextureDrawTest() override {
    engine.reset();
    Screen::Set(1280, 720, 96);
  }
  // Black and white squares of `square` texels.
  static std::shared_ptr<Texture> Checks(int side, int square, bool mipChain) {
    Pixels rgba(static_cast<size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if ((x / square + y / square) % 2 == 0)
          for (int c = 0; c < 3; ++c) rgba[(static_cast<size_t>(y) * side + x) * 4 + c] = 0;
    return Texture::FromPixels(side, side, std::move(rgba), mipChain);
  }
  std::shared_ptr<Texture> Frame() {
    engine->Frame();
    return render->CaptureFrame();
  }
  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  MeshRenderer* quad = nullptr;
};

// Far more texels than pixels: each pixel must show the average of what it covers, a steady
// grey, rather than whichever texels its centre happens to land on.
TEST_F(TextureDrawTest, MinifiedTextureShowsTheAverageOfWhatEachPixelCovers) {
  ASSERT_TRUE(render->available());
  for (FilterMode filter : {FilterMode::Bilinear, FilterMode::Trilinear}) {
    auto checks = Checks(1024, 3, true);
    checks->filterMode = filter;
    quad->material->SetMainTexture(checks);
    auto f = Frame();
    ASSERT_NE(f, nullptr);
    float lo = 1, hi = 0;
    for (int y = 10; y < 150; y += 3)
      for (int x = 10; x < 150; x += 3) {
        float g = f->GetPixel(x, y).g;
        lo = std::min(lo, g);
        hi = std::max(hi, g);
      }
    EXPECT_GT(lo, 0.35f) << static_cast<int>(filter);
    EXPECT_LT(hi, 0.65f) << static_cast<int>(filter);
  }
}

TEST_F(TextureDrawTest, ParametersReachTheGpuOnceAndAgainOnlyWhenChanged) {
  ASSERT_TRUE(render->available());
  auto checks = Checks(64, 8, true);
  quad->material->SetMainTexture(checks);
  Frame();
  long afterFirst = Texture::parameterChanges();
  Frame();
  Frame();
  EXPECT_EQ(Texture::parameterChanges(), afterFirst) << "drawing again sets nothing";
  checks->wrapMode = WrapMode::Repeat;
  Frame();
  long afterChange = Texture::parameterChanges();
  EXPECT_GT(afterChange, afterFirst);
  Frame();
  EXPECT_EQ(Texture::parameterChanges(), afterChange);
}

// Magnified, a texture filters between its texels as before: the mip chain changes nothing.
TEST_F(TextureDrawTest, MagnifiedTextureStillBlendsNeighbouringTexels) {
  ASSERT_TRUE(render->available());
  quad->material->SetMainTexture(Checks(2, 1, true));
  auto f = Frame();
  ASSERT_NE(f, nullptr);
  float centre = f->GetPixel(80, 80).g;
  EXPECT_NEAR(centre, 0.5f, 0.1f);
  EXPECT_LT(f->GetPixel(25, 25).g, 0.1f);
  EXPECT_GT(f->GetPixel(135, 25).g, 0.9f);
}

// The largest share of the change between vertically neighbouring pixels that falls on one
// texel's rows of a grid of `period` texels (each `scale` pixels): about 1/period when the
// picture has no such grid, near 1 when it is made of square cells of that period.
float GridShare(const Texture& frame, int scale, int period) {
  int cycle = period * scale;
  std::vector<double> byPhase(cycle, 0);
  double total = 0;
  for (int y = 0; y + 1 < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      double d = std::fabs(frame.GetPixel(x, y + 1).g - frame.GetPixel(x, y).g);
      byPhase[y % cycle] += d;
      total += d;
    }
  double best = 0;
  for (int start = 0; start < cycle; ++start) {
    double window = 0;
    for (int i = 0; i < scale; ++i) window += byPhase[(start + i) % cycle];
    best = std::max(best, window);
  }
  return total > 0 ? static_cast<float>(best / total) : 0;
}

// The shipped grass seen from close by, 8 pixels a texel: its grain shows no square cells.
TEST(GrassTextureTest, CloseUpShowsNoSquareCells) {
  constexpr int kScale = 8, kTexels = 40;
  auto engine = std::make_unique<Engine>(RenderOptions(kScale * kTexels, kScale * kTexels));
  RenderService& render = engine->AddService(std::make_unique<RenderService>(*engine));
  ASSERT_TRUE(render.available());
  Camera& camera = engine->CreateObject("camera").AddComponent<Camera>();
  camera.transform().SetPosition({0, 0, -5});
  camera.orthographic = true;
  camera.orthographicSize = 1;
  MeshRenderer& quad = engine->CreateObject("grass").AddComponent<MeshRenderer>();
  quad.mesh = Mesh::Quad();
  quad.material = std::make_shared<Material>(Shader::Find("Unlit"));
  quad.transform().SetLocalScale({2, 2, 1});
  for (const char* file : {"grass_a1.png", "grass_a2.png", "grass_b1.png", "grass_b2.png", "grass_snow1.png"}) {
    auto grass = Texture::LoadContent(std::string("textures/stadium/") + file);
    ASSERT_NE(grass, nullptr) << file;
    quad.material->SetMainTexture(grass);
    // A patch inside one mowed square of the checked grass, away from the goalmouths.
    float w = static_cast<float>(grass->width()), h = static_cast<float>(grass->height());
    quad.material->SetTextureScaleOffset({kTexels / w, kTexels / h}, {480 / w, 216 / h});
    engine->Frame();
    auto frame = render.CaptureFrame();
    ASSERT_NE(frame, nullptr);
    // Square cells put nearly all the change on the rows where one cell meets the next.
    for (int period = 3; period <= 8; ++period)
      EXPECT_LT(GridShare(*frame, kScale, period), 0.5f) << file << ": cells of " << period;
  }
  engine.reset();
  Screen::Set(1280, 720, 96);
}

}  // namespace
