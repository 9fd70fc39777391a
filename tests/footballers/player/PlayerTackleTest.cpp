#include <gtest/gtest.h>

#include <string>

#include "footballers/CharacterMotor.h"
#include "footballers/player/AIFixture.h"
#include "footballers/player/GkFixture.h"
#include "footballers/player/GkController.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {

// The away side has the ball and the home side, defending the goal at x = -52.5, tackles. The
// footballers get a spine and two feet, so that bodies can meet.
class PlayerTackleTest : public AIFixture {
 protected:
  Player& Body(Team& team, Vector3 at, Vector3 facing = {1, 0, 0}, FieldPos pos = FieldPos::CM) {
    Player& p = Place(team, at, facing, pos);
    auto bone = [&](const char* name, Vector3 local) {
      platform::SceneObject& o = (*engine)->CreateObject(name, &p.transform());
      o.transform().SetLocalPosition(local);
      return &o.transform();
    };
    p.bones.spine = bone("spine", {0, 1, 0});
    p.bones.leftFoot = bone("footPointL", {-0.12f, 0.1f, 0.05f});
    p.bones.rightFoot = bone("footPointR", {0.12f, 0.1f, 0.05f});
    return p;
  }
  // The owner dribbles at `at` facing +z, the ball a metre ahead of him, so that a tackler at
  // his side or back meets his body, not the ball.
  void Dribble(Player& owner) {
    system().ContinueGame();
    GiveBall(owner);
    ball().ResetPosition(owner.position() + Vector3(0, ball().radius, 1));
  }
  bool Fouled() const {
    const GameEvent* e = Game::system->lastEvent.get();
    return e && e->state == GameState::Foul;
  }
  // A fresh start for the next try: no stoppage, no cards, nobody hurt or sent off.
  void Reset(Player& tackler, Player& owner) {
    system().lastEvent = std::make_shared<GameEvent>();
    system().refereeAction = false;
    for (Player* p : {&tackler, &owner}) {
      p->stats.fouls = p->stats.ycards = p->stats.rcards = p->stats.receivedBlows = 0;
      p->suspended = p->injury = false;
    }
  }
};

// How often a body contact before the ball is a foul: never for a standing tackle from the
// front, seldom from behind (more seldom in the tackler's box), mostly for a slide.
TEST_F(PlayerTackleTest, ABodyContactBeforeTheBallIsAFoulByTheKindOfTackleAndWhereItCameFrom) {
  struct Case {
    const char* name;
    bool slide;
    Vector3 owner, tackler;
    int fewest, most;  // fouls among the tries
  } cases[] = {
      {"standing, in front", false, {0, 0, 0}, {0.3f, 0, 0.1f}, 0, 0},
      {"standing, from behind", false, {0, 0, 0}, {0, 0, -0.3f}, 8, 35},
      {"standing, from behind in his own box", false, {-45, 0, 0}, {-45, 0, -0.3f}, 2, 20},
      {"sliding, in front", true, {0, 0, 0}, {0.3f, 0, 0.1f}, 95, 145},
      {"sliding, from behind", true, {0, 0, 0}, {0, 0, -0.3f}, 140, 180},
  };
  constexpr int kTries = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Random::SeedForTests(11);
    Player& owner = Body(away(), c.owner, {0, 0, 1});
    Player& tackler = Body(home(), c.tackler, {0, 0, 1});
    int fouls = 0;
    for (int i = 0; i < kTries; ++i) {
      Reset(tackler, owner);
      owner.SetPosition(c.owner);
      tackler.SetPosition(c.tackler);
      Dribble(owner);
      tackler.StartTackling(c.slide, true);
      tackler.OnCheckFoul();
      EXPECT_TRUE(tackler.isFoulChecked()) << "the bodies met";
      if (Fouled()) ++fouls;
    }
    EXPECT_GE(fouls, c.fewest);
    EXPECT_LE(fouls, c.most);
    owner.object().SetActive(false);
    tackler.object().SetActive(false);
  }
}

