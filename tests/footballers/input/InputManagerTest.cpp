/*
 * Checks the path from raw input to the keys the footballer code reads. Plain tests work on the
 * static key table alone, desktop tests press keyboard keys through an InputManager component, and
 * panel tests bind touch buttons to the table and lay them out from the settings. The table is
 * static and shared between tests, so each one starts by initializing it, directly or through the
 * fixture, before it reads or binds a key.
 */
#include <gtest/gtest.h>

#include "data/GameSettings.h"
#include "footballers/input/InputManager.h"
#include "footballers/input/VirtualButton.h"
#include "footballers/input/ControlsFixture.h"
#include "platform/Camera.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using Statuses = std::vector<KeyStatus>;
// Short names that let an expected run of statuses be written frame by frame on one line.
constexpr auto N = KeyStatus::None, D = KeyStatus::Down, P = KeyStatus::Press, U = KeyStatus::Up;

class DesktopKeysTest : public ControlsFixture {
 protected:
  // The component stands alone, without a touch panel, so the keyboard is what changes the keys.
  DesktopKeysTest() : ControlsFixture(false) { engine->CreateObject("input").AddComponent<InputManager>(); }
  // Injects the change and then runs one frame, so the caller sees the state after that frame was
  // processed.
  void Frame(KeyCode key, bool down) {
    Input::PressKey(key, down);
    engine.Frames(1);
  }
};

TEST(InputManagerTableTest, RegistersEveryKeyButNoneAndTheShotKeysInOrder) {
  InputManager::Initialize();
  for (Key k : kKeys) {
    auto v = InputManager::GetKey(k);
    // None is listed in kKeys but has no entry in the table, so callers of GetKey must expect null
    // for it.
    if (k == Key::None) {
      EXPECT_EQ(v, nullptr);
      continue;
    }
    ASSERT_NE(v, nullptr) << ToString(k);
    EXPECT_EQ(v->key(), k);
    EXPECT_EQ(v->name(), ToString(k));
    EXPECT_EQ(v->status(), KeyStatus::None);
    EXPECT_EQ(v->axis(), 0);
    EXPECT_FALSE(v->active());
    EXPECT_FALSE(v->button);
  }
  // Order matters here: the vectors compare equal only with the same keys in the same places.
  EXPECT_EQ(InputManager::shotKeys, (std::vector<Key>{Key::Pass, Key::Through, Key::Shoot}));
  // A new set-up replaces the table, so nothing of the last match survives.
  InputManager::GetKey(Key::Pass)->SetStatus(KeyStatus::Press);
  InputManager::Initialize();
  EXPECT_FALSE(InputManager::GetKeyPress(Key::Pass));
  // Asking for the missing key by value gives neutral answers, an axis of 0 and not down, so
  // callers need no null check of their own.
  EXPECT_EQ(InputManager::GetKeyAxis(Key::None), 0);
  EXPECT_FALSE(InputManager::GetKeyDown(Key::None));
}

TEST(InputManagerTableTest, DirectionIsUnitOrZero) {
  InputManager::Initialize();
  struct Case {
    float h, v;
    Vector3 expected;
  } cases[] = {
      {0.5f, 0.5f, {0.70710678f, 0, 0.70710678f}},
      {-1, 0, {-1, 0, 0}},
      {0.2f, -0.1f, Vectors::Normalized({0.2f, 0, -0.1f})},
      {0, 0, Vector3(0)},
      {5e-6f, 0, Vector3(0)},
  };
  // Each case sets both axes, so nothing carries over from the one before. (0.5, 0.5) has a length
  // of about 0.707 and becomes 0.707 on each axis, while a weak push such as (0.2, -0.1) is
  // stretched to full length. The last case, 5e-6, is too small to give a direction and counts as
  // zero.
  for (const Case& c : cases) {
    InputManager::GetKey(Key::Horizontal)->SetAxis(c.h);
    InputManager::GetKey(Key::Vertical)->SetAxis(c.v);
    Vector3 d = InputManager::GetDirection();
    EXPECT_NEAR(d.x, c.expected.x, 1e-5f) << c.h << ", " << c.v;
    EXPECT_EQ(d.y, 0);
    EXPECT_NEAR(d.z, c.expected.z, 1e-5f) << c.h << ", " << c.v;
  }
}

