/*
 * Sets footballers and a ball on a simulated pitch, calls the contact handlers directly instead of
 * waiting for the physics to do it, and checks what becomes of the ball, its owner and the
 * statistics. A flying ball is prepared with Fly, met through one of the OnBallCollision calls and
 * measured with Speed, while contested balls start from GiveBall and change hands through
 * OnTakeBall. The order matters throughout: the owner, the ball's state and a running action must
 * be in place before the handler is called, because they decide which way it goes. Where one test
 * runs several cases, it resets the ball or retires the players of the last case so that nothing
 * leaks into the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/AIFixture.h"
#include "footballers/player/GkController.h"
#include "footballers/player/KickData.h"
#include "foundation/geometry/VectorXZ.h"
#include "competitions/XP.h"
#include "match/Game.h"
#include "match/MatchHud.h"
#include "match/ball/ShotInfo.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {

float Now() { return static_cast<float>(platform::Time::time()); }

// Counts what the match tells its HUD about experience.
class XPHud : public MatchHud {
 public:
  // Compared as a running total, so a value that stays at 1 shows that a second tackle sent no
  // notice.
  int updates = 0;
  void UpdateXP() override { ++updates; }
};

// The ball meeting a footballer's body, called as the ball calls it on a contact.
class PlayerContactTest : public AIFixture {
 protected:
  // The ball flying at speed along direction from p's feet, as a kick of that kind leaves it.
  void Fly(Vector3 from, Vector3 direction, float speed, ShotType type) {
    // Start and target are raised by the same 0.5, so the line between them stays level and keeps
    // the given direction.
    ball().ResetPosition(from + Vector3(0, 0.5f, 0));
    ball().StartHit(nullptr, speed, 0, from + direction * 20.0f + Vector3(0, 0.5f, 0));
    // Written after StartHit, so the kind asked for here is the one in force when the contact
    // comes.
    ball().shot->shotType = type;
  }
  // The length of the whole velocity, height included, so a ball sent upward counts its climb too.
  float Speed() { return glm::length(ball().bodyVelocity()); }
};

// The expected speed is the smaller of the incoming speed and a cap, 15 for a shot at goal and 12
// for a ball of kind None. A shot at 30 leaves at min(30, 15) = 15, a pass at 30 leaves at 12, and
// balls of 14 and 3 keep their speed.
TEST_F(PlayerContactTest, ABallOffTheBodyLeavesNoFasterThanItsKindAllows) {
  struct Case {
    const char* name;
    float speed;
    ShotType type;
    float after;
  } cases[] = {
      {"a hard shot at goal", 30, ShotType::Goal, 15},
      {"a hard pass", 30, ShotType::None, 12},
      {"a shot just under the cap", 14, ShotType::Goal, 14},
      {"a soft ball", 3, ShotType::None, 3},
  };
  Player& p = Place(home(), {0, 0, -20});
  for (const Case& c : cases) {
    Fly({0, 0, -25}, {0, 0, 1}, c.speed, c.type);
    // Cleared by hand so that the check below proves the contact itself switched it back on.
    ball().autoSimulate = false;
    p.OnBallCollisionFree();
    EXPECT_NEAR(Speed(), c.after, 0.05f) << c.name;
    EXPECT_TRUE(ball().autoSimulate) << c.name;
    EXPECT_FALSE(ball().isControllable()) << c.name << ": nobody controls a ball just off a body";
  }
  // No handler is called in between: the block on controlling the ball runs out with time, within
  // 0.2 s of the last contact.
  Seconds(0.2f);
  EXPECT_TRUE(ball().isControllable());
}

// The rows fit a limit equal to the incoming speed held between 5 and 10: 30 gives 10, 3 gives 5
// and 6 stays 6. The contact adds an upward part of 4, so a level ball at 3 reaches sqrt(9 + 16) =
// 5, while one at 6 would reach about 7.2 and is held to 6.
TEST_F(PlayerContactTest, AWallPlayerInTheFreeKickModeSendsTheBallUp) {
  struct Case {
    float speed;
    float after;
  } cases[] = {{30, 10}, {3, 5}, {6, 6}};
  Player& p = Place(home(), {0, 0, -20});
  // With his action cleared and isWallPlayer false, what makes him part of the wall here is the
  // mode together with the event's list of wall players.
  p.action.action = PlayerAction::None;
  ASSERT_FALSE(p.isWallPlayer());
  Game::SetMode(GameMode::FreeKicks);
  system().lastEvent->wallPlayers.push_back(&p);
  for (const Case& c : cases) {
    Fly({0, 0, -25}, {0, 0, 1}, c.speed, ShotType::Goal);
    Vector3 before = ball().bodyVelocity();
    p.OnBallCollisionFree();
    Vector3 v = ball().bodyVelocity();
    EXPECT_NEAR(glm::length(v), std::min(c.after, glm::length(before + Vector3(0, 4, 0))), 0.05f) << c.speed;
    EXPECT_GT(v.y, before.y) << c.speed;
  }
  // The mode is set through a static call, not on the fixture, so it is put back by hand. The loop
  // uses EXPECT, which lets a failed case still reach this line.
  Game::SetMode(GameMode::Match);
}

TEST_F(PlayerContactTest, APassPlayedToHimBecomesAFirstTouchHeCarries) {
  Player& receiver = Place(home(), {0, 0, -20}, {0, 0, -1});
  Player& passer = Place(home(), {0, 0, -5}, {0, 0, -1});
  // The receiver's update takes the place of the normal frame, so he moves and reacts while the
  // passer does nothing more after the kick.
  instead = [&] { receiver.DoUpdate(); };
  ball().ResetPosition({0, 0.11f, -6});
  auto kick = KickData::CreatePassData(&passer, false, PassType::Normal, &receiver, Vector3(0), 0);
  // The passer owns the ball before it leaves, so the later ownership check shows a real change of
  // hands.
  ball().SetOwner(&passer);
  ball().StartPass(*kick, 9, 0, Limb::Foot);
  // Coming within 0.9 stands for the moment of contact; the handler is then called once by hand.
  ASSERT_TRUE(RunUntil([&] { return receiver.DistanceToBallXZ() < 0.9f; }, 3));
  receiver.OnBallCollision();
  EXPECT_TRUE(ball().IsOwner(&receiver));
  EXPECT_TRUE(receiver.isDribbling());
  EXPECT_GT(receiver.ballCollisionTime(), 0);
  Seconds(1);
  EXPECT_TRUE(ball().IsOwner(&receiver)) << "the ball got away from his first touch";
  EXPECT_LT(receiver.DistanceToBallXZ(), 2);
  // The pass set off at 9, so a speed under 6 a second after the touch shows that he did not just
  // let it run on.
  EXPECT_LT(ball().moveSpeedXZ(), 6) << "the touch took the pace off the pass";
}

// Both rows put the hitter on the same spot, 1.2 in front of the owner, and differ only in his
// facing. Facing the owner counts as the front and allows 8 to 10; facing the same way as the
// owner counts as behind and gives exactly 7.5, within the tolerance of 0.05.
TEST_F(PlayerContactTest, AKnockOnARivalsDribbleIsSlowerFromBehind) {
  struct Case {
    const char* name;
    Vector3 at;
    Vector3 facing;
    float least, most;
  } cases[] = {
      {"from the front", {0, 0, 1.2f}, {0, 0, -1}, 8, 10},
      {"from behind", {0, 0, 1.2f}, {0, 0, 1}, 7.5f, 7.5f},
  };
  for (const Case& c : cases) {
    Player& owner = Place(away(), {0, 0, 0}, {0, 0, 1});
    Player& hitter = Place(home(), c.at, c.facing);
    GiveBall(owner);
    owner.StartSkill(3);
    hitter.OnBallCollisionDribbling();
    EXPECT_TRUE(ball().IsOwner(&owner)) << c.name << ": the owner stays the owner";
    EXPECT_TRUE(owner.bc->ballMotionActive) << c.name;
    EXPECT_FALSE(owner.isSkill()) << c.name << ": his skill move is cut short";
    EXPECT_TRUE(owner.isCollisionDisabled() && hitter.isCollisionDisabled()) << c.name;
    float s = ball().moveSpeed();
    EXPECT_GE(s, c.least - 0.05f) << c.name;
    EXPECT_LE(s, c.most + 0.05f) << c.name;
    owner.object().SetActive(false);
    hitter.object().SetActive(false);
  }
}

// Who is credited when he takes the ball: only a defender who wins it off a rival's feet, off a
// rival winding up a kick, or with a tackle of his own just before.
TEST_F(PlayerContactTest, TakingTheBallCountsATackleOnlyWhenItIsWonOffARival) {
  struct Case {
    const char* name;
    // Runs after the rival has been given the ball and before the taker takes it, so it can change
    // the ball's state or start a tackle in between.
    std::function<void(Player& taker, Player& rival)> setUp;
    int tackles;
  } cases[] = {
      {"off his feet", [](Player&, Player&) {}, 1},
      {"a loose ball", [this](Player&, Player&) { ball().SetState(BallState::Free); }, 0},
      {"a loose ball after his own tackle",
       [this](Player& t, Player&) {
         // The tackle starts while the rival still has the ball, and the ball is freed afterwards.
         // That earlier tackle is what separates this row from the plain loose ball, which earns
         // nothing.
         t.StartTackling(false, false);
         ball().SetState(BallState::Free);
       },
       1},
      {"as he winds up a kick", [this](Player&, Player&) { ball().SetShoting(); }, 1},
  };
  for (const Case& c : cases) {
    Player& rival = Place(away(), {0, 0, 0}, {0, 0, 1});
    Player& taker = Place(home(), {0, 0, 1.2f}, {0, 0, -1});
    GiveBall(rival);
    c.setUp(taker, rival);
    taker.OnTakeBall(BallState::Dribbling);
    // The table holds totals, not differences, which works because new players are placed for each
    // case. The same number is expected as the rival's loss: a tackle for one is a loss for the
    // other.
    EXPECT_EQ(taker.stats.tackles, c.tackles) << c.name;
    EXPECT_EQ(rival.stats.losses, c.tackles) << c.name;
    rival.object().SetActive(false);
    taker.object().SetActive(false);
  }
}

// The home side is the user's: his tackle earns the tackle's price, the computer's earns nothing.
class UserContactTest : public UserPlayerFixture {};

TEST_F(UserContactTest, TheUsersTacklesEarnExperienceAndTheHUDHearsOfIt) {
  XPHud hud;
  system().AddHud(hud);
  Player& user = Spawn(home(), {0, 0, 1.2f}, PlayerAction::Positioning, {0, 0, -1});
  Player& rival = Spawn(away(), {0, 0, 0}, PlayerAction::Positioning, {0, 0, 1});
  ASSERT_TRUE(home().isUserTeam());
  // The experience total belongs to Game and not to this test, so only the change from this value
  // is compared.
  int before = Game::xp.value();
  GiveBall(rival);
  user.OnTakeBall(BallState::Dribbling);
  EXPECT_EQ(user.stats.tackles, 1);
  EXPECT_EQ(Game::xp.value(), before + XP::GetPoints(Points::Tackle));
  EXPECT_EQ(hud.updates, 1);
  // The user now has the ball at his feet, so the rival wins it by the same rule and his own
  // statistic rises, while the experience and the HUD count must stay put.
  rival.OnTakeBall(BallState::Dribbling);
  EXPECT_EQ(rival.stats.tackles, 1);
  EXPECT_EQ(Game::xp.value(), before + XP::GetPoints(Points::Tackle)) << "the computer earns the user nothing";
  EXPECT_EQ(hud.updates, 1);
  // The HUD is a local of this test, so it has to be taken off the system's list before it goes
  // out of scope.
  system().RemoveHud(hud);
}

TEST_F(PlayerContactTest, ATackleThatMeetsTheBallTwiceRunsItsActionOnce) {
  Player& owner = Place(away(), {0, 0, 0}, {0, 0, -1});
  Player& defender = Place(home(), {0, 0, -1.2f}, {0, 0, 1});
  GiveBall(owner);
  defender.StartTackling(false, false);
  defender.OnBallCollision();
  EXPECT_TRUE(ball().IsOwner(&defender));
  EXPECT_TRUE(owner.isStumbling());
  EXPECT_EQ(defender.stats.tackles, 1);
  owner.OnTakeBall(BallState::Dribbling);  // the ball goes back, and the body meets it again
  // StartTackling was not called again, so this contact still belongs to the first tackle, which
  // has already had its effect.
  defender.OnBallCollision();
  EXPECT_TRUE(ball().IsOwner(&owner)) << "the second touch of the same tackle took it again";
  EXPECT_EQ(defender.stats.tackles, 1);
}

// He faces a slow ball, much as the receiver of a pass does, but with play stopped the same
// OnBallCollision must leave it free.
TEST_F(PlayerContactTest, AContactAtAStoppageOnlyDeflects) {
  Player& p = Place(home(), {0, 0, -20}, {0, 0, -1});
  StopPlay();
  Fly({0, 0, -22}, {0, 0, 1}, 5, ShotType::None);
  p.OnBallCollision();
  EXPECT_FALSE(ball().IsOwner(&p));
  EXPECT_TRUE(ball().isFree());
}

TEST_F(PlayerContactTest, AKeepersSaveIsHisControllersAndCountsWhenItWasAShotAtGoal) {
  Player& keeper = Keeper(home(), {-51, 0, 0});
  keeper.gkc = &keeper.object().AddComponent<GkController>();
  Fly({-40, 0, 0}, {-1, 0, 0}, 10, ShotType::Goal);
  keeper.gkc->StartAction("TakeBall1Left", 0.5f, true, false, {1, 0, 0});
  // Set after the action has started, so that starting it cannot overwrite the value. It lets this
  // contact end with the ball in his hands.
  keeper.gkc->isBallHoldable = true;
  ASSERT_TRUE(keeper.isGkActioning());
  keeper.OnBallCollision();
  EXPECT_TRUE(ball().IsOwner(&keeper));
  EXPECT_TRUE(keeper.isHolding());
  EXPECT_EQ(keeper.stats.saves, 1);
  EXPECT_TRUE(keeper.gkc->isBallTouched);
  // A second contact in the same action just deflects.
  Fly({-45, 0, 0}, {-1, 0, 0}, 20, ShotType::Goal);
  keeper.OnBallCollision();
  EXPECT_EQ(keeper.stats.saves, 1);
  // The touched action no longer catches, so the cap for a shot at goal applies as it does to a
  // body: min(20, 15) = 15.
  EXPECT_NEAR(Speed(), 15, 0.05f);
}

// A push that runs: he turns back onto a near ball when his way swings round, notes a turn that
// fires a moment later, and never has the ball inside his body.
TEST_F(PlayerContactTest, APushedBallIsTurnedEndedOrRenewedByTheWayHeWants) {
  Player& p = Place(home(), {0, 0, 0}, {0, 0, 1});
  GiveBall(p);
  p.motor->sc.SetSpeed(5);
  ball().ResetPosition({0, 0.11f, 0.5f});
  p.bc->StartBallMotion(6, 0, {0, 0.11f, 10});
  ASSERT_TRUE(p.bc->ballMotionActive);
  p.OnBallMotion({0, 0, -1});  // right behind him
  EXPECT_FALSE(p.bc->ballMotionActive) << "he turns back onto the ball";

  ball().ResetPosition({0, 0.11f, 0.5f});
  p.bc->StartBallMotion(6, 0, {0, 0.11f, 10});
  // Measured from his facing along z, this way lies 90 + atan(0.3), about 107 degrees, to the
  // side.
  const Vector3 across = VectorXZ::Normalize({1, 0, -0.3f});  // past his forward turn, short of a turn back
  Vector3 way = p.OnBallMotion(across);
  EXPECT_LT(VectorXZ::Angle(way, across), 1) << "a pending turn follows his way, not the ball";
  // The push stays active whether or not the turn fires, so a later start time is what tells a new
  // push from the old one.
  float started = p.bc->ballMotionStartTime;
  Frames(2);
  p.motor->sc.SetSpeed(5);  // he is still running
  p.OnBallMotion(across);
  EXPECT_TRUE(p.bc->ballMotionActive);
  EXPECT_GT(p.bc->ballMotionStartTime, started) << "the turn push fired";
  EXPECT_LT(VectorXZ::Angle(ball().moveDirectionXZ(), across), 10);

  // The ball starts about 0.11 from his centre, since sqrt(0.05² + 0.1²) = 0.112, and one call
  // must move it out to 0.29 or more.
  ball().ResetPosition({0.05f, 0.11f, 0.1f});
  p.bc->StartBallMotion(5, 0, {10, 0.11f, 0});
  p.OnBallMotion({0, 0, 1});
  EXPECT_GE(p.DistanceToBallXZ(), 0.29f) << "the ball is never inside him";
}

// Holds for both values of the flag and without the ball being given to him, so a caller can
// normalise the result.
TEST_F(PlayerContactTest, ATargetDirectionIsNeverZero) {
  Player& p = Place(home(), {0, 0, 0}, {0, 0, 1});
  for (bool first : {true, false}) {
    Vector3 d = p.GetTargetDirection(first);
    EXPECT_GT(VectorXZ::Magnitude(d), 0.5f) << first;
  }
}

// Pieces of a footballer missing from a damaged template or model: contacts and dribbling go on
// without them.
TEST_F(PlayerContactTest, AFootballerWithoutHisPartsStillMeetsTheBall) {
  Player& p = Spawn(home(), {0, 0, 0});
  p.bc = nullptr;
  p.motor = nullptr;
  p.ai = nullptr;
  p.locomotion = nullptr;
  Fly({0, 0, -2}, {0, 0, 1}, 20, ShotType::Goal);
  p.OnBallCollision();
  p.OnBallControl();
  p.OnBallCollisionDribbling();
  p.OnBallCollisionGK();
  // With no parts to steer by, the wanted way comes back at its full length of 1 instead of
  // collapsing to zero.
  EXPECT_EQ(VectorXZ::Magnitude(p.OnBallMotion({1, 0, 0})), 1);
  EXPECT_GT(VectorXZ::Magnitude(p.GetTargetDirection(true)), 0.5f);
  EXPECT_EQ(p.GetDribblingSpeedRate(90), 0);
  p.OnTakeBall(BallState::Dribbling);
  p.DoUpdate();
  p.DoSkillHit();
  // The calls themselves are the test: reaching this line means that none of them stopped on a
  // null part.
  SUCCEED();
}

}  // namespace
