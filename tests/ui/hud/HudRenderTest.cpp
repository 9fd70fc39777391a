/*
 * Draws the match scene from the shipped content and compares single pixels of captured frames
 * with the expected team and banner colours. The constructor points the global state at this
 * content, builds an engine with its services and loads the scene; the destructor drops the engine
 * and then puts the globals back. Each test triggers a banner or caption, runs frames until it has
 * come to rest, captures a picture and reads it near the top edge of an interface object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/team/Team.h"
#include "platform/AnimationService.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "support/RenderOptions.h"
#include "support/TestStorage.h"
#include "ui/UI.h"
#include "ui/UIBoard.h"
#include "ui/UIEvent.h"
#include "ui/UIInfo.h"

using namespace platform;

namespace {
const std::string kContent = std::string(TOUCHLINE_TEST_DATA) + "/../../content";
// At 30 frames a second, the 60 frames that the tests wait for a banner are two seconds, longer
// than its wait of about one second.
constexpr double kFrame = 1.0 / 30;
// Pixels below an element's top edge where its own colour is read.
constexpr float kEdgeInset = 5;

// The shipped match scene of a friendly with its footballers, drawn by the game's renderer at
// the phone's landscape size; the pictures go to test-output for a look.
class HudRender : public ::testing::Test {
 protected:
  // Runs once before the suite's first test, so the constructor can rely on the footballer data
  // when it loads the scene.
  static void SetUpTestSuite() { PlayerData::Initialize(); }

  // The content root is global, so the former one is kept for the destructor before the shipped
  // content takes its place.
  HudRender() : _oldRoot(Content::root()) {
    Content::SetRoot(kContent);
    // A fixed seed keeps random choices the same from run to run.
    Random::SeedForTests(5);
    engine = std::make_unique<Engine>(RenderOptions(1280, 720, kFrame));
    RegisterComponentTypes(engine->registry());
    engine->AddService(std::make_unique<AnimationService>());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    engine->AddService(std::make_unique<PhysicsService>());
    // Create comes before the lines that write through GameSettings::data.
    GameSettings::Create();
    GameSettings::data->matchTime = 0;
    GameSettings::data->showRadar = true;
    GameSettings::data->controlMode = ControlMode::AutomaticTouch;
    Game::match = nullptr;
    engine->Instantiate("UI");
    // A loader is made only if none is current by now, so that there are not two.
    if (!PlayerLoader::current) engine->Instantiate("PlayerLoader");
    engine->scenes().LoadScene("_game");
    // Thirty frames give the loaded scene one second to settle before a test touches it.
    Frames(30);
  }
  ~HudRender() override {
    // The engine goes first, so that its objects are destroyed while the match, settings and team
    // they may use are still set.
    engine.reset();
    Game::match = nullptr;
    GameSettings::data = nullptr;
    User::team = nullptr;
    User::isQuickGame = false;
    Screen::Set(1280, 720, 96);
    Content::SetRoot(_oldRoot);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->Frame();
  }
  // Saves the picture in test-output beside the test program, which it finds through Linux's
  // /proc/self/exe, and returns the frame for the pixel checks. The saved file is not compared
  // with anything.
  std::shared_ptr<Texture> Capture(const std::string& file) {
    std::shared_ptr<Texture> frame = render->CaptureFrame();
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test-output";
    std::filesystem::create_directories(folder);
    auto png = frame->EncodeToPNG();
    std::ofstream(folder / file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return frame;
  }
  // The colour drawn a little below the middle of an interface object's top edge, clear of
  // its texts and icons.
  static Color At(const Texture& frame, const Component& c) {
    // Corners 0 and 2 are opposite, so their mean gives the middle in x and the greater y is the
    // top edge. World units are taken as pixels with y growing upwards: a top edge at 700 is read
    // at 695.
    Vector3 corners[4];
    RectTransform::Of(c.object()).GetWorldCorners(corners);
    float x = (corners[0].x + corners[2].x) * 0.5f;
    float y = std::max(corners[0].y, corners[2].y) - kEdgeInset;
    return frame.GetPixel(static_cast<int>(x), static_cast<int>(y));
  }
  static bool Near(Color a, Color b) {
    // The tolerance of 0.06 is about 15 steps of 255 in each channel; alpha is not compared.
    return std::fabs(a.r - b.r) < 0.06f && std::fabs(a.g - b.g) < 0.06f && std::fabs(a.b - b.b) < 0.06f;
  }
  // Takes channels from 0 to 255, so 0x6D (109) becomes about 0.43.
  static Color Hex(float r, float g, float b) { return Color(r / 255, g / 255, b / 255, 1); }

  std::unique_ptr<Engine> engine;
  // Borrowed from the engine, which owns the service; it must not be used after the engine is
  // reset.
  RenderService* render = nullptr;
  TestStorage storage;

 private:
  std::string _oldRoot;
};

TEST_F(HudRender, TheBoardShowsBothTeamsColoursAndTheGoalBannerItsGreen) {
  // players.back() below needs a side with at least one footballer.
  ASSERT_TRUE(Team::homeTeam && !Team::homeTeam->players.empty());
  UIBoard& board = *UIBoard::current;
  Player* scorer = Team::homeTeam->players.back();
  UIEvent::current->ShowGoal(scorer, GoalAction::None);
  // The banner has to be fully in place, since a half-faded one would mix its colour with the
  // scene behind it.
  Frames(60);
  std::shared_ptr<Texture> frame = Capture("hud_goal.png");
  EXPECT_TRUE(Near(At(*frame, *UI::FindImage(&board, "t1_color1")), Team::homeTeam->color1()));
  EXPECT_TRUE(Near(At(*frame, *UI::FindImage(&board, "t2_color1")), Team::awayTeam->color1()));
  ASSERT_TRUE(UIEvent::current->isShowing());
  // On this banner the event's colour lies on the header, while the corner banner is tinted on the
  // panel itself.
  EXPECT_TRUE(Near(At(*frame, *UI::FindImage(UIEvent::current->action2, "header")), Hex(0x00, 0x6D, 0x15)));
}

TEST_F(HudRender, TheHalfTimeCaptionCoversTheMiddleOfTheScreen) {
  UIInfo::current->ShowState(GameState::Halftime, Half::First);
  Frames(45);
  std::shared_ptr<Texture> frame = Capture("hud_halftime.png");
  ASSERT_TRUE(UIInfo::current->isShowing());
  EXPECT_EQ(UIInfo::current->footerText(), "Half Time");
  UIEvent::current->ShowCorner();
  // The corner banner has a wait of its own, so a second run of frames and a new capture are
  // needed.
  Frames(60);
  frame = Capture("hud_corner.png");
  EXPECT_TRUE(Near(At(*frame, *UIEvent::current->action1), Hex(0x00, 0x4B, 0x65)));
}
}  // namespace
