/*
 * Feeds raw key, mouse, touch and text events to Input and checks what the game sees frame by
 * frame. Events wait in a queue until Frame calls BeginFrame, which makes them visible and moves
 * axes on by its time step. Input is static state shared by all tests, so the table tests reset it
 * before each row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Input.h"

using namespace platform;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // The axis values expected below depend on this step of 0.1 seconds.
  static void Frame(float dt = 0.1f) { Input::BeginFrame(dt); }
};

// What a key shows in one frame: 'd' went down, 'h' held, 'u' went up, '-' idle.
std::string KeyState(KeyCode k) {
  // The letters add up: the first frame of a press is "dh", as the key is down and held, while a
  // release is "u" alone.
  std::string s;
  if (Input::GetKeyDown(k)) s += 'd';
  if (Input::GetKey(k)) s += 'h';
  if (Input::GetKeyUp(k)) s += 'u';
  return s.empty() ? "-" : s;
}

struct KeyCase {
  const char* name;
  // One inner list for each frame, possibly empty, matched by one entry in expected.
  std::vector<std::vector<bool>> eventsPerFrame;  // presses (true) and releases before each frame
  std::vector<std::string> expected;
};

// A key changes at most once a frame, and further changes wait for later frames. Press, release
// and press before one frame therefore show as "dh", "u", "dh" over three. A press of a held key
// or a release of an idle one is no change and takes no frame.
TEST_F(InputTest, KeyEdgesLastOneFrameAndNoChangeIsLostBetweenFrames) {
  const std::vector<KeyCase> cases = {
      {"hold and release", {{true}, {}, {}, {false}, {}}, {"dh", "h", "h", "u", "-"}},
      {"tap within a frame", {{true, false}, {}, {}}, {"dh", "u", "-"}},
      {"tap twice within a frame", {{true, false, true}, {}, {}}, {"dh", "u", "dh"}},
      {"release and press again within a frame", {{true}, {false, true}, {}, {false}}, {"dh", "u", "dh", "u"}},
      {"auto-repeat keeps holding", {{true, true, true}, {true}, {false}}, {"dh", "h", "u"}},
      {"release of an idle key", {{false}, {}}, {"-", "-"}},
  };
  for (const KeyCase& c : cases) {
    Input::Reset();
    std::vector<std::string> seen;
    for (const auto& events : c.eventsPerFrame) {
      for (bool down : events) Input::PressKey(KeyCode::Space, down);
      Frame();
      seen.push_back(KeyState(KeyCode::Space));
      // Reading an edge must not use it up, since several components may ask in the same frame.
      EXPECT_EQ(KeyState(KeyCode::Space), seen.back()) << c.name << ": asking again changes nothing";
    }
    EXPECT_EQ(seen, c.expected) << c.name;
  }
}

TEST_F(InputTest, DefaultButtonsReadTheirKeysAndMouseButtons) {
  struct Case {
    const char* button;
    KeyCode key;
    int mouseButton;  // -1: none
  };
  const Case cases[] = {{"Fire1", KeyCode::LeftControl, 0}, {"Fire2", KeyCode::LeftAlt, 1},
                        {"Fire3", KeyCode::LeftShift, 2},   {"Jump", KeyCode::Space, -1},
                        {"Submit", KeyCode::Return, -1},    {"Cancel", KeyCode::Escape, -1}};
  for (const Case& c : cases) {
    Input::Reset();
    Input::PressKey(c.key, true);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown(c.button)) << c.button;
    EXPECT_TRUE(Input::GetButton(c.button)) << c.button;
    // A button's axis is at 1 in its first frame, with none of the ramp that Horizontal shows.
    EXPECT_FLOAT_EQ(Input::GetAxis(c.button), 1) << c.button;
    Input::PressKey(c.key, false);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp(c.button)) << c.button;
    EXPECT_FALSE(Input::GetButton(c.button)) << c.button;
    // The key is up by now, so the mouse button alone has to press the button again.
    if (c.mouseButton < 0) continue;
    Input::PressMouse(c.mouseButton, true);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown(c.button)) << c.button;
    EXPECT_TRUE(Input::GetMouseButtonDown(c.mouseButton)) << c.button;
    EXPECT_EQ(Input::touchCount(), 0) << "the mouse is not a touch";
  }
}

TEST_F(InputTest, GameDefinedButtonsAndUnknownNames) {
  InputAxisSetup shoot;
  shoot.positive = KeyCode::L;
  shoot.altPositive = KeyCode::Mouse0;
  Input::DefineAxis("Shoot", shoot);
  Input::PressKey(KeyCode::L, true);
  Frame();
  EXPECT_TRUE(Input::GetButtonDown("Shoot"));
  EXPECT_FALSE(Input::GetButtonDown("Fire1")) << "L is not one of Fire1's keys";

  // An unknown name reads as idle instead of failing.
  EXPECT_FALSE(Input::HasAxis("Nothing"));
  EXPECT_FALSE(Input::GetButton("Nothing"));
  EXPECT_EQ(Input::GetAxis("Nothing"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Nothing"), 0);
}

TEST_F(InputTest, HorizontalAxisRampsFallsBackAndSnapsOnReversal) {
  // A frame moves the axis by 3 * 0.1 = 0.3 and stops at 1, so 0.9 goes to 1.0, not 1.2. Raw
  // follows the keys at once. Swapping RightArrow for D carries the ramp on, as both drive the
  // same direction. Opposite keys cancel to raw 0, and the axis falls back from -0.3 to 0.
  struct Step {
    std::vector<KeyCode> held;
    float axis, raw;
  };
  // Sensitivity and gravity 3 per second, 0.1 s frames.
  const std::vector<Step> steps = {
      {{KeyCode::RightArrow}, 0.3f, 1},
      {{KeyCode::RightArrow}, 0.6f, 1},
      {{KeyCode::D}, 0.9f, 1},
      {{KeyCode::D}, 1.0f, 1},
      {{}, 0.7f, 0},
      {{}, 0.4f, 0},
      {{KeyCode::LeftArrow}, -0.3f, -1},  // snaps to 0 before moving the other way
      {{KeyCode::LeftArrow, KeyCode::RightArrow}, 0.0f, 0},
      {{}, 0.0f, 0},
  };
  auto holds = [](const std::vector<KeyCode>& keys, KeyCode k) {
    return std::find(keys.begin(), keys.end(), k) != keys.end();
  };
  // The keys held in the previous step. Only differences are sent, so a key in two steps running
  // stays down without a second press.
  std::vector<KeyCode> down;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Releases and presses both come before the same Frame, so a swap of keys leaves no frame with
    // neither held.
    for (KeyCode k : down)
      if (!holds(steps[i].held, k)) Input::PressKey(k, false);
    for (KeyCode k : steps[i].held)
      if (!holds(down, k)) Input::PressKey(k, true);
    down = steps[i].held;
    Frame();
    EXPECT_NEAR(Input::GetAxis("Horizontal"), steps[i].axis, 1e-5) << "step " << i;
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), steps[i].raw) << "step " << i;
  }
  Input::PressKey(KeyCode::W, true);
  Frame();
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0.3f, 1e-5);
}

TEST_F(InputTest, MouseMovementGivesPositionDeltaAndMouseAxes) {
  Input::MoveMouse({100, 200});
  Frame();
  EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
  EXPECT_EQ(Input::mouseDelta(), Vector2(0)) << "the first position reported is no movement";

  // Movements within a frame add up: (100, 200) to (110, 195) gives (10, -5), and the stop at
  // (105, 190) does not show. The mouse axes are a tenth of that, 1.0 and -0.5.
  Input::MoveMouse({105, 190});
  Input::MoveMouse({110, 195});
  Frame();
  EXPECT_EQ(Input::mouseDelta(), Vector2(10, -5));
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 1.0f, 1e-6);
  EXPECT_NEAR(Input::GetAxisRaw("Mouse Y"), -0.5f, 1e-6);

  // Without movement the axes drop to 0 at once, while the position stays.
  Frame();
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2(110, 195));
}

TEST_F(InputTest, TouchesWalkThroughTheirPhasesPerFinger) {
  // The last two arguments mark the beginning and the end of a touch; with neither set, the event
  // is a move.
  Input::TouchEvent(3, {10, 10}, true, false);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  // Both moves fall in one frame, so the delta runs from (10, 10) to (15, 14).
  Input::TouchEvent(3, {12, 10}, false, false);
  Input::TouchEvent(3, {15, 14}, false, false);
  Input::TouchEvent(7, {50, 50}, true, false);
  Frame();
  // Touches keep the order in which they began: finger 3 at index 0, finger 7 at 1.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 4));
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(15, 14));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0));

  // The lifting finger also moved, from (15, 14) to (15, 20), and that last delta must not be
  // lost.
  Input::TouchEvent(3, {15, 20}, false, true);
  Input::CancelTouch(7);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 6));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);

  // Ended and cancelled touches are listed for one frame and then gone.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1) << "out of range gives no finger";
}

TEST_F(InputTest, TapWithinOneFrameBeginsThenEndsNextFrame) {
  Input::TouchEvent(1, {5, 5}, true, false);
  Input::TouchEvent(1, {5, 5}, false, true);
  // A finger goes through one beginning or end a frame, so this second touch waits until the first
  // has shown its end, and appears in the third frame.
  Input::TouchEvent(1, {8, 8}, true, false);  // the same finger again, still before the frame
  std::vector<TouchPhase> phases;
  for (int i = 0; i < 3; ++i) {
    Frame();
    ASSERT_EQ(Input::touchCount(), 1) << "frame " << i;
    phases.push_back(Input::GetTouch(0).phase);
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}));
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(8, 8));
}

TEST_F(InputTest, TypedTextShowsForOneFrameAndResetClearsEverything) {
  Input::TypeText("ab");
  // Text from several calls in one frame is joined in order.
  Input::TypeText("c");
  Input::PressKey(KeyCode::A, true);
  Input::TouchEvent(0, {1, 1}, true, false);
  Frame();
  EXPECT_EQ(Input::inputString(), "abc");
  Frame();
  EXPECT_EQ(Input::inputString(), "");

  // Reset has to clear three things here: A, which is held, B, which is still in the queue, and
  // the open touch.
  Input::PressKey(KeyCode::B, true);  // queued, not yet seen
  Input::Reset();
  Frame();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_FALSE(Input::GetKey(KeyCode::B));
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
