/*
 * Checks what a footballer's match statistics come to, first the mark and card status from counts
 * set by hand, then the distance, heat points and sprint time gathered by the statistics loop. The
 * fixture puts that loop in place of the frame's usual work, so a test sets a position, runs a
 * frame and reads the totals. The scripted match adds his own update, where the trace of a pass is
 * completed, and checks the counts together with the mark they give. The last test fills a tactics
 * slot from a player and a point on the tactics board.
 */
#include "footballers/PlayerMatchStats.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/players/PlayerAttributes.h"
#include "data/players/PlayerData.h"
#include "data/players/TacticalPoint.h"
#include "footballers/CharacterMotor.h"
#include "footballers/PlayerTactics.h"
#include "footballers/player/KickData.h"
#include "footballers/player/PlayerFixture.h"

using platform::Vector3;

namespace {

// The mark is x / 100, with x held between 350 and 990. A match starts at 500, so five goals at 90
// and an assist at 40 reach 990 exactly. Dribbling adds 4 a second: the first three x rows share a
// sum of 348 and add 1, 2 and 3, which puts them just below, on and just above the lower limit.
TEST(PlayerMatchStatsRating, TheMarkRunsFromThreeAndAHalfToNineNine) {
  struct Case {
    const char* name;
    std::function<void(PlayerMatchStats&)> match;
    float rating;
  } cases[] = {
      {"nothing at all", [](PlayerMatchStats&) {}, 5.0f},
      {"x = 349", [](PlayerMatchStats& s) { s.concededGoals = 2, s.crosses = 8, s.dribblingTime = 0.25f; }, 3.5f},
      {"x = 350", [](PlayerMatchStats& s) { s.concededGoals = 2, s.crosses = 8, s.dribblingTime = 0.5f; }, 3.5f},
      {"x = 351", [](PlayerMatchStats& s) { s.concededGoals = 2, s.crosses = 8, s.dribblingTime = 0.75f; }, 3.51f},
      {"x = 990", [](PlayerMatchStats& s) { s.goals = 5, s.assists = 1; }, 9.9f},
      {"x = 1200", [](PlayerMatchStats& s) { s.goals = 7, s.assists = 2; }, 9.9f},
      {"a striker's afternoon",
       [](PlayerMatchStats& s) {
         s.goals = 1, s.assists = 1, s.passes = 10, s.passesComp = 8, s.shots = 3, s.onTarget = 2;
       },
       6.56f},
      {"a keeper's afternoon",
       [](PlayerMatchStats& s) { s.saves = 4, s.concededGoals = 1, s.passes = 12, s.passesComp = 9, s.losses = 1; },
       5.52f},
      {"a defender's afternoon",
       [](PlayerMatchStats& s) {
         s.tackles = 5, s.ownGoals = 1, s.crosses = 2, s.crossesComp = 1, s.blockeds = 2, s.fouls = 3;
       },
       5.29f},
  };
  for (const Case& c : cases) {
    // Each row needs a new object because the counts add up. The mark is worked out from the
    // counts alone, so no owner is given.
    PlayerMatchStats s(nullptr);
    c.match(s);
    EXPECT_NEAR(s.GetRating(), c.rating, 1e-4f) << c.name;
  }
}

// The order of the checks matters: a second yellow is looked for before a red, and a red before a
// single yellow. With 2 yellows and 1 red the status is therefore SYellow, while 1 and 1 gives
// Red.
TEST(PlayerMatchStatsCards, TwoYellowsOutrankARed) {
  struct Case {
    int ycards, rcards;
    CardType status;
  } cases[] = {{0, 0, CardType::None},    {1, 0, CardType::Yellow}, {0, 1, CardType::Red},
               {1, 1, CardType::Red},     {2, 0, CardType::SYellow}, {2, 1, CardType::SYellow}};
  for (const Case& c : cases) {
    PlayerMatchStats s(nullptr);
    s.ycards = c.ycards;
    s.rcards = c.rcards;
    EXPECT_EQ(s.GetCardStatus(), c.status) << c.ycards << " " << c.rcards;
  }
}

// Only the statistics run each frame; the test moves the footballer by hand.
class PlayerMatchStatsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    p = &Spawn(home(), {0, 0, -40});
    auto data = std::make_shared<PlayerData>();
    data->attributes = std::make_shared<PlayerAttributes>();
    data->attributes->condition = 80;  // an 8 s sprint
    p->_data = data;
    instead = [&] { p->stats.Loop(); };
    // The loop sees him at his starting spot before a test moves him, so the 40 m between that
    // spot and the pitch centre is not taken for a run.
    Frames(1);
  }
  // Steps of length step along x, one a frame.
  void Walk(int frames, float step) {
    // A frame follows each step, so the loop sees every position on the way and not just the last
    // one.
    for (int i = 0; i < frames; ++i) {
      p->SetPosition(p->position() + Vector3(step, 0, 0));
      Frames(1);
    }
  }

  Player* p = nullptr;
};

