/*
 * Checks what KickData derives from a kicker, an optional receiver and a target: its kind, start,
 * direction, length, lead, error and lane. The fixture puts everything on the line x = 0, with the
 * kicker at z = -20, the ball at -19.5 and the receiver at 0, so expected values can be worked out
 * by hand. Kicks come from CreateShotData or CreatePassData, and the latter takes either a point
 * or a direction with a length. Moving a player or the ball in SetUp changes the numbers in most
 * of the tests below.
 */
#include "footballers/player/KickData.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "footballers/player/PlayerFixture.h"
#include "foundation/geometry/VectorXZ.h"

using platform::Vector3;

namespace {

class KickDataTest : public PlayerFixture {
 protected:
  // The ball is placed last, after the frame, half a metre ahead of the kicker; this is what makes
  // a pass to the receiver 19.5 m long.
  void SetUp() override {
    PlayerFixture::SetUp();
    instead = [] {};
    kicker = &Spawn(home(), {0, 0, -20});
    receiver = &Spawn(home(), {0, 0, 0});
    Frames(1);
    ball().ResetPosition(kicker->position() + Vector3(0, 0.11f, 0.5f));
  }
  // Replaces the kicker's whole data record with a new one in which only passing is set.
  void SetPassing(int passing) {
    auto data = std::make_shared<PlayerData>();
    data->attributes = std::make_shared<PlayerAttributes>();
    data->attributes->passing = passing;
    kicker->_data = data;
  }

