#include <gtest/gtest.h>

#include "ComponentTypes.h"
#include "platform/SceneObject.h"
#include "platform/Text.h"
#include "support/TestEngine.h"
#include "ui/FPS.h"

namespace {
// The counter as the match scene has it, in engines whose frames take the given real time.
struct FpsCase {
  double frameTime;
  int fps;
};

class FPSTest : public ::testing::TestWithParam<FpsCase> {};

TEST_P(FPSTest, FramesOfEachHalfSecondShowAsARate) {
  TestEngine engine(GetParam().frameTime, true);
  RegisterComponentTypes(engine->registry());
  FPS* fps = engine->Instantiate("FPS")->GetComponent<FPS>();
  ASSERT_NE(fps, nullptr);
  EXPECT_EQ(FPS::current, fps);
  // Two whole periods: the first may start within a frame.
  engine.Frames(static_cast<int>(1.0 / GetParam().frameTime) + 2);
  EXPECT_EQ(fps->currentFps(), GetParam().fps);
  EXPECT_EQ(fps->GetComponent<platform::Text>()->text, "FPS\n" + std::to_string(GetParam().fps));
}

// 61 frames in half a second make 122.
INSTANTIATE_TEST_SUITE_P(Rates, FPSTest,
                         ::testing::Values(FpsCase{0.5 / 60.5, 122}, FpsCase{0.02, 50}, FpsCase{0.1, 10}));
}  // namespace
