#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "footballers/player/GkFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameEvent.h"
#include "match/ball/Ball.h"
#include "match/ball/ShotInfo.h"
#include "platform/Random.h"
#include "platform/Time.h"

using namespace platform;

namespace {

class GkPositioningTest : public GkFixture {
 protected:
  Vector3 centre() { return VectorXZ::XZ(own().position); }
  // How far out from the goal's centre, and whether on the way from it to the point p.
  float DepthTowards(Vector3 point, Vector3 p) {
    Vector3 way = VectorXZ::Normalize(p - centre()), got = VectorXZ::Normalize(point - centre());
    EXPECT_GT(glm::dot(way, got), 0.999f) << "he stands on the way from his goal to the play";
    return VectorXZ::Distance(point, centre());
  }
  // The ball at p, dribbled by a new footballer of that side.
  Player& Dribbler(Team& side, Vector3 p) {
    Player& d = Member(side, p - into() * 0.6f, into());
    GiveBall(d);
    return d;
  }
};

struct BestCase {
  float out;     // the attack point's distance out from the goal's centre (m)
  bool abondon;  // he comes off his line
  float depth;   // how far out he stands (m)
};

TEST_F(GkPositioningTest, BestPointDepthOnTheBisector) {
  Player& k = Keeper(80, 0.2f);
  const BestCase cases[] = {
      {20, false, 3}, {20, true, 14}, {4, false, 2}, {1.5f, false, 1}, {30, true, 15}, {10, true, 7},
  };
  for (const BestCase& c : cases) {
    Vector3 point = k.gkc->GetBestPosPoint(Out(c.out), c.abondon);
    EXPECT_NEAR(DepthTowards(point, Out(c.out)), c.depth, 0.05f) << c.out << " m out, coming out " << c.abondon;
  }
}

TEST_F(GkPositioningTest, AKeeperAlreadyOutStaysOutWhileTheAttackerIsInTheBigBox) {
  Player& k = Keeper(80, 5);
  k.ResetPosition(Out(5), Out(15));
  AreaData* zones = home().area;
  ASSERT_NE(zones, nullptr);
  ASSERT_TRUE(zones->gkBox2.InArea(Out(12)));
  EXPECT_NEAR(DepthTowards(k.gkc->GetBestPosPoint(Out(12), false), Out(12)), 5, 0.1f);
}

TEST_F(GkPositioningTest, CoversTheWholeGoalFromInFrontAndTheNearSideFromAnAngle) {
  Player& k = Keeper(80);
  auto bisector = [](Vector3 from, Vector3 p1, Vector3 p2) {
    return VectorXZ::Normalize(VectorXZ::Normalize(p1 - from) + VectorXZ::Normalize(p2 - from));
  };
  Goal& g = own();
  // 1.5 m to the side still sees both posts.
  Vector3 a = Out(10, 1.5f);
  EXPECT_GT(glm::dot(k.gkc->GetAttackDirection(a), bisector(a, g.leftPost, g.rightPost)), 0.9999f);
  // From 2 m to the side he covers the near post and the near part of the far half.
  for (float across : {2.0f, -2.0f, 8.0f}) {
    Vector3 b = Out(10, across);
    bool nearLeft = VectorXZ::Distance(b, g.leftPost) < VectorXZ::Distance(b, g.rightPost);
    Vector3 expected = nearLeft ? bisector(b, g.leftPost, g.rightCenter) : bisector(b, g.leftCenter, g.rightPost);
    Vector3 full = bisector(b, g.leftPost, g.rightPost);
    Vector3 got = k.gkc->GetAttackDirection(b);
    EXPECT_GT(glm::dot(got, expected), 0.9999f) << across;
    EXPECT_LT(glm::dot(got, full), 0.9999f) << across;
  }
}

struct PlayCase {
  const char* name;
  bool ownSide;  // his own side has the ball
  float out;     // the ball's distance out from his goal (m)
  float depth;   // how far out he stands (m)
};

TEST_F(GkPositioningTest, StandsDeeperTheFurtherAwayPlayIs) {
  const PlayCase cases[] = {
      {"his side attacks from half way", true, 50, 15}, {"his side attacks from 20 m", true, 20, 6},
      {"his side has the ball at 12 m", true, 12, 5},   {"his side has the ball near his goal", true, 6, 2},
      {"rivals 40 m away", false, 40, 5},               {"rivals 50 m away", false, 50, 10},
  };
  for (const PlayCase& c : cases) {
    TearDown();
    SetUp();
    Player& k = Keeper(80);
    Vector3 at = Out(c.out, 1);
    Dribbler(c.ownSide ? home() : away(), at);
    Frames(1);
    EXPECT_NEAR(DepthTowards(k.gkc->GetPositioningPoint(), ball().positionXZ()), c.depth, 0.15f) << c.name;
  }
}

TEST_F(GkPositioningTest, DefendingACornerHeCoversFromFiveMetresOut) {
  Player& k = Keeper(80);
  Player& taker = Member(away(), own().leftPost + own().directions.left * 30.0f, into());
  GiveBall(taker);
  StopPlay();
  system().lastEvent->action = GameAction::Corner;
  system().lastEvent->useTeam = &away();
  system().lastEvent->usePlayer = &taker;
  system().lastEvent->ballPoint = taker.position();
  // The bisector from 5 m straight out: 2.5 m off the centre of his line.
  EXPECT_NEAR(DepthTowards(k.gkc->GetPositioningPoint(), Out(5)), 2.5f, 0.05f);
}

TEST_F(GkPositioningTest, ComesOutToADribblerOnlyWhenNoTeamMateIsInTheWay) {
  for (bool covered : {false, true}) {
    TearDown();
    SetUp();
    Player& k = Keeper(80);
    Player& rival = Dribbler(away(), Out(14, 1));
    rival.SetDirection(-into());
    if (covered) Member(home(), Out(8, 1), into());
    Frames(1);
    ASSERT_TRUE(home().area->gkBox2.InArea(rival.position()) || home().area->gk.InArea(rival.position()));
    float depth = DepthTowards(k.gkc->GetPositioningPoint(), ball().positionXZ());
    if (covered)
      EXPECT_NEAR(depth, 3, 0.2f) << "with a defender between them he keeps to his line";
    else
      EXPECT_GT(depth, 6) << "alone against the dribbler he comes out";
  }
}

// Play on his posts or his line, or a goal authored without posts, must still give him a
// point on the pitch to walk to.
TEST_F(GkPositioningTest, OddPlayAndAGoalWithoutPostsGiveAPointOnThePitch) {
  Player& k = Keeper(80);
  auto finite = [](Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); };
  auto check = [&](const char* what) {
    const Vector3 odd[] = {own().position, own().leftPost, own().rightPost, own().leftCenter, Out(-3), Out(0.01f)};
    for (Vector3 p : odd) {
      EXPECT_TRUE(finite(k.gkc->GetAttackDirection(p))) << what;
      for (bool abondon : {false, true}) {
        Vector3 q = k.gkc->GetBestPosPoint(p, abondon);
        EXPECT_TRUE(finite(q)) << what;
        EXPECT_TRUE(Game::pitch->gameArea.InArea(q, 0.01f)) << what;
      }
    }
  };
  check("his own goal");
  own().leftPost = own().rightPost = own().leftCenter = own().rightCenter = own().position;
  check("a goal without posts");
  ball().ResetPosition(own().position + Vector3(0, 0.11f, 0));
  Frames(1);
  EXPECT_TRUE(finite(k.gkc->GetPositioningPoint()));
}