TEST(InputManagerTableTest, DirectionTurnsWithTheCameraOnTheGround) {
  TestEngine engine;
  InputManager::Initialize();
  Camera& cam = engine->CreateObject("cam").AddComponent<Camera>();
  InputManager::GetKey(Key::Vertical)->SetAxis(1);
  // Looking down at the pitch and along +x: up on the stick runs along +x.
  cam.transform().SetRotation(Rotations::Euler(40, 90, 0));
  Vector3 d = InputManager::GetDirection(cam);
  // The camera's tilt must not shorten the result: flattening a 40 degree slope leaves about 0.77,
  // so the heading has to be normalized again to reach 1.
  EXPECT_NEAR(d.x, 1, 1e-5f);
  EXPECT_NEAR(d.y, 0, 1e-5f);
  EXPECT_NEAR(d.z, 0, 1e-5f);
  // Straight down there is no heading to turn by.
  cam.transform().SetRotation(Rotations::Euler(90, 0, 0));
  d = InputManager::GetDirection(cam);
  // Without a heading the stick direction is used as it is, so up stays +z instead of turning into
  // NaN.
  EXPECT_NEAR(d.z, 1, 1e-5f);
}

TEST(InputManagerTableTest, VirtualKeyClampsAndRampsItsAxis) {
  TestEngine engine(0.1);
  // Runs a frame first, so that a frame time of 0.1 is in place for the ramp below.
  engine.Frames(1);
  VirtualKey key(Key::Shoot, 1);
  key.SetAxis(3);
  EXPECT_EQ(key.axis(), 1);
  key.SetAxis(-3);
  EXPECT_EQ(key.axis(), -1);
  // Comparisons with NaN are false, so a plain clamp could let it through and each later step
  // would stay NaN. It has to become 0, which is also where the ramp below starts.
  key.SetAxis(std::nanf(""));
  EXPECT_EQ(key.axis(), 0);
  // At a speed of 1 each call adds 0.1, so four reach 0.4. Ten more would make 1.4 and must stop
  // at exactly 1.
  for (int i = 0; i < 4; ++i) key.UpdateAxis(1);
  EXPECT_NEAR(key.axis(), 0.4f, 1e-5f);
  for (int i = 0; i < 10; ++i) key.UpdateAxis(1);
  EXPECT_EQ(key.axis(), 1);
}

TEST(InputManagerTableTest, TouchThatIsNotOnTheScreenIsTheNullTouch) {
  TestEngine engine;
  InputManager::Initialize();
  Input::TouchEvent(3, {10, 20}, true, false);
  // The injected touch can be read once a new input frame has begun.
  Input::BeginFrame(0.1f);
  Touch t;
  EXPECT_TRUE(InputManager::GetTouch(3, t));
  EXPECT_EQ(t.fingerId, 3);
  EXPECT_EQ(t.position, Vector2(10, 20));
  // Spoils the output first, to show that a failed lookup overwrites it with the null touch rather
  // than leaving old values behind.
  t.position = {5, 5};
  EXPECT_FALSE(InputManager::GetTouch(7, t));
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_EQ(t.position, Vector2(0));
}

TEST_F(DesktopKeysTest, HeldButtonWalksThroughEveryStatusOneFrameLate) {
  KeyProbe& probe = Probe(Key::Shoot);
  engine.Frames(1);
  Frame(KeyCode::L, true);  // down
  Frame(KeyCode::L, true);  // held
  Frame(KeyCode::L, true);
  Frame(KeyCode::L, false);  // up
  engine.Frames(2);
  // The probe reads before the manager updates, so each status shows up a frame after its cause.
  // The key goes down in the second frame and is seen as Down in the third; it is released in the
  // fifth, still seen as Press, and Up follows in the sixth.
  EXPECT_EQ(probe.seen, (Statuses{N, N, D, P, P, U, N}));
  EXPECT_EQ(probe.held, (std::vector<bool>{false, false, true, true, true, false, false})) << "held: down or pressed";
}

