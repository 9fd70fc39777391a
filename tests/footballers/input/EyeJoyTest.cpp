/*
 * Checks how dragging on a look pad turns the camera, on a touch screen and with a mouse. Injected
 * fingers or mouse moves run through the engine for a frame, and the resulting yaw and pitch are
 * read back from the camera itself. The fixture starts at yaw 0 and pitch 20 with the goal along
 * +z, so expected angles are those values plus the drag, cut to the limits.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "footballers/input/ControlsFixture.h"
#include "footballers/input/EyeJoy.h"
#include "foundation/color/ColorX.h"
#include "foundation/geometry/VectorXZ.h"
#include "platform/Camera.h"

using namespace platform;

namespace {

// A look pad at the screen's centre turning a camera that looks along +z, 20 degrees down, at a
// goal straight ahead. It follows at once, and a drag across the whole screen width turns 180°.
class EyeJoyTest : public ControlsFixture {
 protected:
  explicit EyeJoyTest(bool mobile = true) : ControlsFixture(mobile) {
    cam = &engine->CreateObject("cam").AddComponent<Camera>();
    cam->transform().SetRotation(Rotations::Euler(20, 0, 0));
    Image& pad = ImageBox("eye", {640, 360}, {200, 200});
    look = &pad.object().AddComponent<EyeJoy>();
    look->camera = cam;
    look->lerpSpeed = 1000;
    look->rotationSpeed = 1;
    look->rotationUpLimit = 0;
    look->rotationDownLimit = 30;
    look->goalDirection = [] { return Vector3(0, 0, 1); };
    // Reads the fixture's flag at each call, so a test can press and release the swipe between
    // frames.
    look->isSwipeDown = [this] { return swipeDown; };
    engine.Frames(1);
    look->Show();
  }
  // Flattens the view direction first, so pitch does not matter. Zero is along +z and positive
  // turns towards +x: (1, 0, 0) gives 90.
  float Yaw() const {
    Vector3 f = VectorXZ::Normalize(cam->transform().forward());
    return std::atan2(f.x, f.z) * Rad2Deg;
  }
  // Positive is downwards: 20 degrees down gives a forward y of about -0.342, and the arcsine of
  // 0.342 is 20.
  float Pitch() const { return std::asin(-cam->transform().forward().y) * Rad2Deg; }
  // Pixels of drag for a turn of degrees.
  static float Across(float degrees) { return degrees / 180 * 1280; }

  Camera* cam = nullptr;
  EyeJoy* look = nullptr;
  bool swipeDown = false;
};

TEST_F(EyeJoyTest, TintsWhileHeldAndHidesOnDemand) {
  EXPECT_EQ(EyeJoy::current(), look);
  EXPECT_TRUE(look->visibility());
  FingerDown(1, {640, 360});
  EXPECT_TRUE(look->isDown());
  EXPECT_EQ(look->image->color, ColorX::ToColor("FF9900", 0.8f));
  FingerUp(1, {640, 360});
  EXPECT_FALSE(look->isDown());
  EXPECT_EQ(look->image->color, ColorX::ToColor("FFFFFF", 0.5f));
  look->Hide();
  EXPECT_FALSE(look->visibility());
  // Hiding also leaves no finger attached; -1 stands for none.
  EXPECT_EQ(look->pointerId(), -1);
}

TEST_F(EyeJoyTest, DragTurnsTheCameraButNoFurtherThan45DegreesFromTheGoal) {
  FingerDown(1, {640, 360});
  FingerMove(1, {640 + Across(30), 360});
  EXPECT_NEAR(Yaw(), 30, 0.05f);
  EXPECT_NEAR(Pitch(), 20, 0.05f);
  FingerMove(1, {640 + Across(60), 360});
  EXPECT_NEAR(Yaw(), 45, 0.05f);
  EXPECT_NEAR(Pitch(), 20, 0.05f);  // the pitch stays as dragged
  FingerMove(1, {640 - Across(60), 360});
  EXPECT_NEAR(Yaw(), -45, 0.05f);
}

TEST_F(EyeJoyTest, PitchStaysWithinItsLimits) {
  FingerDown(1, {640, 360});
  FingerMove(1, {640, 360 - 720});  // down the screen: the camera tips down by 90
  // 20 + 90 would be 110, which is cut to the lower limit of 30. The opposite drag below stops at
  // the upper limit of 0.
  EXPECT_NEAR(Pitch(), 30, 0.05f);
  FingerMove(1, {640, 360 + 720});
  EXPECT_NEAR(Pitch(), 0, 0.05f);
}

TEST_F(EyeJoyTest, LiftingStopsTheCameraAndTheNextDragStartsFromIt) {
  FingerDown(1, {640, 360});
  FingerMove(1, {640 + Across(20), 360});
  FingerUp(1, {640 + Across(20), 360});
  engine.Frames(3);
  EXPECT_NEAR(Yaw(), 20, 0.05f);
  FingerDown(2, {640, 360});
  // The new drag takes its starting angle from the camera, so 10 more degrees end at 30. Starting
  // from zero would make the camera jump back to 10.
  EXPECT_NEAR(look->angles().y, 20, 0.05f);
  FingerMove(2, {640 + Across(10), 360});
  EXPECT_NEAR(Yaw(), 30, 0.05f);
}

TEST_F(EyeJoyTest, SecondFingerAndAPressedSwipeLeaveTheCamera) {
  FingerDown(1, {640, 360});
  FingerDown(2, {700, 360});
  // The first finger keeps the pad while it is down; the second does not take it over.
  EXPECT_EQ(look->pointerId(), 1);
  swipeDown = true;
  FingerMove(1, {640 + Across(20), 360});
  EXPECT_NEAR(Yaw(), 0, 0.05f);
  swipeDown = false;
  // The finger has not moved again, yet the camera reaches 20: the drag made during the swipe is
  // held back, not lost.
  engine.Frames(1);
  EXPECT_NEAR(Yaw(), 20, 0.05f);
}

// Runs the same pad with the mobile flag off, so the mouse drives it.
class DesktopEyeJoyTest : public EyeJoyTest {
 protected:
  DesktopEyeJoyTest() : EyeJoyTest(false) {}
};

TEST_F(DesktopEyeJoyTest, MouseTurnsItByRelativeSteps) {
  // The mouse is placed a frame before the press, so the jump to the pad's centre does not count
  // as a drag.
  Input::MoveMouse({640, 360});
  engine.Frames(1);
  Input::PressMouse(0, true);
  engine.Frames(1);
  ASSERT_TRUE(look->isDown());
  // "Mouse X" is 0.1 a pixel: 20 pixels are 2 units, 9 degrees.
  Input::MoveMouse({660, 360});
  engine.Frames(1);
  EXPECT_NEAR(Yaw(), 9, 0.05f);
  engine.Frames(1);  // no movement, no turn
  EXPECT_NEAR(Yaw(), 9, 0.05f);
}

}  // namespace
