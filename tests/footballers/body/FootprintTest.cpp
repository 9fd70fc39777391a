/*
 * Checks the pool of footprints a footballer has in snow: when it exists, when a step leaves a
 * print and which print is used next. The weather is set before Make, since the pool is expected
 * as soon as the footballer is built.
 */
#include <gtest/gtest.h>

#include "footballers/body/BodyFixture.h"
#include "platform/MeshRenderer.h"

using namespace platform;

namespace {

class FootprintTest : public BodyFixture {
 protected:
  static int Enabled(const Player& p) {
    int n = 0;
    for (MeshRenderer* r : p.footprints) n += r->enabled();
    return n;
  }
};

TEST_F(FootprintTest, OutsideSnowThereIsNoPoolAndHidingDoesNothing) {
  Game::SetWeather(Weather::Clear);
  Player& p = Make({0, 0, 0});
  EXPECT_TRUE(p.footprints.empty());
  p.HideFootprints();
  p.FootprintLoop();
  EXPECT_EQ(p.footprintL, nullptr);
}

TEST_F(FootprintTest, StepsLeaveFootprintsAndTheOldestIsReusedFirst) {
  Game::pitch->footprintPref = "footprint";
  Game::SetWeather(Weather::Snowy);
  Player& p = Make({0, 0, 0});
  ASSERT_EQ(p.footprints.size(), static_cast<size_t>(BasePlayer::kFootprintCount));
  EXPECT_EQ(Enabled(p), 0) << "they start hidden";
  EXPECT_EQ(p.footprintL, p.footprints[0]);
  EXPECT_EQ(p.footprintR, p.footprints[1]);

  Transform& foot = *p.bones.leftFoot;
  // Lifted feet and short steps leave nothing.
  foot.SetPosition({5, 0.3f, 0});
  EXPECT_EQ(p.NextFootprint(&foot, p.footprintL), p.footprints[0]);
  foot.SetPosition({0.5f, 0.05f, 0.5f});
  // Getting the previous print back means that no new one was left. This point is about 0.71 from
  // the origin, while the steps of 1 below do leave prints.
  EXPECT_EQ(p.NextFootprint(&foot, p.footprintL), p.footprints[0]);

  MeshRenderer* last = p.footprintL;
  // One step more than the pool holds, so the last one wraps: step count + 1 gives slot count %
  // count = 0, the oldest print.
  for (int step = 1; step <= BasePlayer::kFootprintCount + 1; ++step) {
    foot.SetPosition({0, 0.05f, step * 1.0f});
    last = p.NextFootprint(&foot, last);
    int slot = (step - 1) % BasePlayer::kFootprintCount;
    ASSERT_EQ(last, p.footprints[slot]) << "step " << step;
    // The foot is at a height of 0.05, but the print lies on the ground at 0.
    EXPECT_EQ(last->transform().position(), Vector3(0, 0, step * 1.0f)) << "step " << step;
  }
  EXPECT_EQ(Enabled(p), BasePlayer::kFootprintCount);
  p.HideFootprints();
  EXPECT_EQ(Enabled(p), 0);
}

}  // namespace
