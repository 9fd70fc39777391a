/*
 * Drives the black screen frame by frame and checks its alpha, its showing state and its canvas.
 * Fade makes it fully black, waits, lowers the alpha and closes one frame after reaching zero. The
 * other tests start a second fade or close the screen while a routine is still running.
 */
#include "ui/BlackScreen.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/Engine.h"
#include "support/TestEngine.h"

using namespace platform;

namespace {

// Frames of 1/16 s: the 0.1 s pause ends at the second frame after a fade starts; then the
// alpha falls by 1/16 (slow) or 1/8 (fast) a frame.
class BlackScreenTest : public ::testing::Test {
 protected:
  // One sixteenth is exact in binary, so the alpha steps add up without rounding. The canvas and
  // group are added before the BlackScreen that works on them.
  BlackScreenTest() : engine(0.0625) {
    engine.Frames(1);
    SceneObject& o = engine->CreateObject("UI_Black");
    canvas = &o.AddComponent<Canvas>();
    group = &o.AddComponent<CanvasGroup>();
    o.AddComponent<BlackScreen>();
  }
  TestEngine engine;
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(BlackScreenTest, StartsClosed) {
  EXPECT_FALSE(BlackScreen::isShowing());
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(BlackScreenTest, FadesOutAfterAShortPause) {
  struct Case {
    bool isFast;
    // One divided by the step: 16 frames at 1/16, 8 frames at 1/8.
    int fadeFrames;  // frames from the end of the pause until the alpha is 0
  };
  for (Case c : {Case{false, 16}, Case{true, 8}}) {
    SCOPED_TRACE(c.isFast ? "fast" : "slow");
    BlackScreen::Fade(c.isFast);
    EXPECT_TRUE(BlackScreen::isShowing());
    EXPECT_FLOAT_EQ(group->alpha, 1);
    // Only 0.0625 s of the 0.1 s pause have passed, so the alpha hasn't moved.
    engine.Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    engine.Frames(c.fadeFrames);
    // The alpha is already zero, but the routine closes the screen one frame later.
    EXPECT_TRUE(BlackScreen::isShowing());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    engine.Frames(1);
    EXPECT_FALSE(BlackScreen::isShowing());
  }
}

TEST_F(BlackScreenTest, SecondFadeRestartsAtFullBlackAndBothLowerTheAlpha) {
  BlackScreen::Fade(true);
  // One frame of pause and two steps of 1/8 give 0.75.
  engine.Frames(3);
  EXPECT_FLOAT_EQ(group->alpha, 0.75f);
  BlackScreen::Fade(true);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  // The new fade is still pausing, so the first one alone takes off 1/8; from the next frame both
  // do, 1/4 together.
  engine.Frames(1);
  EXPECT_FLOAT_EQ(group->alpha, 0.875f);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(group->alpha, 0.625f);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(group->alpha, 0.375f);
  engine.Frames(3);
  EXPECT_FALSE(BlackScreen::isShowing());
  EXPECT_FLOAT_EQ(group->alpha, 0);
}

TEST_F(BlackScreenTest, CloseDuringThePauseLeavesTheRoutineOnlyClosingAgain) {
  BlackScreen::Fade(false);
  BlackScreen::Close();
  EXPECT_FALSE(BlackScreen::isShowing());
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // A marker value: it shows that the routine leaves the alpha alone until its pause ends, and
  // then closes once more.
  group->alpha = 0.5f;
  engine.Frames(1);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FALSE(canvas->enabled());
}

}  // namespace