class GkReflexTest : public GkFixture {};

TEST_F(GkReflexTest, AFreeKickGivesHimAReflexOfItsFlightShare) {
  Player& k = Keeper(80);
  Shoot(Out(20), OnLine(1, 1), 25, 10);
  ASSERT_NE(ball().shot, nullptr);
  float distance = glm::length(ball().shot->shotTarget - ball().shot->positionXZ);
  float base = distance / 3.5f / 25;
  Random::SeedForTests(11);
  for (int i = 0; i < 40; ++i) {
    float t = k.gkc->GetReflexTime();
    EXPECT_GE(t, base * 0.999f);
    EXPECT_LE(t, base * 2.001f);
  }
}

TEST_F(GkReflexTest, AKickWithoutSpeedGivesNoWait) {
  Player& k = Keeper(80);
  Shoot(Out(20), OnLine(1, 1), 25, 10);
  ball().shot->shotSpeed = 0;
  float t = k.gkc->GetReflexTime();
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_EQ(t, 0);
}

TEST_F(GkReflexTest, OutsideTheFreeKickModeHeMayMoveAtOnce) {
  Player& k = Keeper(80);
  Shoot(Out(20), OnLine(1, 1), 25, 10);
  k.gkc->OnShootoutStarted();
  EXPECT_EQ(k.gkc->reflexTime, -1);
  EXPECT_TRUE(k.gkc->IsReadyToMove());
}

TEST_F(GkReflexTest, WaitsForHisReflexAfterTheKick) {
  Player& k = Keeper(80);
  Shoot(Out(20), OnLine(1, 1), 25, 10);
  ball().shot->time = static_cast<float>(Time::time());
  k.gkc->reflexTime = 0.3f;
  EXPECT_FALSE(k.gkc->IsReadyToMove());
  Seconds(0.2f);
  EXPECT_FALSE(k.gkc->IsReadyToMove());
  Seconds(0.15f);
  EXPECT_TRUE(k.gkc->IsReadyToMove());
}

}  // namespace