  Player* kicker = nullptr;
  Player* receiver = nullptr;
};

TEST_F(KickDataTest, TheReceiverAloneTellsAPassFromAShot) {
  auto shot = KickData::CreateShotData(kicker, true, ShotType::Goal, {0, 0, 30});
  EXPECT_TRUE(shot->isShot());
  EXPECT_TRUE(shot->isGoalShot());
  EXPECT_EQ(shot->passType, PassType::None);
  EXPECT_EQ(shot->shotTarget(), Vector3(0, 0, 30));

  auto pass = KickData::CreatePassData(kicker, false, PassType::Normal, receiver, Vector3(0), 0);
  // A goal shot type is forced onto the pass to show that isShot goes by the receiver and not by
  // this field.
  pass->shotType = ShotType::Goal;
  EXPECT_FALSE(pass->isShot()) << "whatever its shot type holds";
  EXPECT_TRUE(pass->isPass());
  EXPECT_EQ(pass->shotTarget(), receiver->position());
  EXPECT_LT(glm::length(pass->shotStart() - ball().positionXZ()), 1e-5f) << "the ball at his feet";
  EXPECT_NEAR(pass->shotDistance(), 19.5f, 1e-4f);
  EXPECT_LT(glm::length(pass->shotDirection() - Vector3(0, 0, 1)), 1e-5f);

  // The target equals the start, so the length is zero; normalising it blindly would give NaN
  // instead of the zero vector.
  auto still = KickData::CreateShotData(kicker, false, ShotType::Normal, pass->shotStart());
  EXPECT_EQ(still->shotDirection(), Vector3(0)) << "no direction without a distance";
}

// Without a receiver even a kick made by CreatePassData counts as a shot, and its target has to
// come from the given point.
TEST_F(KickDataTest, APassToAPointWithNobodyToReceiveItGoesToThePoint) {
  auto k = KickData::CreatePassData(kicker, true, PassType::Cross, nullptr, Vector3(10, 0, 5));
  EXPECT_TRUE(k->isShot());
  EXPECT_TRUE(k->isLob);
  EXPECT_EQ(k->shotType, ShotType::Normal) << "a ball into space";
  EXPECT_EQ(k->shotTarget(), Vector3(10, 0, 5)) << "not the centre spot";
}

TEST_F(KickDataTest, APassLedToAPointIsThroughOnlyBeyondThreeMetres) {
  struct Case {
    const char* name;
    Vector3 point;
    Vector3 direction;
    float distance;
    bool through;
  } cases[] = {
      {"to his feet", {0, 0, 0}, {0, 0, 0}, 0, false},
      {"3 m ahead", {0, 0, 3}, {0, 0, 1}, 3, false},
      {"5 m ahead", {0, 0, 5}, {0, 0, 1}, 5, true},
      {"4 m to his side", {-4, 0, 0}, {-1, 0, 0}, 4, true},
  };
  for (const Case& c : cases) {
    // The receiver stands at the origin, so the point is itself the lead: (-4, 0, 0) splits into
    // direction (-1, 0, 0) and distance 4. The limit is strict, as 3 m exactly is not yet a
    // through pass.
    auto k = KickData::CreatePassData(kicker, false, PassType::Escape, receiver, c.point);
    EXPECT_LT(glm::length(k->passFwdDirection - c.direction), 1e-5f) << c.name;
    EXPECT_NEAR(k->passFwdDistance, c.distance, 1e-5f) << c.name;
    EXPECT_EQ(k->isThroughPass(), c.through) << c.name;
    EXPECT_LT(glm::length(k->shotTarget() - c.point), 1e-4f) << c.name;
  }
  auto noLead = KickData::CreatePassData(kicker, false, PassType::Normal, receiver, Vector3(0), 5);
  EXPECT_FALSE(noLead->isThroughPass()) << "a length without a direction is no lead";
  EXPECT_EQ(noLead->shotTarget(), receiver->position());
}

TEST_F(KickDataTest, LongPassesMissByThePassersError) {
  struct Case {
    int passing;
    float receiverZ;  // the pass is receiverZ + 19.5 m long
    float maxMiss;
  } cases[] = {
      {50, -10.01f, 0},      // 9.99 m: exact
      {50, 10.5f, 3},        // 30 m at passing 50: up to 3 m
      {100, 10.5f, 1.5f},    // at passing 100: up to 1.5 m
      {10, 10.5f, 5},        // the error is capped at 5
  };
  // A receiver at z = 10.5 is 30 m from the ball. At that length, halving passing from 100 to 50
  // doubles the largest miss from 1.5 to 3 m, and at 10 the cap takes over.
  for (const Case& c : cases) {
    SetPassing(c.passing);
    receiver->SetPosition({0, 0, c.receiverZ});
    auto k = KickData::CreatePassData(kicker, false, PassType::Normal, receiver, Vector3(0), 0);
    float largest = 0;
    // The error is random, so one draw proves little: all 200 must stay within the limit, and the
    // largest must pass half of it.
    for (int i = 0; i < 200; ++i) largest = std::max(largest, glm::length(k->GetAbilityPassPoint() - k->shotTarget()));
    EXPECT_LE(largest, c.maxMiss + 1e-3f) << c.passing << " " << c.receiverZ;
    if (c.maxMiss > 0) {
      EXPECT_GT(largest, c.maxMiss * 0.5f) << "the error is drawn over its range";
    }
  }
}

TEST_F(KickDataTest, TheShotLaneRunsFromTheBallAlongTheKick) {
  auto k = KickData::CreateShotData(kicker, false, ShotType::Normal, {0, 0, 0});
  // The lane is 2 m wide at the ball and 4 m at the target. A point 1.5 m off the line is
  // therefore outside near the ball, where half the width is about 1 m, but inside near the
  // target, where it is almost 2 m.
  Area whole = k->GetShotArea(2, 4);
  EXPECT_TRUE(whole.InArea({0, 0, -10}));
  EXPECT_TRUE(whole.InArea({1.5f, 0, -0.5f}));
  EXPECT_FALSE(whole.InArea({1.5f, 0, -19}));
  EXPECT_FALSE(whole.InArea({0, 0, 1}));
  // The third argument cuts the lane to 7 m, so it ends at z = -19.5 + 7 = -12.5, between the two
  // points tried.
  Area part = k->GetShotArea(3, 3, 7);
  EXPECT_TRUE(part.InArea({0, 0, -13}));
  EXPECT_FALSE(part.InArea({0, 0, -12}));
}

}  // namespace
