#include <gtest/gtest.h>

#include <string>

#include "footballers/BallController.h"
#include "footballers/player/GkFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"
#include "platform/Log.h"

using namespace platform;

namespace {

class GkSaveTest : public GkFixture {};

TEST_F(GkSaveTest, Probe) {
  Player& k = Keeper(80);
  Log::SetVerbose(true);
  Shoot(Out(10), OnLine(0, 1.0f), 14, 20);
  std::string save = AwaitSave(k, 3);
  std::printf("save %s holdable %d dist %.2f\n", save.c_str(), k.gkc->isBallHoldable, k.gkc->actionDistance);
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    if (i % 5 == 0)
      std::printf("t %d ball %.2f %.2f %.2f state %d keeper %.2f %.2f  gk %s touched %d\n", i, ball().position().x,
                  ball().position().y, ball().position().z, (int)ball().GetState(), k.position().x, k.position().z,
                  KeeperState(k).c_str(), k.gkc->isBallTouched);
  }
}

}  // namespace
