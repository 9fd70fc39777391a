#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/AIFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameEvent.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Random.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {

// Footballers placed by hand who play as a team plays them: their frame runs, so a kick is
// wound up, released at its contact frame and followed by the ball's flight.
class PlayerKicksTest : public AIFixture {
 protected:
  void SetUp() override {
    AIFixture::SetUp();
    instead = nullptr;
  }
  Player& Kicker(Vector3 at, Vector3 facing = {1, 0, 0}) {
    Player& p = Place(home(), at, facing, FieldPos::CF, 90);
    GiveBall(p);
    Frames(1);
    return p;
  }
  // Frames until the ball has left his feet, at most a second.
  bool Released(Player& p) {
    return RunUntil([&] { return !p.shotActive() && ball().isFree() && ball().shot->owner == &p; }, 1);
  }
};

TEST_F(PlayerKicksTest, AKickLeavesAtItsContactFrameWithThePreparedSpeedAndElevation) {
  Player& p = Kicker({0, 0, 0});
  Player& mate = Place(home(), {15, 0, 2}, {-1, 0, 0});
  const double start = platform::Time::time();
  p.ShotByAI(KickData::CreatePassData(&p, false, PassType::Normal, &mate, Vector3(0), 0));
  ASSERT_TRUE(p.shotActive());
  EXPECT_EQ(ball().GetState(), BallState::Shoting) << "wound up, the ball stays at his feet";
  EXPECT_FALSE(p.shotTrigger().empty());
  EXPECT_GT(p.shotDelay(), 0);
  const float speed = p.shotSpeed(), angle = p.shotAngle();
  EXPECT_GE(speed, 6);
  EXPECT_LE(speed, 22);
  ASSERT_TRUE(Released(p));
  EXPECT_NEAR(ball().shot->time - start, p.shotDelay(), 0.021) << "released at the contact frame";
  EXPECT_TRUE(ball().isPassState());
  EXPECT_EQ(ball().shot->passPlayer, &mate);
  EXPECT_NEAR(ball().shot->shotSpeed, speed, 1e-4);
  EXPECT_NEAR(ball().shot->shotAngle, angle, 1e-4);
}

