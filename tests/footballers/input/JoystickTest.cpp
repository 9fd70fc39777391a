/*
 * Presses, drags and lifts simulated fingers on a hand-built Joystick and reads the result both
 * from the stick itself and from the axes InputManager reports. The mode in the shared
 * GameSettings decides how a press is taken: a fixed pad must be touched near its centre, a free
 * one moves to the finger. A press gives the stick a pointer id, moves of that finger set the knob
 * and a unit direction, and its lift clears both. Distances are written as the pad's centre plus
 * an offset, so the limits under test can be read off the numbers.
 */
#include <gtest/gtest.h>

#include "data/GameSettings.h"
#include "footballers/input/ControlsFixture.h"
#include "footballers/input/Joystick.h"

using namespace platform;

namespace {

// A stick whose touch region is the lower-left 400 × 360 of the screen, with a pad of 150 centred
// at (150, 130), a dead zone of 12 and a knob travel of 50.
class JoystickTest : public ControlsFixture {
 protected:
  JoystickTest() {
    GameSettings::Create();
    SetMode(JoystickMode::Fixed);
    Image& region = ImageBox("joystick", {200, 180}, {400, 360});
    // The region stays inactive while the component is added and its canvas, pad, knob and markers
    // are assigned. Activating it earlier would start the stick with those pointers still unset.
    region.object().SetActive(false);
    stick = &region.object().AddComponent<Joystick>();
    Image& pad = ImageBox("area", {150, 130}, {150, 150}, &region.transform());
    Image& knob = ImageBox("btn", {0, 0}, {60, 60}, &pad.transform());
    knob.rectTransform().SetAnchorMin({0.5f, 0.5f});  // anchored on the pad's centre
    knob.rectTransform().SetAnchorMax({0.5f, 0.5f});
    stick->canvas = canvas;
    stick->area = &pad;
    stick->btn = &knob;
    // The markers are placed from the pad's lower-left corner, whose centre is therefore (75, 75).
    // This one lies 12 to the right of the centre and the next 50 above it, which is where the
    // dead zone of 12 and the travel of 50 come from.
    stick->minPoint = &Box("min", {75 + 12, 75}, {1, 1}, &pad.transform()).object();
    stick->maxPoint = &Box("max", {75, 75 + 50}, {1, 1}, &pad.transform()).object();
    region.object().SetActive(true);
    engine.Frames(1);
  }
  void SetMode(JoystickMode mode) { GameSettings::data->joystickMode = mode; }
  Vector2 Axes() const {
    return {InputManager::GetKeyAxis(Key::Horizontal), InputManager::GetKeyAxis(Key::Vertical)};
  }
  Vector2 Knob() const { return Vector2(stick->btn->transform().position()); }
  Vector2 Pad() const { return Vector2(stick->area->transform().position()); }

