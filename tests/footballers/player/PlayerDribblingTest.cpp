/*
 * Plays the computer's dribbler, the user's goalkeeper and the user's automatically controlled
 * dribbler through short scenes and checks which way they run, how fast, and when they pass, shoot
 * or let go of the ball. A scene places the players, hands over the ball with GiveBall,
 * PassedToHim or OnTakeBall, and then usually replaces the normal frame with one player's DoUpdate
 * so that nobody else interferes. Frames, Seconds and RunUntil move the clock, and the checks read
 * the player's decision or the ball's movement afterwards. Some choices are drawn at random, so
 * those tests accept a range or repeat the draw. Tables of cases also remove their players from
 * the team lists, because a leftover rival would change the next decision.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "footballers/BallController.h"
#include "footballers/CharacterMotor.h"
#include "footballers/player/AIFixture.h"
#include "footballers/player/KickData.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/MatchHud.h"
#include "match/ball/ShotInfo.h"
#include "platform/Time.h"

using platform::Vector3;

namespace {

// The clock's time as a float, which is why differences between two readings are compared with a
// small tolerance.
float Now() { return static_cast<float>(platform::Time::time()); }

// The computer's dribbler: the home side attacks the goal at x = 52.5 and its area levels are
// slices of 17.5 m counted from its own goal line at x = -52.5.
class PlayerDribblingTest : public AIFixture {
 protected:
  // A free ball arriving at his feet as the last kick of passer, of that kind, to him.
  void PassedToHim(Player& p, Player& passer, PassType type) {
    // No ball is kicked here. The record of the kick is written first and the ball is then set
    // free half a metre in front of him, so that his next touch finds a pass of this kind that has
    // just arrived.
    auto kick = KickData::CreatePassData(&passer, false, type, &p, Vector3(0), 0);
    ball().ResetPosition(p.position() + p.direction() * 0.5f + Vector3(0, 0.11f, 0));
    ball().DefineStartAndKickParams(&passer, ShotState::Pass, Limb::Foot, kick.get());
    ball().SetState(BallState::Free);
  }
  // He alone plays: the frame of play runs his update.
  void Drive(Player& p) {
    // Replaces whatever ran in the frame before, so a later call hands the play over to another
    // player. The lambda keeps a reference, so the player must outlive the frames that follow.
    instead = [&p] { p.DoUpdate(); };
  }
};

// The band follows from x as the whole part of (x + 52.5) / 17.5, plus one. For x = -8 that is
// 44.5 / 17.5 = 2.54, band 3; x = 8 gives 3.46, band 4; x = 25 gives 4.43, band 5.
TEST_F(PlayerDribblingTest, TheDribblingSpeedFollowsHisBandHisRoleAndTheRivals) {
  struct Case {
    const char* name;
    FieldPos pos;
    float x;
    std::optional<Vector3> rival;  // offset from him
    Difficulty difficulty;
    float rate;  // of the top speed: jog 0.45, run 0.75, sprint 1
  } cases[] = {
      {"deep in his own half", FieldPos::CM, -45, {}, Difficulty::Professional, 0.45f},
      {"band 3 with nobody near", FieldPos::CM, -8, {}, Difficulty::Professional, 0.45f},
      {"band 3 with a rival near", FieldPos::CM, -8, Vector3(0, 0, 3), Difficulty::Professional, 0.75f},
      {"a midfielder going forward in band 4", FieldPos::CM, 8, {}, Difficulty::Professional, 1},
      {"a centre-back going forward in band 4", FieldPos::CB, 8, {}, Difficulty::Professional, 0.75f},
      {"a defensive midfielder in band 4", FieldPos::DM, 8, {}, Difficulty::Professional, 0.75f},
      {"band 5, the way open", FieldPos::CB, 25, {}, Difficulty::Professional, 1},
      {"a midfielder in band 4 with a rival ahead", FieldPos::CM, 8, Vector3(5, 0, 0), Difficulty::Professional, 0.75f},
      {"an amateur sprints on at the rival, slower", FieldPos::CM, 8, Vector3(5, 0, 0), Difficulty::Amateur, 0.9f},
  };
  for (const Case& c : cases) {
    GameSettings::data->difficulty = c.difficulty;
    Player& p = Place(home(), {c.x, 0, 20}, {1, 0, 0}, c.pos);
    Player* rival = c.rival ? &Place(away(), p.position() + *c.rival) : nullptr;
    GiveBall(p);
    // The rates in the table are for a man already heading up the pitch, so his heading must lie
    // within the angle that is then passed on. Otherwise a row would be measuring a turn.
    ASSERT_LT(VectorXZ::Angle(p.targetAIdirection(), {1, 0, 0}), p.GetDifValue(70, 90)) << c.name << ": he heads up the pitch";
    EXPECT_NEAR(p.GetDribblingSpeedRate(p.GetDifValue(70, 90)), c.rate, 1e-4f) << c.name;
    // Both are switched off and also erased from their team's list, since a rival left over from
    // one row could press the dribbler of a row that expects nobody near. The rival is null in
    // rows without one.
    for (Player* q : {&p, rival}) {
      if (!q) continue;
      q->object().SetActive(false);
      std::erase(q->team->players, q);
    }
  }
}

TEST_F(PlayerDribblingTest, HisPassingPauseIsShortNearHisOwnGoal) {
  struct Case {
    const char* name;
    FieldPos pos;
    Vector3 at;
    bool rival;
    // Equal bounds stand for a fixed pause; the last row allows a spread from 1.5 to 3.5 seconds.
    float least, most;  // seconds from now
  } cases[] = {
      {"the keeper", FieldPos::GK, {-50, 0, 0}, false, 0.3f, 0.3f},
      {"in his own box", FieldPos::CB, {-45, 0, 0}, false, 0.5f, 0.5f},
      {"pressed in band 2", FieldPos::CB, {-30, 0, 20}, true, 0.5f, 0.5f},
      {"anywhere else", FieldPos::CM, {0, 0, 20}, false, 1.5f, 3.5f},
  };
  for (const Case& c : cases) {
    Player& p = Place(home(), c.at, {1, 0, 0}, c.pos);
    Player* rival = c.rival ? &Place(away(), c.at + Vector3(3, 0, 0)) : nullptr;
    // GetPassingTime gives a moment on the clock, not a length, so the present time is taken off.
    float first = p.GetPassingTime(true) - Now();
    EXPECT_GE(first, c.least - 1e-3f) << c.name;
    EXPECT_LE(first, c.most + 1e-3f) << c.name;
    // Of the four rows only the last has an upper bound above 1, so the one-second pause between
    // later passes is checked there alone.
    if (c.most > 1) EXPECT_NEAR(p.GetPassingTime(false) - Now(), 1, 1e-3f) << c.name << ": later ones";
    for (Player* q : {&p, rival}) {
      if (!q) continue;
      q->object().SetActive(false);
      std::erase(q->team->players, q);
    }
  }
}

TEST_F(PlayerDribblingTest, AThreatInHisOwnBoxIsClearedAndNoneFarFromAnyRival) {
  Player& p = Place(home(), {-45, 0, 0}, {1, 0, 0}, FieldPos::CB);
  EXPECT_EQ(p.GetMenaceId(), 0) << "nobody near";
  // Moving this one rival tests both sides of the limit: from x = -45 he is 4 m away at -41 and 7
  // m away at -38.
  Player& rival = Place(away(), {-41, 0, 0});
  EXPECT_EQ(p.GetMenaceId(), 1) << "a rival within 6 m in his box";
  rival.SetPosition({-38, 0, 0});
  EXPECT_EQ(p.GetMenaceId(), 0) << "7 m away the rival is no threat";
  // High up the pitch a near rival is never a threat to react to.
  p.SetPosition({40, 0, 20});
  rival.SetPosition({42, 0, 20});
  // Asked twenty times, so that an answer that depends on chance would have room to show itself.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(p.GetMenaceId(), 0);
}

// Facing his own goal with a low ball and a rival on him, outside his keeper's box: a clearance
// forward would go the wrong way, so he passes at once instead.
TEST_F(PlayerDribblingTest, FacingHisOwnGoalUnderPressureHePassesInsteadOfClearing) {
  Player& p = Place(home(), {-38, 0, 25}, {-1, 0, 0}, FieldPos::CB);
  Player& mate = Place(home(), {-50, 0, 18}, {1, 0, 0}, FieldPos::CB);
  Place(away(), {-35.5f, 0, 25});
  Place(away(), {-25, 0, 0});
  ASSERT_FALSE(p.InArea(home().goal->penaltyArea)) << "the case needs him outside his box";
  std::shared_ptr<KickData> kick;
  // A try counts only when the ball given to him leaves him with menaceId 1, so the ball is given
  // again up to 40 times until such a threat makes him kick.
  for (int tries = 0; tries < 40 && !kick; ++tries) {
    GiveBall(p);
    if (p.menaceId() != 1) continue;
    Drive(p);
    Frames(1);
    // The kick is copied so that the checks after the loop have a record of their own.
    if (p.isShoting()) kick = std::make_shared<KickData>(*p.shot());
  }
  ASSERT_TRUE(kick) << "no threat made him kick";
  EXPECT_TRUE(kick->isPass()) << "he cleared the ball toward his own goal";
  EXPECT_EQ(kick->passPlayer, &mate);
}

TEST_F(PlayerDribblingTest, AGoalPassReceivedIsShotFirstTime) {
  Player& passer = Place(home(), {30, 0, 10}, {1, 0, 0}, FieldPos::CM);
  Player& p = Place(home(), {40, 0, 2}, {1, 0, 0}, FieldPos::CF);
  PassedToHim(p, passer, PassType::Goal);
  Drive(p);
  p.OnBallControl();
  // No frame has run since OnBallControl, so being in a shot already means that the first touch
  // itself started it. The ball leaves only later, when the wind-up ends.
  ASSERT_TRUE(p.isShoting()) << "he took a touch first";
  ASSERT_TRUE(p.shot() && p.shot()->isGoalShot());
  ASSERT_TRUE(RunUntil([&] { return ball().isFree(); }, 0.5f));
  EXPECT_GT(ball().moveDirectionXZ().x, 0.8f);
  EXPECT_GT(ball().moveSpeed(), 10);
  EXPECT_TRUE(p.tracer.isActive && p.tracer.isGoalShot());
}

TEST_F(PlayerDribblingTest, AfterAKickOffPassHeDribblesBackAndHoldsHisPassForASecond) {
  Player& passer = Place(home(), {0, 0, 1}, {1, 0, 0}, FieldPos::CF);
  Player& p = Place(home(), {-2, 0, -3}, {1, 0, 0}, FieldPos::CM);
  Place(home(), {-12, 0, -6}, {1, 0, 0}, FieldPos::CM);
  PassedToHim(p, passer, PassType::Kickoff);
  p.OnTakeBall(BallState::Dribbling);
  EXPECT_EQ(p.menaceId(), 0);
  EXPECT_FALSE(p.isAttackPass());
  Drive(p);
  float start = Now();
  Seconds(0.3f);
  EXPECT_LT(p.targetAIdirection().x, -0.5f) << "he goes back toward his own goal";
  // The wait ends at a kick or when the second is over, so it succeeds either way. The next line
  // tells the two apart by the time, and the limit of 1.1 leaves room for the full second to pass.
  EXPECT_TRUE(RunUntil([&] { return p.isShoting() || Now() > start + 1; }, 1.1f));
  EXPECT_FALSE(p.isShoting() && Now() < start + 1) << "he passed within the first second";
}

// His clips carry him in the game; here the speed controller shows where and how fast he goes.
TEST_F(PlayerDribblingTest, AComputerDribblerRunsUpThePitchWithTheBall) {
  Player& p = Place(home(), {-20, 0, 10}, {1, 0, 0}, FieldPos::CB);
  // Keeps him from kicking the ball away, so three seconds of plain dribbling can be watched.
  home().shotingActive = false;
  GiveBall(p);
  Drive(p);
  Seconds(3);
  EXPECT_TRUE(ball().IsOwner(&p)) << "he lost the ball on an empty pitch";
  EXPECT_TRUE(p.isDribbling());
  EXPECT_GT(p.motor->sc.speed(), 2) << "he stood on the ball";
  EXPECT_GT(p.motor->sc.direction.x, 0.7f);
  EXPECT_LT(p.DistanceToBallXZ(), 2.5f);
}

TEST_F(PlayerDribblingTest, WithDribblingSwitchedOffHeOnlyStands) {
  Player& p = Place(home(), {-20, 0, 10}, {1, 0, 0}, FieldPos::CB);
  home().dribblingActive = false;
  GiveBall(p);
  Drive(p);
  Seconds(1);
  EXPECT_LT(VectorXZ::Distance(p.position(), {-20, 0, 10}), 0.5f);
  EXPECT_FALSE(p.isShoting());
}

TEST_F(PlayerDribblingTest, InFrontOfAnOpenGoalHeShoots) {
  Player& p = Place(home(), {42, 0, 3}, {1, 0, 0}, FieldPos::CF);
  GiveBall(p);
  Drive(p);
  ASSERT_TRUE(RunUntil([&] { return p.isShoting(); }, 2)) << "he never shot";
  EXPECT_TRUE(p.shot()->isGoalShot());
  ASSERT_TRUE(RunUntil([&] { return ball().isFree(); }, 0.5f));
  EXPECT_GT(ball().moveDirectionXZ().x, 0.8f);
}

// The rival takes the ball between the start of the shot and the moment it would be struck. Had
// the kick gone through, the ball would be flying free instead of being dribbled by its new owner.
TEST_F(PlayerDribblingTest, AKickIsDroppedWhenTheBallWasTakenDuringTheWindUp) {
  Player& p = Place(home(), {42, 0, 3}, {1, 0, 0}, FieldPos::CF);
  Player& rival = Place(away(), {44, 0, 3}, {-1, 0, 0}, FieldPos::CB);
  GiveBall(p);
  p.ShotByAI(KickData::CreateShotData(&p, false, ShotType::Goal, {52.5f, 0, 0}));
  ASSERT_TRUE(p.isShoting());
  rival.OnTakeBall(BallState::Dribbling);
  // Long enough for the moment of the kick to pass, so a shot that was not dropped would show.
  Seconds(0.3f);
  EXPECT_TRUE(ball().IsOwner(&rival));
  EXPECT_TRUE(ball().isDribbling());
}

TEST_F(PlayerDribblingTest, ASkillFlicksTheBallAheadUnlessTheBallIsOutOfReach) {
  Player& p = Place(home(), {0, 0, 10}, {1, 0, 0}, FieldPos::CM);
  GiveBall(p);
  Frames(1);
  p.StartSkill(2);
  EXPECT_TRUE(p.isSkill());
  EXPECT_EQ(ball().shot->lastTouched, &p);
  // The flick comes some time after StartSkill, so it is waited for; until then the skill has
  // started but the ball has not been hit.
  ASSERT_TRUE(RunUntil([&] { return ball().shot->isSkillHit; }, 0.8f)) << "no flick";
  EXPECT_TRUE(ball().isFree());
  EXPECT_GT(ball().moveDirectionXZ().x, 0.9f);
  EXPECT_NEAR(ball().shot->shotAngle, 30, 1e-3f);
  // A ball he cannot reach: no skill at all.
  Player& q = Place(home(), {0, 0, -10}, {1, 0, 0}, FieldPos::CM);
  GiveBall(q);
  // GiveBall leaves the ball with him, and moving it 3 m off makes him its owner without having it
  // in reach.
  ball().ResetPosition(q.position() + Vector3(3, 0.11f, 0));
  q.StartSkill(1);
  EXPECT_FALSE(q.isSkill());
}

TEST_F(PlayerDribblingTest, TheComputersKeeperHoldsTheBallSixSecondsAtMostThenKicksLong) {
  Player& keeper = Keeper(home(), {-50, 0, 0});
  Place(away(), {-46, 0, 3});  // a rival near him keeps him from playing it short
  ball().ResetPosition(keeper.position() + Vector3(0.3f, 1, 0));
  keeper.OnTakeBall(BallState::Holding);
  ASSERT_TRUE(keeper.isHolding());
  Drive(keeper);
  // The wait stops in the frame his kick begins, and a limit of 7 makes the test fail if he holds
  // on much longer than six seconds.
  ASSERT_TRUE(RunUntil([&] { return keeper.isShoting(); }, 7));
  EXPECT_GT(Now(), 6);
  EXPECT_TRUE(keeper.InArea(home().goal->penaltyArea)) << "he walked out with the ball in his hands";
  ASSERT_TRUE(RunUntil([&] { return ball().isFree(); }, 1));
  EXPECT_GT(ball().moveDirectionXZ().x, 0.5f);
}

TEST_F(PlayerDribblingTest, TakingATeamMatesPassMakesThePasserTheAssistCandidate) {
  struct Case {
    const char* name;
    bool mate;
    ShotType type;
    bool assist;
  } cases[] = {
      {"a team-mate's pass", true, ShotType::None, true},
      {"a team-mate's shot kept out", true, ShotType::Goal, false},
      {"a rival's pass", false, ShotType::None, false},
  };
  for (const Case& c : cases) {
    Player& p = Place(home(), {30, 0, 0}, {1, 0, 0}, FieldPos::CF);
    Player& kicker = Place(c.mate ? home() : away(), {20, 0, 5}, {1, 0, 0});
    PassedToHim(p, kicker, PassType::Normal);
    ball().shot->shotType = c.type;
    // PassedToHim leaves the ball free, so the kicker is entered as owner again before the ball is
    // taken.
    ball().SetOwner(&kicker);
    // Filled with a player who is the right answer in none of the rows, so that a null result
    // proves the old candidate was cleared and not merely never set.
    home().assistPlayer = &p;
    p.OnTakeBall(BallState::Dribbling);
    EXPECT_EQ(home().assistPlayer, c.assist ? &kicker : nullptr) << c.name;
    for (Player* q : {&p, &kicker}) {
      q->object().SetActive(false);
      std::erase(q->team->players, q);
    }
  }
}

TEST_F(PlayerDribblingTest, ADribblingTargetLiesInFrontOfHisOwnGoal) {
  Player& p = Place(home(), {-20, 0, 10}, {1, 0, 0}, FieldPos::CM);
  // The target is drawn anew on each call. A point straight out from the goal at x = -52.5 would
  // lie between x = -22.5 and -17.5, and the direction may swing up to 30 degrees to either side.
  for (int i = 0; i < 20; ++i) {
    p.SelectDribblingTarget();
    Vector3 t = p.dribblingTarget();
    float d = VectorXZ::Distance(t, home().goal->position);
    EXPECT_GE(d, 30 - 1e-3f);
    EXPECT_LE(d, 35 + 1e-3f);
    EXPECT_LE(Geom::VectorAngle(t - home().goal->position, home().goal->direction), 30 + 1e-2f);
  }
}

}  // namespace

namespace {

// Counts the countdown the match shows while the user's keeper has the ball in his hands.
class CountdownHud : public MatchHud {
 public:
  // Stays at -1 until the countdown is first shown, a value that no elapsed time can have.
  float lastElapsed = -1;
  int shows = 0, closes = 0;
  void ShowCountdown(float elapsed, float) override {
    lastElapsed = elapsed;
    ++shows;
  }
  void CloseCountdown() override { ++closes; }
};

// The home side is the user's; its keeper stands at his goal at x = -52.5.
class UserKeeperTest : public UserPlayerFixture {
 protected:
  void SetUp() override {
    // The base goes first because it sets up the teams and the system used below.
    UserPlayerFixture::SetUp();
    if (SideManager* sides = SideManager::current) {
      sides->DefineSide(home(), 1);
      sides->DefineSide(away(), 2);
    }
    system().AddHud(hud);
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the HUD is a member of this fixture and has to leave
    // the system's list while the system is still there.
    system().RemoveHud(hud);
    UserPlayerFixture::TearDown();
  }
  // Spawns him and then adds by hand what makes him a keeper: an AI component, both position
  // fields, a place in the team's list and the team's goalkeeper pointer.
  Player& Keeper(Vector3 at) {
    Player& k = Spawn(home(), at, PlayerAction::GoalKeeping, {1, 0, 0});
    k.ai = &k.object().AddComponent<PlayerAI>();
    k.tactics.fieldPos = FieldPos::GK;
    k.tactics.mainPos = MainPos::GK;
    home().players.push_back(&k);
    home().goalkeeper = &k;
    return k;
  }
  void InHisHands(Player& k) {
    // The ball is lifted to a height of 1 in front of him before he takes it as held.
    ball().ResetPosition(k.position() + Vector3(0.3f, 1, 0));
    k.OnTakeBall(BallState::Holding);
  }
  CountdownHud hud;
};

TEST_F(UserKeeperTest, OutsideHisBoxHeDropsTheBallToHisFeet) {
  Player& k = Keeper({-46, 0, 0});
  InHisHands(k);
  ASSERT_TRUE(k.isHolding());
  Seconds(0.5f);
  EXPECT_TRUE(k.isHolding()) << "inside his box he keeps it in his hands";
  EXPECT_GT(hud.lastElapsed, 0.3f);
  // The countdown may have been closed before, so only a rise above this count shows that dropping
  // the ball closed it.
  int closes = hud.closes;
  // He is moved straight to a point 22.5 m from his goal line, and one frame is enough for his
  // hold to end. The ball then leaves the way he faces at a speed of about 4.
  k.SetPosition({-30, 0, 0});
  Frames(1);
  EXPECT_TRUE(ball().isFree()) << "he walked out of his box with the ball in his hands";
  EXPECT_NEAR(ball().moveSpeed(), 4, 0.3f);
  EXPECT_GT(ball().moveDirectionXZ().x, 0.9f);
  EXPECT_GT(hud.closes, closes);
}

TEST_F(UserKeeperTest, AfterEightSecondsInHisHandsTheBallIsKickedLong) {
  Player& k = Keeper({-50, 0, 0});
  InHisHands(k);
  // Read after the catch, so the eight seconds are counted from the moment he has the ball in his
  // hands.
  float start = Now();
  ASSERT_TRUE(RunUntil([&] { return k.isShoting(); }, 9)) << "he kept the ball for ever";
  EXPECT_NEAR(Now() - start, 8, 0.1f);
  EXPECT_TRUE(k.shot()->isShot());
  EXPECT_GT(k.shot()->shotDistance(), 30);
  // The HUD must have been told the same time that the test measured, up to the frame of the kick.
  EXPECT_NEAR(hud.lastElapsed, 8, 0.1f);
}

}  // namespace

namespace {

// The home side is the user's in automatic touch control: the computer dribbles for him.
class AutoTouchDribblingTest : public UserPlayerFixture {
 protected:
  void SetUp() override {
    UserPlayerFixture::SetUp();
    // Changed after the base has set up, so that the base cannot put another control mode in its
    // place.
    GameSettings::data->controlMode = ControlMode::AutomaticTouch;
    if (SideManager* sides = SideManager::current) {
      sides->DefineSide(home(), 1);
      sides->DefineSide(away(), 2);
    }
    // An empty frame keeps everybody still until a test puts a player's update there.
    instead = [] {};
  }
  Player& Place(Team& team, Vector3 at, Vector3 facing) {
    Player& p = Spawn(team, at, PlayerAction::Positioning, facing);
    // He belongs to the user's side, yet in this mode he decides like a computer player, so he is
    // given the AI component as well.
    p.ai = &p.object().AddComponent<PlayerAI>();
    p.tactics.fieldPos = FieldPos::CM;
    p.tactics.mainPos = MainPos::MF;
    team.players.push_back(&p);
    return p;
  }
};

// Facing his own goal with a rival behind him and room in front, he keeps going the way he
// faces for a moment instead of turning into the rival.
TEST_F(AutoTouchDribblingTest, FacingBackWithARivalBehindHeKeepsHisWay) {
  Player& p = Place(home(), {0, 0, 10}, {-1, 0, 0});
  Place(away(), {3, 0, 10}, {-1, 0, 0});
  ASSERT_TRUE(p.isAutoControl());
  ball().ResetPosition(p.position() + p.direction() * 0.5f + Vector3(0, 0.11f, 0));
  ball().SetState(BallState::Free);
  p.OnTakeBall(BallState::Dribbling);
  instead = [&p] { p.DoUpdate(); };
  // Read after a short moment, because the checked rule holds only for a while. The rival is 3 m
  // behind him on the side he would turn to if he headed for the far goal at once.
  Seconds(0.2f);
  EXPECT_LT(p.targetAIdirection().x, -0.5f) << "he turned into the rival behind him";
}

TEST_F(AutoTouchDribblingTest, TheUsersAutomaticDribblerWaitsASecondBeforeHeKicks) {
  Player& p = Place(home(), {30, 0, 10}, {1, 0, 0});
  Place(home(), {42, 0, 0}, {1, 0, 0});
  ball().ResetPosition(p.position() + p.direction() * 0.5f + Vector3(0, 0.11f, 0));
  p.OnTakeBall(BallState::Dribbling);
  instead = [&p] { p.DoUpdate(); };
  // Taken right after he gets the ball, so the measured wait is his own. The kick must come
  // between 1 and 5 seconds later, with a team-mate ahead to play to.
  float start = Now();
  ASSERT_TRUE(RunUntil([&] { return p.isShoting(); }, 5)) << "he never played the ball";
  EXPECT_GE(Now() - start, 1 - 1e-3f);
}

}  // namespace
