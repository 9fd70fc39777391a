/*
 * Follows a single VirtualButton from finger to key: a press or lift changes the status of the
 * bound VirtualKey, and a probe records that status frame by frame. The finger helpers let a frame
 * pass themselves, so they add entries to the recorded sequence too. Apart from taps, the tests
 * cover buttons that must be released inside, second fingers, swipes to action points, and a
 * desktop, where touches leave the key alone.
 */
#include <gtest/gtest.h>

#include "footballers/input/ControlsFixture.h"
#include "footballers/input/VirtualButton.h"

using namespace platform;

namespace {

using Statuses = std::vector<KeyStatus>;
constexpr auto N = KeyStatus::None, D = KeyStatus::Down, P = KeyStatus::Press, U = KeyStatus::Up;

// A shoot button of 100 × 100 centred at (1000, 200), with a lob point above it and a curve point
// to its right.
class VirtualButtonTest : public ControlsFixture {
 protected:
  explicit VirtualButtonTest(bool mobile = true) : ControlsFixture(mobile) {
    image = &ImageBox("shoot", {1000, 200}, {100, 100});
    image->color = {0.1f, 0.1f, 0.1f, 0.6f};
    // Kept inactive until the key, the press colour and the action points are set, because the
    // button is tied to its key's data once it comes alive.
    image->object().SetActive(false);
    button = &image->object().AddComponent<VirtualButton>();
    button->key = Key::Shoot;
    button->pressColor = {0.8f, 1, 0.2f, 1};
    Point("up", {50, 150});
    Point("right", {150, 50});
    image->object().SetActive(true);
    probe = &Probe(Key::Shoot);
    engine.Frames(1);
    // Drops what the probe saw during the set-up frame, so each expected sequence starts with the
    // test's first finger event.
    probe->seen.clear();
  }
  // The position counts from the button's lower-left corner at (950, 150), so (50, 150) is (1000,
  // 300) on the screen. The size of 60 gives the point its radius of 30.
  void Point(const char* name, Vector2 at) {
    button->actionPoints.push_back(&Box(name, at, {60, 60}, &button->transform()));
  }
  std::shared_ptr<VirtualKey> key() { return InputManager::GetKey(Key::Shoot); }