TEST_F(DesktopKeysTest, HeldButtonRampsItsAxisAndEachKeyHasItsOwnName) {
  engine.Frames(1);
  Frame(KeyCode::J, true);
  // Read after the frame has finished, so Down is already visible here, without the delay the
  // probe has. The axis is still 0 in that frame and climbs during the held ones that follow.
  EXPECT_TRUE(InputManager::GetKeyDown(Key::Pass));
  EXPECT_EQ(InputManager::GetKeyAxis(Key::Pass), 0);
  for (int i = 0; i < 5; ++i) Frame(KeyCode::J, true);
  EXPECT_TRUE(InputManager::GetKeyPress(Key::Pass));
  EXPECT_NEAR(InputManager::GetKeyAxis(Key::Pass), 0.6f, 0.01f);
  EXPECT_FALSE(InputManager::GetKeyPress(Key::Through));
  Frame(KeyCode::J, false);
  // Up lasts a single frame; the next one returns the status to None and the axis to 0.
  EXPECT_TRUE(InputManager::GetKeyUp(Key::Pass));
  engine.Frames(1);
  EXPECT_EQ(InputManager::GetKey(Key::Pass)->status(), KeyStatus::None);
  EXPECT_EQ(InputManager::GetKeyAxis(Key::Pass), 0);
}

TEST_F(DesktopKeysTest, SteeringAxesFollowThePlatformAxes) {
  engine.Frames(1);
  // The platform axis needs time to build up. Five frames of 0.1 seconds bring it to full, and
  // five more after the release bring it back to 0.
  for (int i = 0; i < 5; ++i) Frame(KeyCode::RightArrow, true);
  EXPECT_EQ(InputManager::GetKeyAxis(Key::Horizontal), 1);
  EXPECT_EQ(InputManager::GetDirection(), Vector3(1, 0, 0));
  Frame(KeyCode::RightArrow, false);
  engine.Frames(5);
  EXPECT_EQ(InputManager::GetDirection(), Vector3(0));
}

// The touch panel: a sprint button with its skill points, an attacking and a defending set.
class PanelTest : public ControlsFixture {
 protected:
  // The base fixture has already filled the key table, so the buttons can bind as they are
  // activated, before the manager exists. The manager gets its references before the first frame
  // runs, so that frame finds the panel complete.
  PanelTest() {
    RectTransform& panel = Box("buttons", {1100, 200}, {300, 300});
    attacking = &SubCanvas("ButtonsOff", panel.transform());
    defending = &SubCanvas("ButtonsDef", panel.transform());
    sprint = &Button("ButtonPS", Key::PressSprint, panel.transform(), {"left", "up", "right"}, true);
    shoot = &Button("shoot", Key::Shoot, attacking->transform(), {"up", "right"});
    Button("pass", Key::Pass, attacking->transform());
    Button("tackle", Key::Tackle, defending->transform());
    manager = &canvas->object().AddComponent<InputManager>();
    manager->buttons = &panel;
    // Sits on the sprint button's own object, apart from the two sets, so switching a set leaves
    // the sprint button alone.
    manager->ButtonPS = &sprint->object().AddComponent<Canvas>();
    manager->ButtonsOff = attacking;
    manager->ButtonsDef = defending;
    engine.Frames(1);
  }
  Canvas& SubCanvas(const char* name, Transform& parent) {
    SceneObject& o = engine->CreateObject(name, &parent);
    RectTransform::Of(o);
    return o.AddComponent<Canvas>();
  }
  // Built inactive, so that it binds its key and finds its children when it is first active.
  VirtualButton& Button(const char* name, Key key, Transform& parent, std::vector<const char*> points = {},
                        bool caption = false) {
    Image& image = ImageBox(name, {150, 150}, {80, 80}, &parent);
    image.object().SetActive(false);
    auto& b = image.object().AddComponent<VirtualButton>();
    b.key = key;
    // The points share one position, so they are told apart by name. They are added before
    // activation, since that is when the button looks at its children.
    for (const char* point : points) b.actionPoints.push_back(&Box(point, {40, 120}, {60, 60}, &b.transform()));
    if (caption) engine->CreateObject("text", &b.transform()).AddComponent<Text>().text = "SPRINT\nSKILLS";
    image.object().SetActive(true);
    return b;
  }
  // The name must be one of the button's points, because the lookup result is dereferenced
  // unchecked.
  bool Shown(VirtualButton& b, const char* point) { return b.FindActionPoint(point)->object().activeSelf(); }

  InputManager* manager = nullptr;
  VirtualButton* sprint = nullptr;
  VirtualButton* shoot = nullptr;
  Canvas* attacking = nullptr;
  Canvas* defending = nullptr;
};

