/*
 * Loads the real touch templates and checks that the buttons, the stick and the eye stick are
 * bound, placed by the default settings and wired to the right keys. The fixture replaces the
 * canvas of its base with the templates' one, keeps what was logged during loading, and applies
 * manual control with a fixed stick. The tests then touch the screen at positions read from the
 * live buttons, and switch between the attacking and defending sets with ShowButtons. They reach
 * the controls through the static accessors of InputManager, Joystick and EyeJoy.
 */
#include <gtest/gtest.h>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "footballers/input/ControlsFixture.h"
#include "footballers/input/EyeJoy.h"
#include "footballers/input/Joystick.h"
#include "footballers/input/VirtualButton.h"
#include "platform/ContentLoader.h"
#include "platform/Scene.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// The match's touch canvas and input object from the game's templates, laid out by the default
// settings with a fixed stick, as on a phone with a 1280 × 720 screen.
class TouchControlsTest : public ControlsFixture {
 protected:
  TouchControlsTest() : ControlsFixture(true, true) {
    // The base fixture has already made a canvas of its own. It is removed at once, before the
    // templates load, so that the touches land on the templates' canvas.
    engine->DestroyImmediate(canvas->object());
    RegisterComponentTypes(engine->registry());
    // Captures the loader's and the first frame's messages for the first test to search. The
    // capture has to be ended by GetCapturedStderr below, since GoogleTest allows one capture of a
    // stream at a time.
    testing::internal::CaptureStderr();
    Scene& scene = engine->scenes().CreateScene("touch");
    engine->scenes().SetActiveScene(scene);
    ContentLoader loader(engine->registry());
    auto objects = loader.BuildObjects(Json::parse(R"([{ "template": "TouchControls" }, { "template": "MatchInput" }])"));
    // Both objects are attached before either is activated, so whatever runs on activation can
    // already find the other one in the scene.
    std::vector<SceneObject*> tops;
    for (auto& o : objects) tops.push_back(&scene.AttachRoot(std::move(o)));
    for (SceneObject* o : tops) o->PropagateActivation(true);
    engine.Frames(1);
    log = testing::internal::GetCapturedStderr();
    GameSettings::Create();
    GameSettings::data->joystickMode = JoystickMode::Fixed;
    GameSettings::data->controlMode = ControlMode::ManualTouch;
    InputManager::ApplyGameSettings(*GameSettings::data);
    Joystick::current()->ApplyGameSettings(*GameSettings::data);
    InputManager::ShowButtons(true);
    engine.Frames(1);
  }

  // Dereferences the key's button, so the key must have one; the first test asserts this before it
  // asks for a centre.
  static Vector2 Centre(Key key) { return Vector2(InputManager::GetKeyButton(key)->transform().position()); }
  static std::string Caption(Key key) { return InputManager::GetKeyButton(key)->text->text; }
  // Whether the key read Down after the press and Up after the release.
  bool Tap(Vector2 p, Key key) {
    // The Down reading is stored before the lift because it is gone by then. The key may differ
    // from the one whose centre gave the point, which is how a tap at the place of Pass can be
    // checked against Tackle.
    FingerDown(9, p);
    bool down = InputManager::GetKeyDown(key);
    FingerUp(9, p);
    return down && InputManager::GetKeyUp(key);
  }

  std::string log;
};

