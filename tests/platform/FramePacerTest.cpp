/*
 * Checks that the number of frames waiting in the driver stays within a limit, first on FramePacer
 * alone and then through the renderer while the engine runs. Both tests need a working render
 * service and stop at once if there is none.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Engine.h"
#include "platform/FramePacer.h"
#include "platform/RenderService.h"
#include "platform/Screen.h"
#include "support/RenderOptions.h"

using namespace platform;

namespace {

class FramePacerTest : public ::testing::Test {
 protected:
  FramePacerTest() {
    engine = std::make_unique<Engine>(RenderOptions());
    render = &engine->AddService(std::make_unique<RenderService>(*engine));
  }
  ~FramePacerTest() override {
    engine.reset();
    // The screen size is static state, so it is put back after the engine that may have changed it
    // is gone.
    Screen::Set(1280, 720, 96);
  }
  std::unique_ptr<Engine> engine;
  RenderService* render = nullptr;
};

TEST_F(FramePacerTest, WaitsForTheOldestFrameOnceAsManyAreQueuedAsAllowed) {
  ASSERT_TRUE(render->available());
  for (int ahead : {1, 2, 3}) {
    FramePacer pacer(ahead);
    for (int frame = 0; frame < 6; ++frame) {
      // Waiting must come before marking. With a limit of 1, the wait brings the count down to 0
      // and the mark raises it to 1 again.
      pacer.WaitForRoom();
      EXPECT_LT(pacer.pending(), ahead) << ahead;
      pacer.MarkFrame();
      EXPECT_LE(pacer.pending(), ahead) << ahead;
    }
  }
}

// However far drawing falls behind, the renderer keeps at most two frames waiting in the driver.
TEST_F(FramePacerTest, TheRendererKeepsAtMostTwoFramesQueued) {
  ASSERT_TRUE(render->available());
  for (int frame = 0; frame < 10; ++frame) {
    engine->Frame();
    EXPECT_LE(render->framesQueued(), 2);
  }
  EXPECT_GE(render->framesQueued(), 1);
}

}  // namespace