TEST_F(PanelTest, ButtonsBindToTheirKeysAndAreFoundByLowerCaseName) {
  EXPECT_EQ(InputManager::current(), manager);
  EXPECT_EQ(InputManager::GetKeyButton(Key::Shoot), shoot);
  EXPECT_EQ(InputManager::GetKeyButton("shoot"), shoot);
  EXPECT_EQ(InputManager::GetKeyButton("Shoot"), nullptr);
  // Found by the key's name in lower case, not by the object's name, which is "ButtonPS". The
  // lookup itself is case-sensitive, so "Shoot" above finds nothing.
  EXPECT_EQ(InputManager::GetKeyButton("presssprint"), sprint);
  // Select is in the key table but has no button bound to it, which gives null.
  EXPECT_EQ(InputManager::GetKeyButton(Key::Select), nullptr);
  EXPECT_TRUE(manager->buttons->object().activeSelf());  // on a phone
}

TEST_F(PanelTest, ShowButtonsSwitchesTheSetsTheCaptionAndTheSkillPoints) {
  InputManager::ShowButtons(false);
  EXPECT_EQ(sprint->text->text, "PRESS");
  EXPECT_TRUE(defending->enabled());
  EXPECT_FALSE(attacking->enabled());
  EXPECT_TRUE(manager->ButtonPS->enabled());
  for (const char* p : {"left", "up", "right"}) EXPECT_FALSE(Shown(*sprint, p)) << p;
  // This is where the points lie, but while defending they are hidden and must not be hit.
  EXPECT_EQ(sprint->GetAction({40, 120}), "none");

  InputManager::ShowButtons(true);
  // The caption the button was built with returns, so it has to be remembered when "PRESS"
  // replaces it.
  EXPECT_EQ(sprint->text->text, "SPRINT\nSKILLS");
  EXPECT_FALSE(defending->enabled());
  EXPECT_TRUE(attacking->enabled());
  for (const char* p : {"left", "up", "right"}) EXPECT_TRUE(Shown(*sprint, p)) << p;
}

TEST_F(PanelTest, SettingsPlaceThePanelAndTheButtonsAndHideThemInAutomaticControl) {
  GameSettings settings;
  settings.controls = GameSettings::GetDefaultControls();
  settings.controlMode = ControlMode::ManualTouch;
  settings.curveShotMode = 1;
  InputManager::ApplyGameSettings(settings);
  // The panel's position comes from the settings, replacing the (1100, 200) it was built with.
  EXPECT_EQ(manager->buttons->anchoredPosition(), Vector2(-40, 40));
  EXPECT_TRUE(manager->buttons->object().activeSelf());
  EXPECT_EQ(shoot->rectTransform->anchoredPosition(), Vector2(86, 100));
  EXPECT_EQ(InputManager::GetKeyButton(Key::Pass)->rectTransform->anchoredPosition(), Vector2(-100, -86));
  // Tackle lands on the same place as Pass. They belong to different sets, and ShowButtons enables
  // one set at a time.
  EXPECT_EQ(InputManager::GetKeyButton(Key::Tackle)->rectTransform->anchoredPosition(), Vector2(-100, -86));
  // The right point follows curveShotMode: shown for 1 and hidden for 0 below. The up point stays
  // in both cases.
  EXPECT_TRUE(Shown(*shoot, "right"));
  EXPECT_TRUE(Shown(*shoot, "up"));

  settings.controlMode = ControlMode::AutomaticTouch;
  settings.curveShotMode = 0;
  InputManager::ApplyGameSettings(settings);
  EXPECT_FALSE(manager->buttons->object().activeSelf());
  // The panel is inactive by now, but the points' own flags are still updated, and activeSelf
  // reads those regardless of the parent.
  EXPECT_FALSE(Shown(*shoot, "right"));
  EXPECT_TRUE(Shown(*shoot, "up"));
}

TEST_F(PanelTest, WithoutTheTouchPanelNothingIsLaidOut) {
  // The manager sits on the canvas object and outlives the panel, so the calls below run with
  // nothing left to place or switch.
  engine->DestroyImmediate(manager->buttons->object());
  GameSettings settings;
  settings.controls = GameSettings::GetDefaultControls();
  InputManager::ApplyGameSettings(settings);
  InputManager::ShowButtons(true);
  EXPECT_EQ(InputManager::GetKeyButton(Key::Shoot), nullptr);  // gone with the panel
  EXPECT_EQ(InputManager::GetKeyButton("presssprint"), nullptr);
}

}  // namespace