// Distance is measured from the last counted spot, not from the previous frame, so short steps are
// saved up and not lost. The 0.4 m step adds nothing, but the next 0.2 m brings the gap to 0.6 m
// and all of it is counted.
TEST_F(PlayerMatchStatsTest, OnlyStepsOfMoreThanHalfAMetreInPlayAreCovered) {
  Frames(50);
  EXPECT_EQ(p->stats.distanceCovered, 0) << "standing still; his starting spot is no run from the centre";
  Walk(1, 0.4f);
  EXPECT_EQ(p->stats.distanceCovered, 0);
  Walk(1, 0.2f);
  EXPECT_NEAR(p->stats.distanceCovered, 0.6f, 1e-4f);

  StopPlay();
  Walk(20, 0.5f);
  EXPECT_NEAR(p->stats.distanceCovered, 0.6f, 1e-4f) << "walking to a restart is not counted";
  system().ContinueGame();
  // By the end of this frame the measuring spot has caught up with him. Otherwise the next step
  // would also count the 10 m walked during the stop, and the total would not be 1.2 m.
  Frames(1);
  Walk(1, 0.6f);
  EXPECT_NEAR(p->stats.distanceCovered, 1.2f, 1e-4f);
}

TEST_F(PlayerMatchStatsTest, HeatPointsAreAtLeastFiveMetresAndASecondApart) {
  // The two speeds each bring out one limit. At 0.2 m a frame he makes 5 m in half a second, so
  // the second decides and the points lie 10 m apart. At 0.06 m a frame he needs 84 frames for 5
  // m, well over a second, so the distance decides.
  struct Case {
    float step;  // per 0.02 s frame
    float minGap;
  } cases[] = {{0.2f, 10}, {0.06f, 5}};  // 10 m/s: one a second; 3 m/s: one every 5 m
  for (const Case& c : cases) {
    p->stats.heatPoints.clear();
    Walk(300, c.step);
    const auto& points = p->stats.heatPoints;
    // Without at least two points the loop below would compare nothing and pass.
    ASSERT_GE(points.size(), 2u) << c.step;
    for (size_t i = 1; i < points.size(); ++i) {
      EXPECT_GE(glm::length(points[i].position - points[i - 1].position), c.minGap - 1e-3f) << c.step;
      EXPECT_EQ(points[i].side, home().side);
    }
  }
}

TEST_F(PlayerMatchStatsTest, HisSprintShortensAsHeRunsAndAnInjuryCutsIt) {
  p->motor->maxSprintTime = 8;
  Walk(160, 0.6f);  // 96 m
  EXPECT_FLOAT_EQ(p->motor->maxSprintTime, 8) << "fresh below 100 m";
  Walk(10, 0.6f);  // past 100 m: a kilometre costs a second
  // The renewal happens on the first step beyond 100 m, the 167th, at 167 × 0.6 = 100.2 m. The ten
  // steps end at 102 m, but the sprint time keeps the value from 100.2 m, about 7.9 s.
  EXPECT_NEAR(p->motor->maxSprintTime, 8 - 0.1f * 100.2f / 100, 1e-3f);
  Walk(10, 0.6f);
  EXPECT_NEAR(p->motor->maxSprintTime, 8 - 0.1f * 100.2f / 100, 1e-3f) << "renewed only every 5 s";
  p->injury = true;
  // 250 frames are 5 s, long enough for the next renewal to notice the injury.
  Frames(250);
  EXPECT_FLOAT_EQ(p->motor->maxSprintTime, 3);
}

