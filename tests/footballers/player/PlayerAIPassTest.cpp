/*
 * Places footballers on the pitch, puts the ball at one of them and checks which kick his AI
 * answers with. The home side attacks towards +x, against the away keeper at x = 51.5. An answer
 * can be null for no kick, a kick with a receiver, or a kick into space without one. The AI reads
 * the sides' player lists, so tests that loop over whole scenes empty those lists and place the
 * keeper again for each case. The ball is placed before shotPoint() is read, because the lanes are
 * laid out from there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "footballers/player/AIFixture.h"
#include "footballers/player/PassData.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/field/Goal.h"

using platform::Vector3;

namespace {

// The point at share t of the way from a to b, used to stand a footballer in a passing lane.
// Halfway from (25.5, 0, 0) to (44, 0, 5), for example, is (34.75, 0, 2.5).
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

class PlayerAIPassTest : public AIFixture {
 protected:
  void SetUp() override {
    AIFixture::SetUp();
    Keeper(away(), {51.5f, 0, 0});
  }
  // Who receives the answer: the receiver, or null for no kick or a kick into space.
  static Player* Receiver(const PlayerAI::Kick& k) { return k ? k->passPlayer : nullptr; }
};

// A passer in his own half with two team-mates 19 m ahead, one each side; the rivals of each
// case mark one of them or stand in the lanes. The choice must be the same every time.
TEST_F(PlayerAIPassTest, ThePassGoesToTheFreeReceiverAndNowhereWhenEveryLaneIsBlocked) {
  // The receivers mirror each other across the x axis, both sqrt(17² + 8²) = 18.8 m away, so only
  // the footballers added by a case can decide between them.
  Player& passer = Place(home(), {-25, 0, 0});
  BallAt(passer);
  Player& left = Place(home(), {-8, 0, 8});
  Player& right = Place(home(), {-8, 0, -8});
  Vector3 kick = passer.shotPoint();
  struct Case {
    const char* name;
    std::vector<Vector3> rivals, mates;
    Player* receiver;
  } cases[] = {
      {"the right one is marked", {{-6, 0, -9}}, {}, &left},
      {"the left one is marked", {{-6, 0, 9}}, {}, &right},
      {"a team-mate stands where the kick to the left starts", {}, {Lerp(kick, left.position(), 0.15f)}, &right},
      {"a rival stands in each lane",
       {Lerp(kick, left.position(), 0.65f), Lerp(kick, right.position(), 0.65f)}, {}, nullptr},
  };
  for (const Case& c : cases) {
    std::vector<Player*> extra;
    for (Vector3 r : c.rivals) extra.push_back(&Place(away(), r, {-1, 0, 0}));
    for (Vector3 m : c.mates) extra.push_back(&Place(home(), m));
    // Asking twenty times in an unchanged scene catches a choice that depends on a random draw.
    for (int i = 0; i < 20; ++i) {
      PlayerAI::Kick k = passer.ai->GetPassData({1, 0, 0}, 75, 5, 40, false);
      ASSERT_EQ(Receiver(k), c.receiver) << c.name;
      if (k) {
        EXPECT_EQ(k->passType, PassType::Normal) << c.name;
      }
    }
    // Only the extras leave. The lists cannot be cleared here, because the table points at left
    // and right, which must stay for the next case.
    for (Player* p : extra) {
      std::erase(p->team->players, p);
      p->object().SetActive(false);
    }
  }
}

TEST_F(PlayerAIPassTest, AReceiverNeedsMoreRoomTheDeeperHeStands) {
  // Free radius 8 m at the passer's own end, 4 m in the middle, none beyond but the scan's margin.
  struct Case {
    const char* name;
    // The rivals' places bracket the margin. One 8.4 m away still blocks the 8 m radius and one
    // 4.4 m away the 4 m radius, while 9 m and 5 m are enough, so the margin lies between 0.4 and
    // 1 m.
    Vector3 receiver, rival;
    bool passed;
  } cases[] = {
      {"deep, a rival 8 m away", {-40, 0, 10}, {-40, 0, 18.4f}, false},
      {"deep, a rival 9 m away", {-40, 0, 10}, {-40, 0, 19}, true},
      {"in the middle, a rival 4 m away", {-10, 0, 8}, {-10, 0, 12.4f}, false},
      {"in the middle, a rival 5 m away", {-10, 0, 8}, {-10, 0, 13}, true},
      {"high up, a rival 1.5 m away", {20, 0, 8}, {20, 0, 9.5f}, true},
      {"high up, a rival 0.4 m away", {20, 0, 8}, {20, 0, 8.4f}, false},
  };
  for (const Case& c : cases) {
    // This drops the pointers of the last case and also the keeper from SetUp, who is therefore
    // placed again below.
    for (Team* t : Team::teams) t->players.clear();
    Keeper(away(), {51.5f, 0, 0});
    Place(away(), {48, 0, -20});  // holds the offside line deep
    // The passer is sqrt(8² + 15²) = 17 m from the receiver in each case, and the rival stands on
    // the receiver's far side, out of the lane. What varies is the receiver's depth and the room
    // around him.
    Player& passer = Place(home(), c.receiver - Vector3(8, 0, 15));
    BallAt(passer);
    Player& receiver = Place(home(), c.receiver);
    Place(away(), c.rival, {-1, 0, 0});
    PlayerAI::Kick k = passer.ai->GetPassData({1, 0, 0}, 75, 5, 40, false);
    EXPECT_EQ(Receiver(k), c.passed ? &receiver : nullptr) << c.name;
  }
}

// Runners in the through-pass zone with the defence deep: the ball goes ahead of them along the
// attacking direction, as far as the rule for their place says, unless a rival stands in the run.
TEST_F(PlayerAIPassTest, AThroughBallLeadsTheRunnerIntoSpace) {
  struct Case {
    const char* name;
    Vector3 runner;
    std::vector<Vector3> rivals;
    bool through;
    // The lead is the distance to the runner times 8 / 25, at most 8 m. At 20 m it is 6.4 m; the
    // runner at (11, 2) is 11.18 m away and gets 3.58 m; at 36 m the product is 11.52 and the cap
    // gives 8. The winger is 26.9 m away but has a fixed 5 m.
    float lead;
  } cases[] = {
      {"a central runner 20 m away", {20, 0, 0}, {}, true, 20 * 8.0f / 25},
      {"a runner close by", {11, 0, 2}, {}, true, 3.58f},
      {"a runner far off", {36, 0, 0}, {}, true, 8},
      {"a winger high up", {20, 0, 18}, {}, true, 5},
      {"a rival in his run", {20, 0, 0}, {{24, 0, 0}}, false, 0},
      {"outside the through-pass zone", {8, 0, 0}, {}, false, 0},
  };
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    Keeper(away(), {51.5f, 0, 0});
    // These two keep the offside line at x = 46, beyond the furthest runner at 36, and stand wide
    // enough to leave the middle open.
    Place(away(), {46, 0, 20}, {-1, 0, 0});
    Place(away(), {46, 0, -20}, {-1, 0, 0});
    // The rival at x = 24 is 4 m ahead of the runner, inside the 6.4 m he would otherwise be led.
    for (Vector3 r : c.rivals) Place(away(), r, {-1, 0, 0});
    Player& passer = Place(home(), {0, 0, 0});
    BallAt(passer);
    Player& runner = Place(home(), c.runner);
    PlayerAI::Kick k = passer.ai->GetPlayerPassData(&runner, PassType::Normal, 0);
    ASSERT_TRUE(k) << c.name;
    EXPECT_EQ(k->passPlayer, &runner) << c.name;
    EXPECT_EQ(k->isThroughPass(), c.through) << c.name;
    EXPECT_FALSE(k->isLob) << c.name;
    // Losing the through ball does not lose the pass: it goes to the runner's feet, and the lead
    // and the three areas no longer apply.
    if (!c.through) {
      EXPECT_LT(VectorXZ::Distance(k->shotTarget(), c.runner), 1e-4f) << c.name << ": to his feet";
      continue;
    }
    EXPECT_NEAR(k->passFwdDistance, c.lead, 0.01f) << c.name;
    EXPECT_LT(glm::length(k->shotTarget() - (c.runner + Vector3(c.lead, 0, 0))), 0.01f) << c.name;
    EXPECT_EQ(k->pass.areas.size(), 3u) << c.name << ": start, flight and run";
  }
}

// The rival at x = 40 is the last before the keeper, so he sets the offside line: 44 is beyond it
// and 30 is not. The near man is onside but only sqrt(3² + 1²) = 3.2 m away, so distance alone
// rules him out.
TEST_F(PlayerAIPassTest, NoPassGoesToAReceiverOffsideOrTooClose) {
  Place(away(), {40, 0, 10}, {-1, 0, 0});
  Player& passer = Place(home(), {10, 0, 0});
  BallAt(passer);
  Player& beyond = Place(home(), {44, 0, -5});
  Player& near = Place(home(), {13, 0, 1});
  Player& level = Place(home(), {30, 0, 5});
  EXPECT_FALSE(passer.ai->IsOffside(level));
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(passer.ai->IsOffside(beyond));
    EXPECT_EQ(passer.ai->GetPlayerPassData(&beyond, PassType::Normal, 0), nullptr);
    EXPECT_EQ(passer.ai->GetPlayerPassData(&near, PassType::Normal, 0), nullptr);
  }
}

TEST_F(PlayerAIPassTest, ABlockedPassIsLoftedOnlyBeyondFifteenMetres) {
  // The limit is on the distance between the two men and not on the length of the kick. In the
  // first case the ball lies 0.9 m behind the passer, which makes the kick about 15.9 m long, and
  // it is still not lofted. Exactly 15 m counts as too short.
  struct Case {
    float distance;
    bool lob;
  } cases[] = {{15, false}, {15.1f, true}, {25, true}};
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    Keeper(away(), {51.5f, 0, 0});
    Player& passer = Place(home(), {-40, 0, 0});
    // The ball just behind him, so the kick is a little longer than the 15 m between them.
    ball().ResetPosition({-40.9f, ball().radius, 0});
    Player& receiver = Place(home(), {-40 + c.distance, 0, 0});
    // In the ground lane, past the start of the kick and short of where a lob comes down.
    Place(away(), passer.shotPoint() + Vector3(6.75f, 0, 0), {-1, 0, 0});
    PlayerAI::Kick k = passer.ai->GetPlayerPassData(&receiver, PassType::Normal, 0);
    EXPECT_EQ(Receiver(k), c.lob ? &receiver : nullptr) << c.distance;
    if (k) {
      EXPECT_TRUE(k->isLob) << c.distance;
    }
  }
}

// Attackers running into the gaps behind a deep defence, the passer in the rival half.
TEST_F(PlayerAIPassTest, AnEscapePassGoesIntoTheGap) {
  const Vector3 gap{44, 0, 5};
  struct Case {
    const char* name;
    Vector3 passer, runner;
    // How far from the gap the runner may be. From (37, 8) to (44, 5) is 7.6 m, so 12 lets him
    // receive and 5 does not.
    float activeDistance;
    bool escaping;
    std::vector<Vector3> rivals;
    bool passed;
    Vector3 target;
  } cases[] = {
      {"a runner on his way to the gap", {25, 0, 0}, {37, 0, 8}, 12, true, {}, true, gap},
      {"a runner already there has it played on", {25, 0, 0}, {43.6f, 0, 5.4f}, 12, true, {}, true, {45.5f, 0, 5}},
      {"a rival in the lane", {25, 0, 0}, {37, 0, 8}, 12, true, {Lerp({25.5f, 0, 0}, gap, 0.5f)}, false, {}},
      {"a runner too far from the gap", {25, 0, 0}, {37, 0, 8}, 5, true, {}, false, {}},
      {"a team-mate who is not running", {25, 0, 0}, {37, 0, 8}, 12, false, {}, false, {}},
      {"the passer too near the goal", {36, 0, 0}, {39, 0, 8}, 12, true, {}, false, {}},
      {"inside 25 m with no rival ahead", {30, 0, 0}, {37, 0, 8}, 12, true, {}, false, {}},
      {"inside 25 m with a rival ahead", {30, 0, 0}, {37, 0, 8}, 12, true, {{34, 0, -1.5f}}, true, gap},
  };
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    // The escaping runners have a list of their own, which clearing the players does not touch.
    // The runner of the last case would otherwise still be on it.
    home().escapePlayers.clear();
    Keeper(away(), {51.5f, 0, 0});
    Place(away(), {46, 0, 15}, {-1, 0, 0});
    Place(away(), {46, 0, -15}, {-1, 0, 0});
    for (Vector3 r : c.rivals) Place(away(), r, {-1, 0, 0});
    Player& passer = Place(home(), c.passer);
    BallAt(passer);
    Player& runner = Place(home(), c.runner);
    runner.action.action = c.escaping ? PlayerAction::Escape : PlayerAction::Positioning;
    runner.action.escape.passPoint = gap;
    runner.action.escape.activeDistance = c.activeDistance;
    // He is listed even in the case where he is not escaping, so there his action alone must rule
    // him out.
    home().escapePlayers.push_back(&runner);
    PlayerAI::Kick k = passer.ai->GetEscapePassData();
    ASSERT_EQ(Receiver(k), c.passed ? &runner : nullptr) << c.name;
    if (!k) continue;
    EXPECT_EQ(k->passType, PassType::Escape) << c.name;
    EXPECT_FALSE(k->isLob) << c.name;
    EXPECT_LT(glm::length(k->shotTarget() - c.target), 1e-3f) << c.name;
  }
}

// The user's cross from the right wing: the ball goes to the goal's axis, as deep as he stands
// from the goal line, scattered when deep, never shorter than 18 m, to whoever is nearest.
TEST_F(PlayerAIPassTest, TheUsersCrossGoesAcrossTheFaceOfGoal) {
  struct Case {
    const char* name;
    Vector3 crosser;
    // Where the ball should land. A zero vector marks the case that is pushed out, which is
    // checked by length and direction instead. The crosser at (48, -15) is only 15.1 m from the
    // axis point (46.5, 0), under the 18 m minimum.
    Vector3 target;
    float scatter;  // how far the ball may land from the target
  } cases[] = {
      {"from near the goal line", {45, 0, -30}, {46.5f, 0, 0}, 0},
      {"from deep", {30, 0, -30}, {37.5f, 0, 0}, 2},
      {"from inside the penalty area", {48, 0, -15}, {0, 0, 0}, 0},  // pushed out to 18 m
  };
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    Keeper(away(), {51.5f, 0, 0});
    Player& crosser = Place(home(), c.crosser, {0, 0, 1});
    BallAt(crosser);
    Player& nearPost = Place(home(), {44, 0, -3});
    Player& farPost = Place(home(), {44, 0, 4});
    // The deep cross is scattered, so several are taken and each must land within its 2 m.
    for (int i = 0; i < 10; ++i) {
      PlayerAI::Kick k = crosser.ai->GetUserCrossPassData(true);
      ASSERT_TRUE(k && k->isPass()) << c.name;
      EXPECT_EQ(k->passType, PassType::Cross) << c.name;
      EXPECT_TRUE(k->isLob) << c.name;
      Vector3 T = k->shotTarget();
      // Worked out from the actual landing point, since the scatter can change which of the two is
      // nearer.
      Player* nearest = VectorXZ::Distance(T, nearPost.position()) <= VectorXZ::Distance(T, farPost.position())
                            ? &nearPost
                            : &farPost;
      EXPECT_EQ(k->passPlayer, nearest) << c.name;
      if (c.target == Vector3(0)) {
        Vector3 kick = crosser.shotPoint();
        EXPECT_NEAR(glm::length(T - kick), 18, 1e-3f) << c.name;
        Vector3 axis{46.5f, 0, 0};
        EXPECT_NEAR(VectorXZ::Angle(T - kick, axis - kick), 0, 0.01f) << c.name << ": on the line to the axis";
        // The kick starts on the negative side of z, so stretching it to 18 m along the same line
        // carries it over the axis.
        EXPECT_GT(T.z, 0) << c.name << ": beyond it";
      } else {
        EXPECT_LE(glm::length(T - c.target), c.scatter + 1e-3f) << c.name;
      }
    }
  }
}

TEST_F(PlayerAIPassTest, ACrossWithNobodyToReceiveItStillGoesAcross) {
  Player& crosser = Place(home(), {45, 0, -30}, {0, 0, 1});
  BallAt(crosser);
  // Without a team-mate the answer is a shot and not a pass, aimed at the same point as the cross
  // from this spot in the test above.
  PlayerAI::Kick k = crosser.ai->GetUserCrossPassData(false);
  ASSERT_TRUE(k);
  EXPECT_TRUE(k->isShot());
  EXPECT_LT(glm::length(k->shotTarget() - Vector3(46.5f, 0, 0)), 1e-3f) << "not to the centre spot";
}

TEST_F(PlayerAIPassTest, TheUsersPassFindsTheTeamMateNearTheAimOrGoesIntoSpace) {
  Player& passer = Place(home(), {0, 0, 0});
  BallAt(passer);
  Player& ahead = Place(home(), {18, 0, 3});
  Player& wide = Place(home(), {5, 0, 20});
  struct Case {
    const char* name;
    Vector3 aim;
    // The angle counts to each side of the aim. An aim along (1, 0, 1) points at 45 degrees; the
    // man ahead lies at 9.5 and the wide man at 76, so they are 35.5 and 31 degrees off. A scan of
    // 30 misses both, while 60 finds the man ahead, which it could not if it were the full width.
    float strength, scanAngle;
    Player* receiver;
  } cases[] = {
      {"aimed at him", {1, 0, 0}, 0.5f, 30, &ahead},
      {"aimed beyond him", {1, 0, 0.12f}, 0.7f, 30, &ahead},
      {"aimed between the two", {1, 0, 1}, 0.4f, 30, nullptr},
      {"aimed between the two, a wider scan", {1, 0, 1}, 0.4f, 60, &ahead},
      {"aimed at the wide man", {5, 0, 20}, 0.6f, 30, &wide},
      {"aimed at nobody", {-1, 0, 0}, 0.5f, 30, nullptr},
  };
  for (const Case& c : cases) {
    Vector3 aim = VectorXZ::Normalize(c.aim);
    PlayerAI::Kick k = passer.ai->GetUserPassData(false, c.strength, aim, c.scanAngle, 16, 7, 35);
    ASSERT_TRUE(k) << c.name << ": the user always kicks";
    EXPECT_EQ(k->passPlayer, c.receiver) << c.name;
    if (!c.receiver) {
      EXPECT_EQ(k->shotType, ShotType::Normal) << c.name;
      // The expected point comes from the AI's own GetShotPoint with the same limits of 7 and 35,
      // so this checks that the two agree and not the formula itself.
      EXPECT_LT(glm::length(k->shotTarget() - passer.ai->GetShotPoint(aim, c.strength, 7, 35)), 1e-4f) << c.name;
    }
  }
}

TEST_F(PlayerAIPassTest, TheCutBackGoesToTheNearestTeamMateWithAClearLane) {
  Player& crosser = Place(home(), {30, 0, -28}, {0.3f, 0, 1});
  BallAt(crosser);
  Player& first = Place(home(), {40, 0, -5});
  Player& second = Place(home(), {32, 0, 5});
  EXPECT_EQ(Receiver(crosser.ai->GetCrossBPassData()), &first);
  // The first man is 25 m from the crosser and the second 33 m, so the first is preferred until
  // this rival stands halfway along his lane. The choice then moves on to the second instead of
  // ending in no kick or a lob.
  Place(away(), Lerp(crosser.shotPoint(), first.position(), 0.5f), {-1, 0, 0});
  PlayerAI::Kick k = crosser.ai->GetCrossBPassData();
  EXPECT_EQ(Receiver(k), &second);
  ASSERT_TRUE(k);
  EXPECT_FALSE(k->isThroughPass());
  EXPECT_FALSE(k->isLob);
}

TEST_F(PlayerAIPassTest, TheFreeKickPassLeadsTheManNearestGoalByThreeMetres) {
  Player& taker = Place(home(), {20, 0, 0});
  BallAt(taker);
  Place(home(), {30, 0, 10});
  Player& nearest = Place(home(), {52, 0, 3});
  PlayerAI::Kick k = taker.ai->GetFreekickPassData();
  ASSERT_TRUE(k);
  EXPECT_EQ(k->passPlayer, &nearest);
  EXPECT_TRUE(k->isLob);
  // The man at x = 52 is led by 3 m to 55, and the target is not pulled back onto the pitch.
  EXPECT_LT(glm::length(k->shotTarget() - Vector3(55, 0, 3)), 1e-4f) << "even beyond the goal line";
  // The loop runs over a copy, because erasing from the list being walked would invalidate its
  // iterators.
  for (Player* p : std::vector<Player*>(home().players))
    if (p != &taker) std::erase(home().players, p);
  EXPECT_EQ(taker.ai->GetFreekickPassData(), nullptr) << "nobody to take it";
}

}  // namespace