// A foul is the tackler's on the owner: he is counted, the stoppage is for the owner's side at the
// owner's spot, and the owner goes down after a slide or stumbles after a tackle. Without fouls a
// slide still makes him stumble, and a tackle that may not be a foul never is one.
TEST_F(PlayerTackleTest, AFoulStopsPlayForTheVictimsSideAndBringsHimDown) {
  struct Case {
    const char* name;
    bool slide, foulActive, foulsOn;
    bool foul, falls, stumbles;
  } cases[] = {
      {"a slide from behind", true, true, true, true, true, false},
      {"a slide with fouls off", true, true, false, false, false, true},
      {"a slide that may not be a foul", true, false, true, false, false, true},
      {"a tackle that may not be a foul", false, false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Random::SeedForTests(3);  // the slide from behind fouls on this draw
    Player& owner = Body(away(), {10, 0, 0}, {0, 0, 1});
    Player& tackler = Body(home(), {10, 0, -0.3f}, {0, 0, 1});
    Reset(tackler, owner);
    system().foulsActive = c.foulsOn;
    Dribble(owner);
    tackler.StartTackling(c.slide, c.foulActive);
    tackler.OnCheckFoul();
    EXPECT_EQ(Fouled(), c.foul);
    EXPECT_EQ(owner.isFalling(), c.falls);
    EXPECT_EQ(owner.isStumbling(), c.stumbles);
    if (c.foul) {
      const GameEvent& e = *system().lastEvent;
      EXPECT_EQ(e.action, GameAction::Freekick);
      EXPECT_EQ(e.useTeam, &away());
      EXPECT_EQ(e.actionPlayer, &tackler);
      EXPECT_EQ(e.otherPlayer, &owner);
      EXPECT_EQ(tackler.stats.fouls, 1);
      EXPECT_EQ(owner.stats.receivedBlows, 1);
      EXPECT_LT(VectorXZ::Distance(e.ballPoint, {10, 0, 0}), 0.01f) << "the free kick is where he was fouled";
    }
    tackler.OnCheckFoul();
    EXPECT_EQ(tackler.stats.fouls, c.foul ? 1 : 0) << "one contact is judged once";
    system().foulsActive = true;
    owner.object().SetActive(false);
    tackler.object().SetActive(false);
  }
}

TEST_F(PlayerTackleTest, AnOwnerStandingOnTheBallForLongOnlyStumbles) {
  Player& owner = Body(away(), {10, 0, 0}, {0, 0, 1});
  Player& tackler = Body(home(), {10, 0, -0.3f}, {0, 0, 1});
  for (int i = 0; i < 20; ++i) {
    Reset(tackler, owner);
    Dribble(owner);
    owner.staticDribblingTime = 4.5f;
    tackler.StartTackling(true, true);
    tackler.OnCheckFoul();
    EXPECT_FALSE(Fouled());
    EXPECT_TRUE(owner.isStumbling());
  }
}

// A standing tackle that reaches the ball next to a slow owner takes it unless the owner keeps it
// by the draw (15 % against a professional side); a slide never takes it: it knocks it on.
TEST_F(PlayerTackleTest, AStandingTackleFromTheFrontWinsTheBallASlideKnocksItOn) {
  platform::Random::SeedForTests(5);
  constexpr int kTries = 60;
  for (bool slide : {false, true}) {
    SCOPED_TRACE(slide ? "slide" : "standing");
    int won = 0;
    for (int i = 0; i < kTries; ++i) {
      Player& owner = Body(away(), {0, 0, 0}, {0, 0, 1});
      Player& tackler = Body(home(), {0, 0, 1.2f}, {0, 0, -1});
      Reset(tackler, owner);
      system().ContinueGame();
      Seconds(0.2f);  // the last try's knock no longer keeps the ball out of control
      GiveBall(owner);
      tackler.StartTackling(slide, true);
      tackler.OnCheckFoul();
      EXPECT_TRUE(tackler.isBallTouched());
      EXPECT_FALSE(Fouled());
      if (ball().IsOwner(&tackler)) {
        ++won;
        EXPECT_TRUE(owner.isStumbling()) << "he lost it to the tackle";
      } else {
        EXPECT_GT(glm::length(ball().bodyVelocity()), 5) << "the ball is knocked on";
      }
      owner.object().SetActive(false);
      tackler.object().SetActive(false);
    }
    if (slide) {
      EXPECT_EQ(won, 0);
    } else {
      EXPECT_GE(won, 42);
      EXPECT_LE(won, 58);
    }
  }
}

TEST_F(PlayerTackleTest, TheSlideRateFallsInTheBoxAndForABookedTackler) {
  struct Case {
    const char* name;
    Vector3 owner, tackler;
    int ycards, rate;
  } cases[] = {
      {"owner in the tackler's box", {-45, 0, 0}, {-45, 0, -1}, 0, 10},
      {"booked tackler", {0, 0, 0}, {0, 0, 1}, 1, 20},
      {"from in front", {0, 0, 0}, {0, 0, 1}, 0, 30},
      {"from behind", {0, 0, 0}, {0, 0, -1}, 0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player& owner = Place(away(), c.owner, {0, 0, 1});
    Player& tackler = Place(home(), c.tackler, {0, 0, 1});
    tackler.stats.ycards = c.ycards;
    GiveBall(owner);
    EXPECT_EQ(tackler.GetSlideRate(), c.rate);
    owner.object().SetActive(false);
    tackler.object().SetActive(false);
  }
}

// A slide at a free ball is never a foul; it is a standing tackle for an amateur computer side,
// at a ball within reach, and when it would run into his own goal's mouth.
TEST_F(PlayerTackleTest, ASlideAtAFreeBallIsAStandingTackleWhereASlideWouldNotDo) {
  struct Case {
    const char* name;
    Difficulty difficulty;
    Vector3 at, ball;
    bool slide;
  } cases[] = {
      {"a ball out of reach", Difficulty::Professional, {0, 0, 0}, {0, 0, 2.5f}, true},
      {"an amateur side", Difficulty::Amateur, {0, 0, 0}, {0, 0, 2.5f}, false},
      {"a ball within reach", Difficulty::Professional, {0, 0, 0}, {0, 0, 1}, false},
      {"toward his own goal's mouth", Difficulty::Professional, {-42, 0, 0}, {-44.5f, 0, 0}, false},
      {"across his own box, away from the mouth", Difficulty::Professional, {-42, 0, 0}, {-42, 0, 2.5f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameSettings::data->difficulty = c.difficulty;
    Player& p = Place(home(), c.at, {0, 0, 1});
    ball().ResetPosition(c.ball + Vector3(0, ball().radius, 0));
    ball().SetState(BallState::Free);
    p.StartSliding();
    EXPECT_EQ(p.isSlide(), c.slide);
    EXPECT_FALSE(p.isFoulActive());
    EXPECT_TRUE(p.isSliding());
    EXPECT_FLOAT_EQ(home().lastSlidingTime, p.slidingTime());
    p.object().SetActive(false);
  }
  GameSettings::data->difficulty = Difficulty::Professional;
}

// A keeper near a slow dribbler in his box steals the ball: it ends in his hands and the former
// owner, close to it, stumbles.
class GkTackleTest : public GkFixture {};

TEST_F(GkTackleTest, AKeeperStealsTheBallOffASlowDribblerAtHisFeet) {
  Player& keeper = Keeper(80, 1);
  Player& owner = Member(away(), Out(1.9f), -own().direction);
  GiveBall(owner);
  keeper.StartGkTackling();
  EXPECT_TRUE(keeper.isGkAction());
  EXPECT_TRUE(keeper.isTackling());
  EXPECT_FALSE(keeper.isFoulActive());
  EXPECT_EQ(KeeperState(keeper), "StealBall");
  keeper.OnCheckFoul();
  EXPECT_FALSE(keeper.isFoulChecked()) << "a keeper's tackle is never judged";
  keeper.OnBallCollision();
  EXPECT_TRUE(ball().IsOwner(&keeper));
  EXPECT_TRUE(ball().isHolding());
  EXPECT_TRUE(owner.isStumbling());
}

}  // namespace