// The ball's flight plan and the flight the physics flies agree: where it first comes down is
// where it was planned to.
TEST_F(PlayerKicksTest, KicksLandWhereTheirFlightWasPlanned) {
  struct Case {
    const char* name;
    bool lob;
    Vector3 target;
  } cases[] = {
      {"a lofted pass", true, {25, 0, 5}},
      {"a long lofted kick", true, {40, 0, -8}},
      {"a lofted kick sideways", true, {2, 0, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Player* s : spawned) s->object().SetActive(false);
    home().players.clear();
    Player& p = Kicker({-20, 0, 0});
    p.ShotByAI(KickData::CreateShotData(&p, c.lob, ShotType::Normal, p.position() + c.target));
    ASSERT_TRUE(Released(p));
    ASSERT_GT(ball().shot->shotAngle, 5);
    const Vector3 planned = ball().shot->fallPoint;
    bool landed = RunUntil([&] { return ball().position().y <= ball().radius + 0.05f && ball().shot->time + 0.3f < platform::Time::time(); }, 5);
    ASSERT_TRUE(landed);
    EXPECT_LT(VectorXZ::Distance(ball().position(), planned), 0.5f);
  }
}

TEST_F(PlayerKicksTest, APassReachesItsReceiver) {
  struct Case {
    const char* name;
    Vector3 mate;
  } cases[] = {{"short, ahead", {12, 0, 3}}, {"longer, to the side", {20, 0, -9}}, {"square", {2, 0, 14}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Player* s : spawned) s->object().SetActive(false);
    home().players.clear();
    Player& p = Kicker({-30, 0, 0});
    Player& mate = Place(home(), p.position() + c.mate, -c.mate);
    auto kick = KickData::CreatePassData(&p, false, PassType::Normal, &mate, Vector3(0), 0);
    const Vector3 target = kick->shotTarget();
    p.ShotByAI(kick);
    ASSERT_TRUE(Released(p));
    float nearest = 1e9f;
    RunUntil([&] {
      nearest = std::min(nearest, VectorXZ::Distance(ball().position(), mate.position()));
      return ball().IsOwner(&mate) || nearest < 0.7f;
    }, 4);
    EXPECT_LT(nearest, 1.0f) << "the ball passes his feet; aimed " << VectorXZ::Distance(target, mate.position())
                             << " m from him";
  }
}

// One match a case: a goal's stoppage and replay would carry over into the next shot. Each spot
// is shot from under several random draws, so the aiming error sends some shots wide, onto the
// woodwork or over the bar.
struct ShotSpot {
  const char* name;
  Vector3 at;
};
void PrintTo(const ShotSpot& s, std::ostream* os) { *os << s.name; }
constexpr ShotSpot kShotSpots[] = {{"penaltySpot", {41.5f, 0, 0}},
                                   {"edgeOfTheBox", {37, 0, 6}},
                                   {"nearTheByline", {47, 0, -12}},
                                   {"outsideTheBox", {30, 0, 0}}};
// The mouth of the goal at x = 52.5: the posts' inner edges, the bar's underside, and the posts'
// and bar's outer edges (m).
constexpr float kMouthHalfWidth = 3.66f, kBarHeight = 2.44f, kFrameHalfWidth = 3.78f, kFrameTop = 2.56f;

class PlayerKicksFromSpot : public PlayerKicksTest,
                            public ::testing::WithParamInterface<std::tuple<ShotSpot, std::uint32_t>> {};

// Where the ball first crosses the goal line, and whether the game gives the goal.
TEST_P(PlayerKicksFromSpot, AShotOnTargetFromTheBoxScoresUnopposed) {
  const auto& [spot, seed] = GetParam();
  platform::Random::SeedForTests(seed);
  for (Player* s : spawned) s->object().SetActive(false);
  home().players.clear();
  StartPlay({0, 0.11f, 30});
  Goal& g = rivalGoalOfHome();
  Player& p = Kicker(spot.at, VectorXZ::Normalize(g.position - spot.at));
  auto kick = p.ai->GetGoalShotData(p.direction(), 120);
  ASSERT_TRUE(kick);
  p.ShotByAI(kick);
  ASSERT_TRUE(Released(p));
  EXPECT_TRUE(ball().isGoalShot());
  const float line = g.position.x, r = ball().radius;
  bool crossed = false;
  Vector3 last = ball().position(), at{0};
  RunUntil([&] {
    Vector3 now = ball().position();
    if (!crossed && last.x < line && now.x >= line) {
      crossed = true;
      at = last + (now - last) * ((line - last.x) / (now.x - last.x));
    }
    last = now;
    return !system().isGameContinue();
  }, 3);
  const bool goal = system().lastEvent && system().lastEvent->state == GameState::Goal;
  const bool inside = crossed && std::fabs(at.z) < kMouthHalfWidth - r && at.y < kBarHeight - r;
  const bool clear = crossed && (std::fabs(at.z) > kFrameHalfWidth + r || at.y > kFrameTop + r);
  const std::string where = "crossed at " + std::to_string(at.y) + " high, " + std::to_string(at.z) +
                            " across; aimed at " + std::to_string(kick->shotTarget().z);
  if (inside) {
    EXPECT_TRUE(goal) << where;
  } else if (clear || !crossed) {
    EXPECT_FALSE(goal) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(Spots, PlayerKicksFromSpot,
                         ::testing::Combine(::testing::ValuesIn(kShotSpots), ::testing::Range<std::uint32_t>(1, 21)),
                         [](const ::testing::TestParamInfo<std::tuple<ShotSpot, std::uint32_t>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

// A release is dropped when the ball was taken from him during the wind-up.
TEST_F(PlayerKicksTest, AKickWhoseBallWasTakenIsDropped) {
  Player& p = Kicker({0, 0, 0});
  Player& rival = Place(away(), {1, 0, 0}, {-1, 0, 0});
  p.ShotByAI(KickData::CreateShotData(&p, false, ShotType::Normal, {20, 0, 0}));
  ball().SetOwner(&rival);
  Frames(30);
  EXPECT_FALSE(p.shotActive());
  EXPECT_NE(ball().shot->owner, &p);
}

// Damaged requests: none, aimed at his own feet, or at a point that is not a number. None of
// them may send the ball anywhere but a real place on the pitch.
TEST_F(PlayerKicksTest, DamagedKickRequestsLeaveTheBallOnThePitch) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    bool none;
    Vector3 target;
  } cases[] = {{"no request", true, {0, 0, 0}},
               {"at his feet", false, {0.5f, 0.11f, 0}},
               {"not a number", false, {nan, 0, 3}},
               {"infinitely far", false, {std::numeric_limits<float>::infinity(), 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Player* s : spawned) s->object().SetActive(false);
    home().players.clear();
    Player& p = Kicker({0, 0, 0});
    p.ShotByAI(c.none ? nullptr : KickData::CreateShotData(&p, false, ShotType::Normal, c.target));
    int lost = 0;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      Vector3 b = ball().position(), v = ball().shot->velocity;
      bool real = std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.z) && std::isfinite(v.x) &&
                  std::isfinite(v.y) && std::isfinite(v.z);
      if (!real || std::fabs(b.x) > 60 || std::fabs(b.z) > 40) ++lost;
    }
    EXPECT_EQ(lost, 0) << "frames with the ball nowhere real";
  }
}

TEST_F(PlayerKicksTest, TheLimbFollowsTheBallsHeightAndTheKind) {
  Player& p = Kicker({0, 0, 0});
  struct Case {
    const char* name;
    float height;
    bool goalShot;
    float distance;
    Limb limb;
  } cases[] = {
      {"at his feet", 0.11f, false, 20, Limb::Foot},
      {"a header at goal from far is chested", 1.9f, true, 25, Limb::Chest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ball().ResetPosition(p.position() + Vector3(0.5f, 0, 0));
    ball().SetHeight(c.height);
    auto kick = KickData::CreateShotData(&p, false, c.goalShot ? ShotType::Goal : ShotType::Normal,
                                         p.position() + Vector3(c.distance, 0, 0));
    p.SetControlAndShotActive(true);
    p.ShotByAI(kick);
    EXPECT_EQ(p.shotLimb(), c.limb);
    p.SetShotActive(false);
    Frames(30);
  }
}

TEST_F(PlayerKicksTest, AThrowInIsLoftedOnlyWhenLongAndHasNoLead) {
  struct Case {
    float distance;
    bool lob;
  } cases[] = {{10, false}, {20, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    for (Player* s : spawned) s->object().SetActive(false);
    home().players.clear();
    Player& p = Kicker({0, 0, -33});
    Player& mate = Place(home(), {c.distance, 0, -33}, {-1, 0, 0});
    StopPlay();
    system().lastEvent->action = GameAction::ThrowIn;
    auto kick = KickData::CreatePassData(&p, false, PassType::Normal, &mate, Vector3(1, 0, 0), 5);
    p.ShotByAI(kick);
    EXPECT_EQ(kick->isLob, c.lob);
    EXPECT_EQ(kick->passFwdDirection, Vector3(0));
    system().ContinueGame();
    Frames(40);
  }
}

// A kick toward a point far behind him while running is a sudden kick: its own animation and no
// stepping to the ball.
TEST_F(PlayerKicksTest, AKickBehindHimAtSpeedIsSudden) {
  Player& p = Kicker({0, 0, 0});
  p.motor->sc.SetSpeed(6);
  p.ShotByAI(KickData::CreateShotData(&p, false, ShotType::Normal, {-20, 0, 0}));
  EXPECT_TRUE(p.isSuddenShot());
  EXPECT_EQ(p.shotTrigger(), "Shot_3");
  EXPECT_FALSE(p.isMoveBody());
}

}  // namespace

namespace {

// The trick shot is drawn with chance a / (a + b) from the shooter's finishing and the rival
// keeper's goalkeeping; with no skill on either side there is no trick at all.
TEST_F(PlayerKicksTest, TheTrickShotChanceWeighsFinishingAgainstGoalkeeping) {
  struct Case {
    const char* name;
    int finishing, goalkeeping;
    int least, most;  // of 200 draws
  } cases[] = {
      {"no skill on either side", 0, 0, 0, 0},
      {"a shooter without finishing", 0, 60, 0, 0},
      {"a keeper without goalkeeping", 70, 0, 200, 200},
      {"both skilled", 70, 70, 20, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Player* s : spawned) s->object().SetActive(false);
    for (Team* t : Team::teams) {
      t->players.clear();
      t->goalkeeper = nullptr;
    }
    Player& shooter = Place(home(), {40, 0, 0}, {1, 0, 0}, FieldPos::CF, c.finishing);
    Player& keeper = Keeper(away(), {52, 0, 0});
    keeper._data->attributes->goalkeeping = c.goalkeeping;
    int tricks = 0;
    for (int i = 0; i < 200; ++i) tricks += shooter.GetTrickShotStatus() ? 1 : 0;
    EXPECT_GE(tricks, c.least);
    EXPECT_LE(tricks, c.most);
  }
}

// A fast foot pass longer than 15 m bends in flight, unless it goes to the keeper.
TEST_F(PlayerKicksTest, LongFastPassesCurveButNotToTheKeeper) {
  struct Case {
    const char* name;
    float distance;
    bool toKeeper;
    bool curves;
  } cases[] = {{"a long pass", 34, false, true}, {"a long pass back to the keeper", 34, true, false},
               {"a short pass", 10, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Player* s : spawned) s->object().SetActive(false);
    for (Team* t : Team::teams) {
      t->players.clear();
      t->goalkeeper = nullptr;
    }
    Player& p = Kicker({-10, 0, 0});
    Player& mate = c.toKeeper ? Keeper(home(), {-10 + c.distance, 0, 0}) : Place(home(), {-10 + c.distance, 0, 0});
    p.ShotByAI(KickData::CreatePassData(&p, false, PassType::Normal, &mate, Vector3(0), 0));
    ASSERT_TRUE(Released(p));
    if (c.curves) {
      ASSERT_GT(ball().shot->shotSpeed, 18);
    }
    EXPECT_EQ(ball().isCurveMoving, c.curves) << "at " << ball().shot->shotSpeed << " m/s";
  }
}

}  // namespace

namespace {

// In a shootout the user's swipe gives the kick its speed and elevation, and the elevation
// picks the run-up animation; once the ball is away the series knows it.
TEST_F(PlayerKicksTest, AShootoutSwipeKicksAtItsOwnSpeedAndElevation) {
  struct Case {
    float angle;
    const char* trigger;
  } cases[] = {{5, "Kick_1"}, {22, "Kick_2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    for (Player* s : spawned) s->object().SetActive(false);
    home().players.clear();
    Game::Start(GameMode::Penalties);
    system().ContinueGame();
    system().isShootoutStarted = false;
    Player& p = Kicker({41.5f, 0, 0});
    ShootoutData swipe;
    swipe.shotSpeed = 21;
    swipe.shotAngle = c.angle;
    swipe.shotStrength = 0.8f;
    swipe.shotTarget = {52.5f, 1, 2};
    p.OnShootoutStart(swipe);
    ASSERT_TRUE(p.shotActive());
    EXPECT_TRUE(p.shot()->isGoalShot());
    EXPECT_EQ(p.shotSpeed(), 21);
    EXPECT_EQ(p.shotAngle(), c.angle);
    EXPECT_EQ(p.shotTrigger(), c.trigger);
    EXPECT_NEAR(p.shotDelay(), 0.77f, 1e-6f);
    ASSERT_TRUE(Released(p));
    EXPECT_NEAR(ball().shot->shotSpeed, 21, 1e-4f);
    EXPECT_TRUE(system().isShootoutStarted);
  }
}

}  // namespace

namespace {

// The passer whose pass the scorer finished at once is credited with the assist; a pass that
// came off a rival on its way credits nobody.
TEST_F(PlayerKicksTest, AGoalStraightAfterATeamMatesPassIsAssisted) {
  struct Case {
    const char* name;
    bool deflected;
    int assists;
  } cases[] = {{"a clean pass", false, 1}, {"off a rival", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Player* s : spawned) s->object().SetActive(false);
    for (Team* t : Team::teams) {
      t->players.clear();
      t->goalkeeper = nullptr;
    }
    StartPlay({0, 0.11f, 30});
    // The clock runs, so the ball watch sees the goal.
    system().isActive = system().isTimeStarted = true;
    Player& passer = Kicker({28, 0, -6});
    Player& scorer = Place(home(), {42, 0, 1}, {1, 0, 0}, FieldPos::CF, 90);
    // A deep defender, wide of the goal, keeps the scorer onside.
    Player& rival = Place(away(), {47, 0, 18}, {-1, 0, 0});
    passer.ShotByAI(KickData::CreatePassData(&passer, false, PassType::Normal, &scorer, Vector3(0), 0));
    ASSERT_TRUE(Released(passer));
    if (c.deflected) ball().shot->owner = &rival;
    // He takes the pass as it reaches him.
    ASSERT_TRUE(RunUntil([&] { return VectorXZ::Distance(ball().position(), scorer.position()) < 1; }, 3));
    scorer.OnTakeBall(BallState::Dribbling);
    Goal& g = rivalGoalOfHome();
    scorer.ShotByAI(scorer.ai->GetGoalShotData(VectorXZ::Normalize(g.position - scorer.position()), 120));
    ASSERT_TRUE(scorer.shotActive());
    ASSERT_TRUE(RunUntil([&] { return g.IsGoal(system().activeBallPosition(), ball().position()); }, 3));
    Frames(2);
    EXPECT_EQ(scorer.stats.goals, 1);
    EXPECT_EQ(passer.stats.assists, c.assists);
  }
}

}  // namespace

namespace {

// From the keeper's hands: a kick at a point is a kick out of his hands, released off his foot;
// a pass is thrown, underarm when short, overarm and lofted when long.
TEST_F(PlayerKicksTest, AKeeperKicksOrThrowsFromHisHands) {
  struct Case {
    const char* name;
    bool pass;
    float distance;
    const char* trigger;
    float delay;
    bool lob;
    Limb released;
  } cases[] = {
      {"a kick out of his hands", false, 40, "Hand_3", 0.8f, false, Limb::Foot},
      {"a short throw", true, 10, "Hand_1", 0.6f, false, Limb::Hand},
      {"a long throw", true, 25, "Hand_2", 0.8f, true, Limb::Hand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (Player* s : spawned) s->object().SetActive(false);
    for (Team* t : Team::teams) {
      t->players.clear();
      t->goalkeeper = nullptr;
    }
    Player& gk = Keeper(home(), {-47, 0, 0});
    ball().ResetPosition(gk.position() + Vector3(0.3f, 1, 0));
    gk.OnTakeBall(BallState::Holding);
    Frames(1);
    ASSERT_TRUE(gk.isHolding());
    Player& mate = Place(home(), gk.position() + Vector3(c.distance, 0, 0), {-1, 0, 0});
    gk.ShotByAI(c.pass ? KickData::CreatePassData(&gk, false, PassType::Normal, &mate, Vector3(0), 0)
                       : KickData::CreateShotData(&gk, false, ShotType::Normal, mate.position()));
    ASSERT_TRUE(gk.shotActive());
    EXPECT_EQ(gk.shotTrigger(), c.trigger);
    EXPECT_NEAR(gk.shotDelay(), c.delay, 1e-6f);
    EXPECT_EQ(gk.shot()->isLob, c.lob);
    ASSERT_TRUE(Released(gk));
    EXPECT_EQ(ball().shot->shotLimb, c.released);
  }
}

}  // namespace