TEST_F(TouchControlsTest, EveryControlIsBuiltBoundAndPlacedByTheDefaults) {
  EXPECT_EQ(log.find("unresolved"), std::string::npos) << log;
  EXPECT_EQ(log.find("unknown"), std::string::npos) << log;
  ASSERT_NE(InputManager::current(), nullptr);
  ASSERT_NE(Joystick::current(), nullptr);
  ASSERT_NE(EyeJoy::current(), nullptr);
  struct Case {
    Key key;
    const char* caption;
    Vector2 centre;
  } cases[] = {
      {Key::Pass, "PASS", {1030, 70}},        {Key::Through, "THROUGH", {1080, 206}},
      {Key::Shoot, "SHOOT", {1216, 256}},     {Key::PressSprint, "SPRINT\nSKILLS", {1170, 103}},
      {Key::Tackle, "TACKLE", {1030, 70}},    {Key::Select, "SELECT", {1080, 206}},
      {Key::Slide, "SLIDE", {1216, 256}},
  };
  // The defending buttons are checked while the attacking set is shown, so they must be bound and
  // placed even when they are not in use. Tackle shares its place with Pass, Select with Through
  // and Slide with Shoot.
  for (const Case& c : cases) {
    ASSERT_NE(InputManager::GetKeyButton(c.key), nullptr) << ToString(c.key);
    EXPECT_EQ(Caption(c.key), c.caption);
    EXPECT_NEAR(Centre(c.key).x, c.centre.x, 0.01f) << c.caption;
    EXPECT_NEAR(Centre(c.key).y, c.centre.y, 0.01f) << c.caption;
  }
  Joystick& stick = *Joystick::current();
  EXPECT_TRUE(stick.visibility());
  EXPECT_NEAR(stick.area->transform().position().x, 150, 0.01f);
  EXPECT_NEAR(stick.area->transform().position().y, 130, 0.01f);
  // The template's own markers give 14 and 52 here.
  EXPECT_NEAR(stick.minMovementRange(), 14, 0.01f);
  EXPECT_NEAR(stick.maxMovementRange(), 52, 0.01f);
  EXPECT_FALSE(EyeJoy::current()->visibility());
}

TEST_F(TouchControlsTest, TapsAndSwipesReachTheirKeys) {
  EXPECT_TRUE(Tap(Centre(Key::Shoot), Key::Shoot));
  // The shoot button has an action point above it but none 84 to its right, so the same distance
  // gives "up" one way and "none" the other.
  EXPECT_EQ(InputManager::GetKeyButton(Key::Shoot)->GetAction(Centre(Key::Shoot) + Vector2(0, 84)), "up");
  EXPECT_EQ(InputManager::GetKeyButton(Key::Shoot)->GetAction(Centre(Key::Shoot) + Vector2(84, 0)), "none");
  EXPECT_EQ(InputManager::GetKeyButton(Key::PressSprint)->GetAction(Centre(Key::PressSprint) + Vector2(-100, 0)),
            "left");

  // Defending, the same places carry the defending keys.
  InputManager::ShowButtons(false);
  EXPECT_EQ(Caption(Key::PressSprint), "PRESS");
  engine.Frames(1);
  EXPECT_TRUE(Tap(Centre(Key::Pass), Key::Tackle));
  // Pass and Tackle share the place (1030, 70), so this shows that the hidden attacking button did
  // not take the tap as well.
  EXPECT_EQ(InputManager::GetKey(Key::Pass)->status(), KeyStatus::None);
}

TEST_F(TouchControlsTest, StickSteersFromItsPad) {
  FingerDown(3, {150, 130});
  // A drag of 40 is beyond the dead zone of 14 and so gives a full unit; up on the screen is
  // positive z.
  FingerMove(3, {150, 130 + 40});
  EXPECT_EQ(InputManager::GetDirection(), Vector3(0, 0, 1));
  FingerMove(3, {150 - 40, 130});
  EXPECT_EQ(InputManager::GetDirection(), Vector3(-1, 0, 0));
  FingerUp(3, {150 - 40, 130});
  EXPECT_EQ(InputManager::GetDirection(), Vector3(0));
}

TEST_F(TouchControlsTest, AutomaticControlHidesTheButtonsAndFreeModeThePad) {
  GameSettings::data->controlMode = ControlMode::AutomaticTouch;
  GameSettings::data->joystickMode = JoystickMode::Free;
  InputManager::ApplyGameSettings(*GameSettings::data);
  Joystick::current()->ApplyGameSettings(*GameSettings::data);
  EXPECT_FALSE(InputManager::current()->buttons->object().activeSelf());
  EXPECT_FALSE(Joystick::current()->visibility());
  // This point is about 192 from the fixed pad's centre at (150, 130), too far for a fixed stick
  // to take, so the pad can appear here in free mode alone.
  FingerDown(3, {300, 250});
  EXPECT_TRUE(Joystick::current()->visibility());
}

}  // namespace
