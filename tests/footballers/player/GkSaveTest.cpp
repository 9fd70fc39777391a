#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>

#include "footballers/player/GkFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/ball/Ball.h"

using namespace platform;

namespace {

class GkSaveTest : public GkFixture {
 protected:
  // Behind the goal line between the posts, under the bar.
  bool InGoal(Vector3 p) {
    Goal& g = own();
    float behind = glm::dot(VectorXZ::XZ(p - g.position), VectorXZ::Normalize(g.direction));
    float half = VectorXZ::Distance(g.leftPost, g.rightPost) / 2;
    return behind < -0.2f && g.DistanceZ(p) < half && p.y < g.height;
  }
  int Conceded() {
    int homeScore = 0, awayScore = 0;
    system().GetScore(homeScore, awayScore);
    return awayScore;
  }
};

// Shots at a keeper of 80 who has walked to his point for a shot from the front.
struct ShotCase {
  const char* name;
  float from, fromAcross;  // where the shot is struck: metres out, metres to the goal's left
  float across, height;    // where it is aimed on the goal line
  float speed, angle;      // m/s, degrees
  const char* savePrefix;  // the save state's start, "" for no save
  bool holdable;           // the save is a catch: it ends with the ball in his hands
  bool goal;               // the ball crosses his goal line
  float keeperAcross = 0;  // he is caught this far to the goal's left of his line's centre
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

const ShotCase kShots[] = {
    {"weak central shot is caught", 12, 0, 0, 1.0f, 14, 15, "TakeBall", true, false},
    {"close fast shot at him is blocked away", 5, 0, 0, 1.0f, 30, 3, "Block", false, false},
    {"high shot just beside him is saved with a jump", 12, 0, 0.5f, 2.3f, 22, 12, "JumpA", false, false},
    {"hard low shot to the corner gets a full dive", 12, 0, 2.8f, 0.5f, 25, 5, "JumpB", false, true},
    {"shot to the far corner is out of reach of a keeper near the other post", 12, 0, 2.5f, 0.5f, 25, 5, "", false,
     true, -2.5f},
};

class GkShotTest : public GkSaveTest, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(GkShotTest, SavesWhatHeReaches) {
  const ShotCase& c = GetParam();
  Player& k = Keeper(80);
  if (c.keeperAcross != 0) k.ResetPosition(Out(1, c.keeperAcross), Out(11, c.keeperAcross));
  Shoot(Out(c.from, c.fromAcross), OnLine(c.across, c.height), c.speed, c.angle);
  bool crossed = false;
  std::string save;
  for (int i = 0; i < 125 && save.empty(); ++i) {
    save = AwaitSave(k, kStep);
    crossed = crossed || InGoal(ball().position());
  }
  bool holdable = !save.empty() && k.gkc->isBallHoldable;
  if (*c.savePrefix) {
    EXPECT_EQ(save.rfind(c.savePrefix, 0), 0u) << "the save was " << save;
  } else {
    EXPECT_EQ(save, "");
  }
  for (int i = 0; i < 100; ++i) {
    Frames(1);
    crossed = crossed || InGoal(ball().position());
  }
  EXPECT_EQ(holdable, c.holdable);
  if (c.holdable) EXPECT_TRUE(k.gkc->isBallTouched && ball().isHolding() && ball().owner() == &k);
  EXPECT_EQ(crossed, c.goal);
}

INSTANTIATE_TEST_SUITE_P(Shots, GkShotTest, ::testing::ValuesIn(kShots),
                         [](const auto& info) {
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) n += *p;
                           return n;
                         });

// A ball counts as dangerous only when fast enough and near enough to his goal.
struct DangerCase {
  const char* name;
  float from, speed;
  bool dangerous;
};

TEST_F(GkSaveTest, OnlyAFastBallNearHisGoalIsDangerous) {
  const DangerCase cases[] = {
      {"slow ball near goal", 10, 5, false},
      {"fast enough near goal", 10, 7.5f, true},
      {"fast enough from 31 m", 31, 7.5f, false},
  };
  for (const DangerCase& c : cases) {
    TearDown();
    SetUp();
    Player& k = Keeper(80);
    Shoot(Out(c.from), OnLine(0, 0.5f), c.speed, 25);
    Frames(3);
    EXPECT_EQ(VectorXZ::Magnitude(k.gkc->g_goalPoint) > 0, c.dangerous) << c.name;
  }
}

TEST_F(GkSaveTest, APassBackFromATeamMateNeverMakesHimDive) {
  Player& k = Keeper(80);
  Vector3 from = Out(8, 0.3f);
  Player& mate = Member(home(), from, -into());
  GiveBall(mate);
  Frames(1);
  auto pass = KickData::CreatePassData(&mate, false, PassType::Normal, &k, Vector3(0), 0);
  ball().StartPass(*pass, 16, 2, Limb::Foot);
  EXPECT_EQ(AwaitSave(k, 1.5f), "");
}

TEST_F(GkSaveTest, ATrickShotSendsHimTheWrongWay) {
  Player& k = Keeper(80);
  Vector3 from = Out(12);
  Vector3 target = OnLine(1.2f, 0.5f);
  Vector3 toward = VectorXZ::Normalize(target - from);
  Player& shooter = Spawn(away(), from - toward * 0.6f, PlayerAction::Positioning, toward);
  GiveBall(shooter);
  auto kick = KickData::CreateShotData(&shooter, false, ShotType::Goal, target);
  kick->isTrickShot = true;
  ball().StartShot(*kick, 22, 4, Limb::Foot);
  std::string save = AwaitSave(k, 2);
  ASSERT_EQ(save.rfind("JumpT1", 0), 0u) << save;
  EXPECT_FALSE(k.gkc->isBallHoldable);
  EXPECT_TRUE(k.gkc->isCloserShot);
  // The ball passes on his left as he faces it: he goes right.
  EXPECT_EQ(save, "JumpT1Right");
}

TEST_F(GkSaveTest, APenaltyKickMakesHimDiveForABallHeCouldNotReachInOpenPlay) {
  Player& k = Keeper(80, 0.3f);
  StopPlay();
  system().lastEvent->action = GameAction::Penalty;
  system().isPenalty = true;
  system().isShootoutStarted = true;
  system().ContinueGame();
  Shoot(own().penaltyPoint, OnLine(3.3f, 0.6f), 24, 3);
  std::string save = AwaitSave(k, 1.5f);
  EXPECT_EQ(save.rfind("Jump", 0), 0u) << "the save was " << save;
  EXPECT_GT(k.gkc->actionDistance, 2.8f);
}

TEST_F(GkSaveTest, InAPenaltyShootoutHeNeverCatches) {
  Player& k = Keeper(80);
  system().isPenalties = true;
  system().isShootoutStarted = true;
  Shoot(Out(12), OnLine(0, 1.0f), 14, 15);
  std::string save = AwaitSave(k, 2.5f);
  EXPECT_EQ(save.rfind("Block", 0), 0u) << "the save was " << save;
  EXPECT_FALSE(k.gkc->isBallHoldable);
  Seconds(1);
  EXPECT_FALSE(ball().isHolding() && ball().owner() == &k);
}

// The bare footballer of the fixture has a keeper's layer with nothing but "Idle" and no reach
// markers: shots at him must neither stall nor break the match.
TEST_F(GkSaveTest, AKeeperWithoutSaveClipsOrReachLetsPlayGoOn) {
  Player& k = Member(home(), Out(1), into());
  PlayerTactics slot;
  slot.mainPos = MainPos::GK;
  slot.fieldPos = FieldPos::GK;
  k.SetTactics(slot, false);
  Frames(15);
  ASSERT_NE(k.gkc, nullptr);
  Shoot(Out(10), OnLine(0.3f, 1.0f), 18, 10);
  Seconds(3);
  EXPECT_FALSE(k.gkc->isActioning());
  EXPECT_TRUE(std::isfinite(ball().position().x) && std::isfinite(ball().position().z));
  EXPECT_TRUE(system().isGameContinue() || Conceded() == 1);
}

}  // namespace
