/*
 * Draws the shipped match scene in clear weather, rain and snow, saves a picture of each and
 * judges its pixels. The fixture's constructor builds the engine, starts a match and replaces the
 * match camera with a fixed one; its destructor resets the shared game state. The test projects
 * known places in the stadium to screen points and compares captures at those points, so the
 * camera must stay still between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "devscenes/Benchmark.h"
#include "match/Game.h"
#include "match/camera/CameraController.h"
#include "platform/AnimationService.h"
#include "platform/Camera.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "support/RenderOptions.h"
#include "support/TestStorage.h"

using namespace platform;

namespace {

const std::string kContent = std::string(TOUCHLINE_TEST_DATA) + "/../../content";
constexpr double kFrame = 1.0 / 30;

struct Shot {
  Weather weather;
  const char* file;
  bool fallsInView;  // rain or snow falls between the camera and the pitch
};

void PrintTo(const Shot& s, std::ostream* os) { *os << s.file; }

// The shipped match scene drawn by the game's renderer from a broadcast camera 20 m up behind
// the near touchline, looking over the pitch at the far stand.
class StadiumRender : public ::testing::TestWithParam<Shot> {
 protected:
  // The old root is saved in the initialiser list, before the body replaces it, so that the
  // destructor can put it back.
  StadiumRender() : _oldRoot(Content::root()) {
    Content::SetRoot(kContent);
    Random::SeedForTests(5);
    engine = std::make_unique<Engine>(RenderOptions(640, 360, kFrame));
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<AnimationService>());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    engine->AddService(std::make_unique<PhysicsService>());
    GameSettings::Create();
    // GoogleTest sets the parameter before it builds the fixture, so GetParam already works in the
    // constructor.
    GameSettings::data->weather = GetParam().weather;
    User::isQuickGame = true;
    auto match = std::make_shared<MatchData>();
    match->isFriendlyMatch = true;
    Game::Initialize(match);
    engine->scenes().LoadScene("_game");
    for (int i = 0; i < 3; ++i) engine->Frame();
    Game::Start(GameMode::Match);
    // With the match camera off, the capture shows the broadcast view alone.
    Game::cam->activeCam()->SetEnabled(false);
    SceneObject& o = engine->CreateObject("broadcast");
    o.SetActive(false);
    camera = &o.AddComponent<Camera>();
    camera->fieldOfView = 38;
    camera->farClipPlane = 600;
    // The view drops 20 m over 70 m ahead, a dip of about 16 degrees.
    o.transform().SetPosition({0, 20, -62});
    o.transform().LookAt({0, 0, 8});
    // The stadium's culling tests against this camera, as in the benchmark scene.
    o.AddComponent<Benchmark>().cam = camera;
    o.SetActive(true);
  }
  ~StadiumRender() override {
    // The engine goes first, while the statics its objects may use are still set. Left to the
    // member order it would outlive _storage, since members are destroyed in reverse order of
    // declaration.
    engine.reset();
    Game::match = nullptr;
    GameSettings::data = nullptr;
    User::isQuickGame = false;
    Benchmark::isActive = false;
    Benchmark::current = nullptr;
    Screen::Set(1280, 720, 96);
    Content::SetRoot(_oldRoot);
  }

  std::shared_ptr<Texture> Frame(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame();
    return render->CaptureFrame();
  }
  void Save(const Texture& frame, const std::string& file) const {
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-output";
    std::filesystem::create_directories(folder);
    auto png = frame.EncodeToPNG();
    std::ofstream(folder / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  // Screen points over the far stand's two tiers, and over the grass.
  std::vector<Vector2> CrowdPoints() const {
    std::vector<Vector2> out;
    for (float x = -58; x <= 58; x += 2.3f)
      for (float t : {0.08f, 0.2f, 0.32f, 0.44f, 0.58f, 0.7f, 0.82f, 0.94f}) {
        // Height and depth grow together with t, which follows the slope of the stand: t = 0.2
        // gives a point 4.6 m high at z = 46.8. With 51 columns and 8 rows there are 408 points.
        Vector3 world{x, 1.6f + 14.5f * t + 0.1f, 42 + 24 * t};
        Vector3 s = camera->WorldToScreenPoint(world);
        out.push_back({s.x, s.y});
      }
    return out;
  }
  // Where nothing of the stadium moves: the grass, and the night sky over the far roof.
  std::vector<Vector2> OpenPoints() const {
    std::vector<Vector2> out;
    for (float x = -40; x <= 40; x += 4)
      for (float z = -25; z <= 25; z += 5) {
        Vector3 s = camera->WorldToScreenPoint({x + 1.3f, 0, z + 1.7f});
        out.push_back({s.x, s.y});
      }
    float top = static_cast<float>(Screen::height());
    // Pixel rows count up from the bottom, so these lie just under the upper edge: 354, 349 and
    // 344 at a height of 360.
    for (float x = 8; x < static_cast<float>(Screen::width()) - 8; x += 6)
      for (float below : {6.0f, 11.0f, 16.0f}) out.push_back({x, top - below});
    return out;
  }
  static Color At(const Texture& t, Vector2 p) { return t.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y)); }
  // Gives the share, from 0 to 1, of points whose red, green and blue differences add up to more
  // than 0.08: 0.03 in each counts, 0.02 in each does not. The list must not be empty, as its size
  // is the divisor.
  static float Changed(const Texture& a, const Texture& b, const std::vector<Vector2>& points) {
    int changed = 0;
    for (Vector2 p : points) {
      Color x = At(a, p), y = At(b, p);
      if (std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b) > 0.08f) ++changed;
    }
    return static_cast<float>(changed) / static_cast<float>(points.size());
  }

  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
  Camera* camera = nullptr;

 private:
  TestStorage _storage;
  std::string _oldRoot;
};

TEST_P(StadiumRender, TheFarStandIsFullOfColourAndMovesWhilePlayGoesOn) {
  // A machine without graphics fails the test and does not skip it.
  if (!render->available()) GTEST_FAIL() << "no headless graphics";
  auto a = Frame(30);
  ASSERT_TRUE(a);
  Save(*a, GetParam().file);
  // Shirts of every colour of the crowd pictures, not a plain slab.
  bool red = false, blue = false, yellow = false, white = false;
  for (Vector2 p : CrowdPoints()) {
    Color c = At(*a, p);
    // One matching point is enough for each colour. For example (0.8, 0.3, 0.3) is red, while
    // (0.8, 0.7, 0.2) is yellow but not red, its red being only 0.1 above its green.
    red |= c.r > c.g + 0.25f && c.r > c.b + 0.25f;
    blue |= c.b > c.r + 0.2f && c.b > c.g + 0.05f;
    yellow |= c.r > 0.45f && c.g > 0.35f && c.b < c.g * 0.6f;
    white |= c.r > 0.6f && c.g > 0.6f && c.b > 0.6f;
  }
  EXPECT_TRUE(red && blue && yellow && white) << red << blue << yellow << white;
  // Under a still camera, within a second the crowd's flip-books change its picture; the grass
  // and the sky change only under falling rain or snow.
  float crowd = 0, open = 0;
  for (int i = 0; i < 10; ++i) {
    auto b = Frame(3);
    ASSERT_TRUE(b);
    // All ten captures, a tenth of a second apart, are compared with the first picture and the
    // largest change is kept, because a flip-book may be back at its old frame in any one of them.
    crowd = std::max(crowd, Changed(*a, *b, CrowdPoints()));
    open = std::max(open, Changed(*a, *b, OpenPoints()));
  }
  // Of 408 points at least 21 have to change.
  EXPECT_GT(crowd, 0.05f);
  // In clear weather the limit is exact: one changed point in one of the ten captures is a
  // failure.
  if (GetParam().fallsInView) EXPECT_GT(open, 0.01f);
  else EXPECT_EQ(open, 0);
}

INSTANTIATE_TEST_SUITE_P(Weather, StadiumRender,
                         ::testing::Values(Shot{Weather::Clear, "stadium_clear.png", false},
                                           Shot{Weather::Rainy, "stadium_rain.png", true},
                                           Shot{Weather::Snowy, "stadium_snow.png", true}),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                           std::string f = info.param.file;
                           // Drops the 8 characters of "stadium_" and the 4 of ".png":
                           // stadium_rain.png has 16, so 4 are kept from index 8, giving "rain".
                           // New file names have to keep this shape.
                           return f.substr(8, f.size() - 12);
                         });
}  // namespace