  Joystick* stick = nullptr;
};

TEST_F(JoystickTest, MeasuresItsRadiiAndStartsHidden) {
  EXPECT_EQ(Joystick::current(), stick);
  EXPECT_NEAR(stick->minMovementRange(), 12, 1e-4f);
  EXPECT_NEAR(stick->maxMovementRange(), 50, 1e-4f);
  engine.Frames(1);
  // The markers serve the measuring alone: after one more frame both pointers read false, so code
  // that needs the radii later must take them from the stick.
  EXPECT_FALSE(stick->minPoint);
  EXPECT_FALSE(stick->maxPoint);
  EXPECT_FALSE(stick->visibility());
  EXPECT_EQ(stick->GetComponent<Image>()->color.a, 0);
}

TEST_F(JoystickTest, SettingsShowAndPlaceTheFixedPadAndHideTheFreeOne) {
  GameSettings settings = *GameSettings::data;
  settings.controls = GameSettings::GetDefaultControls();
  stick->ApplyGameSettings(settings);
  EXPECT_TRUE(stick->visibility());
  // The offset counts from the centre of the region at (200, 180), so (-50, -50) puts the pad at
  // (150, 130) on the screen.
  EXPECT_EQ(stick->area->rectTransform().anchoredPosition(), Vector2(-50, -50));
  settings.joystickMode = JoystickMode::Free;
  stick->ApplyGameSettings(settings);
  EXPECT_FALSE(stick->visibility());
}

TEST_F(JoystickTest, FixedPadTakesOnlyTouchesWithinHalfItsWidthAndTen) {
  // The limit is 75 + 10 = 85 from the centre: a press at 86 is refused and leaves the pointer id
  // at -1, while one at 84 is taken.
  FingerDown(1, {150 + 75 + 11, 130});
  EXPECT_FALSE(stick->isDown());
  EXPECT_EQ(stick->pointerId(), -1);
  FingerUp(1, {150 + 75 + 11, 130});
  FingerDown(2, {150 + 75 + 9, 130});
  EXPECT_TRUE(stick->isDown());
  EXPECT_EQ(stick->pointerId(), 2);
  // A press puts the knob right under the finger, here 84 from the centre, although a drag would
  // stop it at 50.
  EXPECT_EQ(Knob(), Vector2(150 + 75 + 9, 130));
}

TEST_F(JoystickTest, DragGivesAUnitDirectionOutsideTheDeadZoneAndNothingInside) {
  FingerDown(1, {150, 130});
  // The offset (30, 40) is 50 long, so the axes are 30 / 50 = 0.6 and 40 / 50 = 0.8. The length of
  // the drag does not scale them.
  FingerMove(1, {150 + 30, 130 + 40});
  EXPECT_NEAR(Axes().x, 0.6f, 1e-5f);
  EXPECT_NEAR(Axes().y, 0.8f, 1e-5f);
  FingerMove(1, {150 + 8, 130 + 6});  // 10 from the centre: the dead zone
  EXPECT_EQ(Axes(), Vector2(0));
  FingerMove(1, {150, 130 - 13});  // just outside it
  EXPECT_NEAR(Axes().x, 0, 1e-6f);
  EXPECT_NEAR(Axes().y, -1, 1e-6f);
  // The vertical axis becomes z on the pitch, so a pull downward on the screen steers toward
  // negative z.
  EXPECT_EQ(InputManager::GetDirection(), Vector3(0, 0, -1));
  FingerMove(1, {150 + 300, 130});  // the knob stops at its travel
  EXPECT_NEAR(Knob().x, 150 + 50, 1e-3f);
  EXPECT_NEAR(Knob().y, 130, 1e-3f);
  EXPECT_NEAR(Axes().x, 1, 1e-6f);
  FingerUp(1, {150 + 300, 130});
  EXPECT_EQ(Axes(), Vector2(0));
  EXPECT_FALSE(stick->isDown());
  EXPECT_EQ(Knob(), Vector2(150, 130));
  EXPECT_TRUE(stick->visibility());  // a fixed pad stays
}

TEST_F(JoystickTest, SecondFingerIsIgnoredAndItsLiftDoesNotRelease) {
  FingerDown(1, {150, 130});
  FingerMove(1, {150 + 40, 130});
  FingerDown(2, {160, 140});
  EXPECT_EQ(stick->pointerId(), 1);
  // The second finger moves straight up from the pad, which would turn the axes if the stick did
  // not compare pointer ids.
  FingerMove(2, {160, 200});
  EXPECT_NEAR(Axes().x, 1, 1e-6f);
  FingerUp(2, {160, 200});
  EXPECT_TRUE(stick->isDown());
  EXPECT_NEAR(Axes().x, 1, 1e-6f);
  FingerUp(1, {190, 130});
  EXPECT_FALSE(stick->isDown());
}

TEST_F(JoystickTest, FreePadAppearsUnderTheFingerAndGoesWhenReleased) {
  SetMode(JoystickMode::Free);
  FingerDown(1, {300, 250});
  EXPECT_TRUE(stick->visibility());
  EXPECT_EQ(Pad(), Vector2(300, 250));
  EXPECT_EQ(Knob(), Vector2(300, 250));
  // A drag of 30 is past the dead zone measured from the pad's new centre, so it already gives the
  // full unit downward.
  FingerMove(1, {300, 220});
  EXPECT_EQ(Axes(), Vector2(0, -1));
  FingerUp(1, {300, 220});
  EXPECT_FALSE(stick->visibility());
  EXPECT_EQ(Axes(), Vector2(0));
}

TEST_F(JoystickTest, ResetStateLetsGoOfAHeldStick) {
  FingerDown(1, {150, 130});
  FingerMove(1, {150, 130 + 40});
  ASSERT_EQ(Axes(), Vector2(0, 1));
  stick->ResetState();
  EXPECT_EQ(Axes(), Vector2(0));
  EXPECT_FALSE(stick->isDown());
  EXPECT_EQ(stick->pointerId(), -1);
  // The finger still on the screen no longer steers, and may take the stick again.
  FingerMove(1, {150, 130 + 45});
  EXPECT_EQ(Axes(), Vector2(0));
}

}  // namespace