TEST_F(PlayerMatchStatsTest, AScriptedMatchGivesHisCountsAndMark) {
  Player& mate = Spawn(home(), {10, 0, -40});
  Player& rival = Spawn(away(), {0, 0, -30});
  instead = [&] {
    p->stats.Loop();
    p->DoUpdate();
  };
  // Plays one pass from kick to reception. The trace stays open while the ball travels; the
  // taker's touch is reported by hand, and the last frame lets the passer's update see who has the
  // ball and book the pass.
  auto pass = [&](Player& taker) {
    GiveBall(*p);
    auto kick = KickData::CreatePassData(p, false, PassType::Normal, &mate, Vector3(0), 0);
    ball().StartPass(*kick, 8, 0, Limb::Foot);
    p->tracer.Start(*kick);
    Frames(2);
    ball().ResetPosition(taker.position() + taker.direction() * 0.5f + Vector3(0, 0.11f, 0));
    taker.OnTakeBall(BallState::Dribbling);
    Frames(1);
  };
  pass(mate);
  pass(mate);
  pass(rival);
  // He wins the ball back off the rival's feet and has two seconds on it, standing.
  GiveBall(*p);
  // His own update is left out from here on, so he stays where he is while the loop counts the
  // dribbling time.
  instead = [&] { p->stats.Loop(); };
  Seconds(2);
  // A shot kept out by the keeper and a goal, as the ball and the match book them.
  for (bool goal : {false, true}) {
    auto kick = KickData::CreateShotData(p, false, ShotType::Goal, {52, 0, 0});
    p->tracer.Start(*kick);
    p->tracer.isSuccess = true;
    p->tracer.isGoal = goal;
    p->tracer.endPoint = {52, 1, 0};
    p->tracer.CompleteShotTrace();
  }
  // Completing the trace books the shot but not the goal, so the goal is added here, as the match
  // would do it.
  p->stats.goals += 1;
  PlayerMatchStats& s = p->stats;
  EXPECT_EQ(s.passes, 3);
  EXPECT_EQ(s.passesComp, 2);
  EXPECT_EQ(s.shots, 2);
  EXPECT_EQ(s.onTarget, 2);
  EXPECT_EQ(s.shootouts.size(), 5u);
  EXPECT_NEAR(s.dribblingTime, 2, 0.05f);
  EXPECT_EQ(s.tackles, 1);
  EXPECT_EQ(rival.stats.losses, 1);
  // 500 + 90 + 20 + 15 + 8 + 4 × 2 − 8 = 633
  EXPECT_NEAR(s.GetRating(), 6.33f + 0.04f * (s.dribblingTime - 2), 1e-3f);
}

TEST(PlayerTacticsTest, ASlotCarriesItsPointOrHisOwnPositions) {
  PlayerData player;
  player.ovr = 71;
  player.mainPos = MainPos::MF;
  player.fieldPos = FieldPos::CM;
  PlayerTactics own = PlayerTactics::Create(player);
  EXPECT_EQ(own.id, 0);
  EXPECT_EQ(own.ovr, 71);
  EXPECT_EQ(own.mainPos, MainPos::MF);
  EXPECT_EQ(own.fieldPos, FieldPos::CM);
  EXPECT_EQ(own.rawPoint, Vector3(0));
  EXPECT_FALSE(own.zone.created());

  TacticalPoint point;
  point.id = 7;
  point.mainPos = MainPos::FW;
  point.fieldPos = FieldPos::CF;
  point.position = {-100, 400};  // board units; the board is 1000 high
  PlayerTactics slot = PlayerTactics::Create(player, point, 1000);
  EXPECT_EQ(slot.id, 7);
  EXPECT_EQ(slot.mainPos, MainPos::FW);
  EXPECT_EQ(slot.fieldPos, FieldPos::CF);
  EXPECT_EQ(slot.ovr, 71) << "a point the board has not rated yet";
  // The board's height spans 105 m of pitch, and the axes are turned: up the board is along x, and
  // left on the board is positive z. So 400 / 1000 × 105 = 42 and 100 / 1000 × 105 = 10.5.
  EXPECT_NEAR(slot.rawPoint.x, 42, 1e-4f);
  EXPECT_NEAR(slot.rawPoint.z, 10.5f, 1e-4f);
  EXPECT_EQ(PlayerTactics::BoardToPitch({1, 1}, 0), Vector3(0)) << "no board, no pitch point";
}

}  // namespace