  Image* image = nullptr;
  VirtualButton* button = nullptr;
  KeyProbe* probe = nullptr;
};

TEST_F(VirtualButtonTest, TapReadsDownPressUpNoneOneFrameLateAndTheAxisRampsToOne) {
  EXPECT_EQ(button->data, key());
  EXPECT_EQ(key()->button.get(), button);
  FingerDown(1, {1000, 200});
  EXPECT_EQ(image->color, button->pressColor);
  EXPECT_EQ(button->downTouch.fingerId, 1);
  // The first of these frames reads Down and adds nothing to the axis. The other eleven would add
  // 0.1 each, 1.1 in all, so this also shows that the axis stops at 1.
  for (int i = 0; i < 12; ++i) engine.Frames(1);
  EXPECT_EQ(key()->axis(), 1);
  FingerUp(1, {1010, 210});
  EXPECT_EQ(image->color, (Color{0.1f, 0.1f, 0.1f, 0.6f}));
  EXPECT_EQ(button->upTouch.fingerId, 1);
  EXPECT_EQ(button->upTouch.position, Vector2(1010, 210));
  engine.Frames(2);
  // Sixteen samples: one for the press, twelve for the loop, one for the lift and two after it.
  // The probe samples before the finger event of the same frame takes effect, so the press frame
  // still reads None and the lift frame still reads Press.
  Statuses expected{N, D};
  expected.insert(expected.end(), 12, P);
  expected.insert(expected.end(), {U, N});
  EXPECT_EQ(probe->seen, expected);
  EXPECT_EQ(key()->axis(), 0);
}

TEST_F(VirtualButtonTest, AxisOfAHeldButtonGrowsBySensitivityPerSecond) {
  FingerDown(1, {1000, 200});
  engine.Frames(4);  // Down, then three frames of Press
  EXPECT_NEAR(key()->axis(), 0.3f, 1e-5f);
}

TEST_F(VirtualButtonTest, MustClickReleasedOutsideNeverReportsUp) {
  button->mustClick = true;
  FingerDown(1, {1000, 200});
  engine.Frames(1);
  FingerMove(1, {1200, 200});
  FingerUp(1, {1200, 200});
  EXPECT_EQ(key()->status(), KeyStatus::None);
  engine.Frames(2);
  // The fourth sample belongs to the lift's frame. An ordinary tap would still read Press there
  // and Up in the next one; here the press has been dropped without an Up.
  EXPECT_EQ(probe->seen, (Statuses{N, D, P, N, N, N}));

  // Released inside, it is an ordinary tap.
  probe->seen.clear();
  FingerDown(2, {1000, 200});
  FingerUp(2, {1020, 200});
  engine.Frames(1);
  EXPECT_EQ(probe->seen, (Statuses{N, D, U}));
}

TEST_F(VirtualButtonTest, MustClickCancelledBeforeItsDownWasReportedLeavesNoPress) {
  button->mustClick = true;
  PointerEventData e;
  e.pointerId = 4;
  e.position = {1000, 200};
  // The handlers are called directly, with no frame between them, so the press is cancelled before
  // the probe could see its Down. A key that kept the pending Down would report a press nobody
  // completed.
  button->OnPointerDown(e);
  e.position = {1300, 200};
  button->OnPointerUp(e);
  engine.Frames(3);
  EXPECT_EQ(probe->seen, (Statuses{N, N, N}));
}

TEST_F(VirtualButtonTest, PressColourOfTransparentBlackKeepsTheColour) {
  // A clear press colour means no tint, not an invisible button; the press itself still counts.
  button->pressColor = Color::Clear();
  FingerDown(1, {1000, 200});
  EXPECT_EQ(image->color, (Color{0.1f, 0.1f, 0.1f, 0.6f}));
  EXPECT_EQ(key()->status(), KeyStatus::Down);
}

TEST_F(VirtualButtonTest, SecondFingerNeitherPressesAgainNorReleases) {
  FingerDown(1, {1000, 200});
  engine.Frames(1);
  FingerDown(2, {1030, 220});
  EXPECT_EQ(button->downTouch.fingerId, 1);
  FingerUp(2, {1030, 220});
  engine.Frames(1);
  EXPECT_EQ(key()->status(), KeyStatus::Press);
  FingerUp(1, {1000, 200});
  EXPECT_EQ(key()->status(), KeyStatus::Up);
}

TEST_F(VirtualButtonTest, SwipeEndsOnTheFirstShownActionPointOrNone) {
  struct Case {
    Vector2 at;
    const char* action;
  } cases[] = {
      {{1000, 300}, "up"},     // centre of the lob point
      {{1025, 300}, "up"},     // inside its radius of 30
      {{1031, 300}, "none"},   // beyond it
      {{1100, 200}, "right"},  // the curve point
      {{1000, 200}, "none"},   // the button itself
  };
  for (const Case& c : cases) EXPECT_EQ(button->GetAction(c.at), c.action) << c.at.x << ", " << c.at.y;
  // An inactive action point is passed over, so the same spot that gave "up" now gives "none".
  button->FindActionPoint("up")->object().SetActive(false);
  EXPECT_EQ(button->GetAction({1000, 300}), "none");
  // The hover area is the whole rectangle: (1049, 249) is about 69 from the centre and still
  // counts, as it lies within 50 on both axes.
  EXPECT_TRUE(button->HoverTest({1049, 249}));
  EXPECT_FALSE(button->HoverTest({1051, 200}));
}

class DesktopButtonTest : public VirtualButtonTest {
 protected:
  // The same button and probe, but with the fixture's mobile flag off.
  DesktopButtonTest() : VirtualButtonTest(false) {}
};

TEST_F(DesktopButtonTest, OnADesktopTheButtonsLeaveTheKeysToTheKeyboard) {
  FingerDown(1, {1000, 200});
  engine.Frames(1);
  EXPECT_EQ(key()->status(), KeyStatus::None);
}

}  // namespace
