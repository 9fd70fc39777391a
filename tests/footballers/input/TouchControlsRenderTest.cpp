/*
 * Renders the templates' touch controls without a window and judges the picture by the brightness
 * of single pixels. The fixture starts the application and input state, builds an engine with a
 * render service, loads the templates and then applies the settings to the live controls. The test
 * draws a frame, reads it back and compares points on the buttons and the stick with the bare
 * pitch colour.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ComponentTypes.h"
#include "app/App.h"
#include "data/GameSettings.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/Joystick.h"
#include "platform/Camera.h"
#include "platform/ContentLoader.h"
#include "platform/Engine.h"
#include "platform/RenderService.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Texture.h"

using namespace platform;

namespace {

const Color kPitch{0.18f, 0.52f, 0.22f, 1};

// Brightness with the Rec. 709 weights, in which green counts most. The pitch colour gives about
// 0.43, so a button's fill must come out below about 0.33 and its ring above about 0.58.
float Luma(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The touch canvas drawn over an empty pitch-green view, 1280 × 720, as a phone shows it.
class TouchControlsRenderTest : public ::testing::Test {
 protected:
  TouchControlsRenderTest() {
    App::Initialize(AppType::KVZ, false, true);
    InputManager::Initialize();
    EngineOptions o;
    o.headless = true;
    o.audio = false;
    o.splash = false;
    o.width = 1280;
    o.height = 720;
    o.fixedFrameTime = 0.1;
    engine = std::make_unique<Engine>(o);
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
    RegisterComponentTypes(engine->registry());
    Scene& scene = engine->scenes().CreateScene("touch");
    engine->scenes().SetActiveScene(scene);
    engine->CreateObject("camera").AddComponent<Camera>().backgroundColor = kPitch;
    ContentLoader loader(engine->registry());
    auto objects = loader.BuildObjects(Json::parse(R"([{ "template": "TouchControls" }, { "template": "MatchInput" }])"));
    for (auto& obj : objects) scene.AttachRoot(std::move(obj)).PropagateActivation(true);
    engine->Frame();
    GameSettings::Create();
    GameSettings::data->joystickMode = JoystickMode::Fixed;
    // The settings are pushed into live objects, so this has to follow the activation of the
    // templates: Joystick::current() is dereferenced on the next line.
    InputManager::ApplyGameSettings(*GameSettings::data);
    Joystick::current()->ApplyGameSettings(*GameSettings::data);
    InputManager::ShowButtons(true);
  }
  ~TouchControlsRenderTest() override { engine.reset(); }
  std::shared_ptr<Texture> Frame() {
    engine->Frame();
    return render->CaptureFrame();
  }

  std::unique_ptr<Engine> engine;
  // Points into the service that the engine owns, so it must not be used once the engine has been
  // reset.
  RenderService* render = nullptr;
};

TEST_F(TouchControlsRenderTest, ButtonsAreDarkDiscsInALightRingAndTheKnobIsWhite) {
  auto f = Frame();
  ASSERT_NE(f, nullptr);
  float pitch = Luma(f->GetPixel(640, 600));
  EXPECT_NEAR(pitch, Luma(kPitch), 0.02f);
  for (Vector2 centre : {Vector2(1216, 256), Vector2(1030, 70), Vector2(1080, 206)}) {
    // Below the label, inside the fill; then on the ring.
    EXPECT_LT(Luma(f->GetPixel(int(centre.x), int(centre.y) - 25)), pitch - 0.1f) << centre.x;
    // Pixel rows count upward here, as screen positions do: minus 25 is below the label and plus
    // 40 is at the top of the ring.
    EXPECT_GT(Luma(f->GetPixel(int(centre.x), int(centre.y) + 40)), pitch + 0.15f) << centre.x;
  }
  // This button is larger than the other three, so its ring is sampled 54 from the centre instead
  // of 40.
  EXPECT_GT(Luma(f->GetPixel(1170, 103 + 54)), pitch + 0.15f);  // the sprint button's ring
  EXPECT_GT(Luma(f->GetPixel(150, 130)), 0.9f);                 // the knob
  EXPECT_LT(Luma(f->GetPixel(150 + 50, 130)), Luma(f->GetPixel(150 + 74, 130)));  // the pad and its rim

  // Defending: the sprint button still shows, its caption changed.
  InputManager::ShowButtons(false);
  // The first capture shows the attacking layout, so the change needs a newly drawn frame. The
  // pitch brightness measured before still serves as the reference.
  auto g = Frame();
  EXPECT_GT(Luma(g->GetPixel(1170, 103 + 54)), pitch + 0.15f);
}

}  // namespace
