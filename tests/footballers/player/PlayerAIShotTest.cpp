/*
 * Checks where a player's kicks are aimed and how hard and steeply they are struck, by putting
 * players and the ball in exact places and reading the kick data back. The home side attacks
 * towards positive x, so aims on the goal line differ only in z. Kick data is made first, a
 * deflection or trick step may then change it in place, and the ball is struck with a speed and
 * elevation worked out separately. Results that vary between calls are drawn many times and held
 * to bounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "footballers/player/AIFixture.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/field/Goal.h"
#include "platform/Physics.h"

using platform::Vector3;

namespace {

Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

class PlayerAIShotTest : public AIFixture {
 protected:
  Goal& target() { return rivalGoalOfHome(); }
  // Inside the mouth of the goal the home side attacks: on its line, between the posts.
  void ExpectInMouth(Vector3 p, const char* what) {
    Goal& g = target();
    EXPECT_NEAR(p.x, g.position.x, 1e-3f) << what;
    EXPECT_LT(std::fabs(p.z - g.position.z), VectorXZ::Distance(g.leftPost, g.rightPost) / 2) << what;
  }
  float HalfWidth() { return VectorXZ::Distance(target().leftPost, target().rightPost) / 2; }
};

TEST_F(PlayerAIShotTest, TheAimPointsFarFromTheKeeperComeFirst) {
  struct Case {
    const char* name;
    float keeperZ;
    float firstZ;  // the side of the first target: -1, +1, or 0 for either outer point
  } cases[] = {
      {"a keeper in the middle leaves both corners first", 0, 0},
      {"a keeper to the left leaves the right corner", 1.5f, -1},
      {"a keeper to the right leaves the left corner", -1.5f, 1},
  };
  for (const Case& c : cases) {
    // Players from the previous case would otherwise stay in the team lists and could count as
    // keepers or blockers in this one.
    for (Team* t : Team::teams) t->players.clear();
    Player& shooter = Place(home(), {36, 0, 0});
    BallAt(shooter);
    Keeper(away(), {51.5f, 0, c.keeperZ});
    std::vector<Vector3> targets = shooter.ai->GetGoalTargets();
    ASSERT_EQ(targets.size(), target().points.size()) << c.name;
    for (Vector3 t : targets) ExpectInMouth(t, c.name);
    float outer = 0;
    for (Vector3 t : targets) outer = std::max(outer, std::fabs(t.z));
    EXPECT_NEAR(std::fabs(targets[0].z), outer, 1e-4f) << c.name;
    if (c.firstZ != 0) {
      // The product is positive only when both signs agree: a keeper at z = 1.5 has firstZ = -1,
      // so the first target must have a negative z.
      EXPECT_GT(targets[0].z * c.firstZ, 0) << c.name;
    }
  }
}

TEST_F(PlayerAIShotTest, TheBestTargetIsTheFirstWithAClearWayIn) {
  Player& shooter = Place(home(), {36, 0, 0});
  BallAt(shooter);
  Keeper(away(), {51.5f, 0, 1.5f});
  std::vector<Vector3> targets = shooter.ai->GetGoalTargets();
  EXPECT_EQ(shooter.ai->GetBestGoalTarget(), targets[0]) << "nothing in the way";

  // Near the goal, where the corridors to neighbouring points have drawn apart.
  Place(away(), Lerp(shooter.shotPoint(), targets[0], 0.9f), {-1, 0, 0});
  EXPECT_EQ(shooter.ai->GetBestGoalTarget(), targets[1]) << "the first way in is blocked";

  // The blockers add up: the first lane now holds two men and each other lane one or more. With no
  // clear lane left, the choice falls back to the head of the ranking instead of returning
  // nothing.
  for (Vector3 t : targets) Place(away(), Lerp(shooter.shotPoint(), t, 0.9f), {-1, 0, 0});
  EXPECT_EQ(shooter.ai->GetBestGoalTarget(), targets[0]) << "every way blocked";

  // From x = 48 the expected answer is (50, 0, 3), two metres ahead at his own z and short of the
  // goal line where the ranked targets lie. The blockers are still there and must not change it.
  shooter.SetPosition({48, 0, 3});
  BallAt(shooter);
  EXPECT_LT(glm::length(shooter.ai->GetBestGoalTarget() - Vector3(50, 0, 3)), 1e-4f)
      << "in front of goal he finishes straight ahead";
}

TEST_F(PlayerAIShotTest, SetPieceAndUserAimsLieInTheGoalMouth) {
  Player& shooter = Place(home(), {41.5f, 0, 0});
  BallAt(shooter);
  Player& keeper = Keeper(away(), {52, 0, 1});
  for (int i = 0; i < 50; ++i) {
    PlayerAI::Kick k = shooter.ai->GetPenaltyShotData();
    // A Kick can be empty, so it is asserted before use; an EXPECT would carry on into the
    // dereference.
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->isGoalShot());
    ExpectInMouth(k->shotTarget(), "penalty");
    // The spot may differ from draw to draw, but it must lie 2.7 m or 0.2 m from z = 0, on either
    // side.
    float off = std::fabs(k->shotTarget().z);
    EXPECT_TRUE(std::fabs(off - 2.7f) < 1e-4f || std::fabs(off - 0.2f) < 1e-4f) << off;
  }
  struct Case {
    float keeperZ, aimZ;
  } freekicks[] = {{1, -2.6f}, {-1, 2.6f}};
  for (const Case& c : freekicks) {
    keeper.SetPosition({52, 0, c.keeperZ});
    PlayerAI::Kick k = shooter.ai->GetFreekickShotData();
    ASSERT_TRUE(k);
    EXPECT_TRUE(k->isLob);
    EXPECT_NEAR(k->shotTarget().z, c.aimZ, 1e-4f) << "the post away from the keeper";
    ExpectInMouth(k->shotTarget(), "free kick");
  }
  keeper.SetPosition({51, 0, -3});
  for (float angle : {-70.0f, -40.0f, -10.0f, 0.0f, 10.0f, 40.0f, 70.0f, 100.0f}) {
    Vector3 aim = Geom::RotateDirection({1, 0, 0}, angle);
    PlayerAI::Kick k = shooter.ai->GetUserGoalShotData(aim);
    ASSERT_TRUE(k);
    ExpectInMouth(k->shotTarget(), "user's aim");
  }
  // The target lookup answers an aim away from the goal with the zero vector, so a caller has to
  // test for that before using it as a point. The shot data above, by contrast, must hold an aim
  // in the mouth even at 100 degrees.
  EXPECT_EQ(shooter.ai->GetUserGoalTarget({-1, 0, 0}), Vector3(0)) << "aimed back at his own half";
}

TEST_F(PlayerAIShotTest, TheUserAimGoesToThePointWhereItCrossesTheLineUnlessTheKeeperIsThere) {
  Player& shooter = Place(home(), {36, 0, 0});
  BallAt(shooter);
  Player& keeper = Keeper(away(), {52, 0, -8});
  const std::vector<Vector3>& points = target().points;
  const std::vector<Vector3>& sides = target().pointsLR;
  for (Vector3 p : points) {
    Vector3 aim = VectorXZ::Normalize(p - shooter.position());
    EXPECT_LT(glm::length(shooter.ai->GetUserGoalTarget(aim) - p), 1e-4f) << "aimed at " << p.z;
  }
  // The keeper in the way of the aim point: the outer point nearest the crossing instead.
  Vector3 aimed = points[1];
  // Nine tenths of the way along the shot line he covers points[1], so the answer must switch to
  // the nearest entry of pointsLR. Until now he stood at z = -8, clear of every lane.
  keeper.SetPosition(Lerp(shooter.shotPoint(), aimed, 0.9f));
  Vector3 aim = VectorXZ::Normalize(aimed - shooter.position());
  Vector3 expected = Geom::GetNearPoint(aimed, sides);
  EXPECT_LT(glm::length(shooter.ai->GetUserGoalTarget(aim) - expected), 1e-4f);
}

// A shot from 12.5 m straight at the goal with nobody near: the error band is 0.8 m or 2.5 m,
// scaled by 70 over the finishing, and the aim only ever moves outwards from where it was.
TEST_F(PlayerAIShotTest, TheAimingErrorScalesWithFinishing) {
  // The widest column is 2.5 * 70 / finishing, so 35 gives 5 m. An injury makes 70 count as 49,
  // and a finishing of 0 counts as 1, giving 175 m where a plain division would have no finite
  // result.
  struct Case {
    const char* name;
    int finishing;
    bool injured;
    float widest;
  } cases[] = {
      {"a reference finisher", 70, false, 2.5f},
      {"a poor finisher", 35, false, 5},
      {"an injured reference finisher", 70, true, 2.5f * 70 / 49},
      {"no finishing at all", 0, false, 2.5f * 70},
  };
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    Player& shooter = Place(home(), {40, 0, 0}, {1, 0, 0}, FieldPos::CF, c.finishing);
    shooter.injury = c.injured;
    BallAt(shooter);
    Vector3 aim = target().points.back();
    float side = aim.z > 0 ? 1 : -1;
    float widest = 0;
    for (int i = 0; i < 300; ++i) {
      // The deflection writes into the kick's shotPoint, so every draw starts from a fresh kick;
      // reusing one would add the errors up.
      auto k = KickData::CreateShotData(&shooter, false, ShotType::Goal, aim);
      shooter.ai->AddGoalShotDeflection(*k);
      Vector3 moved = k->shotPoint - aim;
      ASSERT_TRUE(std::isfinite(moved.z)) << c.name;
      EXPECT_NEAR(moved.x, 0, 1e-4f) << c.name << ": along the goal line";
      EXPECT_GE(moved.z * side, -1e-4f) << c.name << ": outwards";
      widest = std::max(widest, std::fabs(moved.z));
    }
    // A post in the way may add half a metre.
    EXPECT_LE(widest, c.widest + 0.5f + 0.01f) << c.name;
    // At a finishing of 70 the largest move must exceed 1.5 m. The narrow 0.8 m band plus half a
    // metre for a post reaches only 1.3 m, so this fails unless the wide band is drawn too.
    EXPECT_GT(widest, c.widest * 0.6f) << c.name << ": the band is used to its width";
  }
}

TEST_F(PlayerAIShotTest, TheShootoutErrorFollowsTheDifficulty) {
  struct Case {
    Difficulty difficulty;
    float widest;  // the widest band in use, at the reference finishing
  } cases[] = {{Difficulty::Professional, 2}, {Difficulty::Amateur, 3}};
  Player& shooter = Place(home(), {41.5f, 0, 0});
  BallAt(shooter);
  Vector3 aim = target().position + target().directions.left * 1.5f;
  for (const Case& c : cases) {
    GameSettings::data->difficulty = c.difficulty;
    float widest = 0;
    for (int i = 0; i < 300; ++i) {
      auto k = KickData::CreateShotData(&shooter, false, ShotType::Goal, aim);
      shooter.ai->AddShootoutDeflection(*k);
      // The whole length of the move counts here, not z alone. For Professional the largest must
      // lie above 1.4 m and within 2.51 m, for Amateur above 2.1 m and within 3.51 m.
      widest = std::max(widest, glm::length(k->shotPoint - aim));
    }
    EXPECT_LE(widest, c.widest + 0.51f) << ToString(c.difficulty);
    EXPECT_GT(widest, c.widest * 0.7f) << ToString(c.difficulty);
  }
}

// Kicks from the kicker's feet at a point straight ahead, hit with the speed and elevation the
// calculation gives: the ball's flight plan comes down where each kind of kick should.
TEST_F(PlayerAIShotTest, KickSpeedsLandTheBallWhereTheKickMeansTo) {
  enum Kind { LobbedPass, DrivenPass, DrivenThroughPass, LobbedShot, FreeKick };
  // The landing distance must lie between distance * landsMin + beyondMin and the same sum of the
  // Max fields, give or take 5 cm. The lobbed shot gives 18 + 2.5 = 20.5 m, the through pass 30 *
  // 0.45 = 13.5 m, and the free kick anything from 25.5 to 31 m.
  struct Case {
    const char* name;
    Kind kind;
    float distance, gravity;
    float landsMin, landsMax;  // as a share of the kick's distance, plus metres
    float beyondMin, beyondMax;
  } cases[] = {
      {"a lobbed pass", LobbedPass, 20, 9.81f, 1, 1, 0, 0},
      {"a long lobbed pass", LobbedPass, 40, 9.81f, 1, 1, 0, 0},
      {"a lobbed pass on a lighter world", LobbedPass, 30, 5, 1, 1, 0, 0},
      {"a driven pass bounces halfway", DrivenPass, 30, 9.81f, 0.5f, 0.5f, 0, 0},
      {"a driven through pass bounces a little short of halfway", DrivenThroughPass, 30, 9.81f, 0.45f, 0.45f, 0, 0},
      {"a lobbed shot drops into the net behind the aim", LobbedShot, 18, 9.81f, 1, 1, 2.5f, 2.5f},
      {"a free kick dips beyond the line", FreeKick, 22, 9.81f, 1, 1, 3.5f, 9},
  };
  Player& kicker = Place(home(), {-20, 0, 0});
  Player& receiver = Place(home(), {0, 0, 0});
  for (const Case& c : cases) {
    // Gravity has to be set before the speed is worked out and the flight planned, since the two
    // agree on a landing point only under the same pull.
    platform::Physics::SetGravity({0, -c.gravity, 0});
    kicker.SetPosition({-20, 0, 0});
    BallAt(kicker);
    Frames(1);
    // The start is read after the ball is placed and a frame has run, and the aim is measured from
    // it rather than from the player's position, so the kick's length matches the case's distance.
    Vector3 start = kicker.shotPoint();
    Vector3 to = start + Vector3(c.distance, 0, 0);
    receiver.SetPosition(to);
    PlayerAI::Kick k;
    switch (c.kind) {
      case LobbedPass: k = KickData::CreatePassData(&kicker, true, PassType::Normal, &receiver, Vector3(0), 0); break;
      case DrivenPass: k = KickData::CreatePassData(&kicker, false, PassType::Normal, &receiver, Vector3(0), 0); break;
      case DrivenThroughPass:
        // The receiver stands 5 m short of the point the ball is meant for, so the distance check
        // below must still find 30 m, not 25 m.
        receiver.SetPosition(to - Vector3(5, 0, 0));
        k = KickData::CreatePassData(&kicker, false, PassType::Normal, &receiver, to);
        break;
      case LobbedShot:
      case FreeKick: k = KickData::CreateShotData(&kicker, c.kind == LobbedShot, ShotType::Goal, to); break;
    }
    ASSERT_NEAR(k->shotDistance(), c.distance, 1e-3f) << c.name;
    float speed = 0, angle = 0;
    if (c.kind == FreeKick) kicker.ai->GetFreekickShotParams(*k, speed, angle);
    else PlayerAI::GetNormalShotParams(*k, false, speed, angle);
    ball().StartShot(*k, speed, angle, Limb::Foot);
    float lands = VectorXZ::Distance(ball().shot->fallStart, ball().shot->fallPoint);
    EXPECT_GE(lands, c.distance * c.landsMin + c.beyondMin - 0.05f) << c.name << " at " << speed << " m/s";
    EXPECT_LE(lands, c.distance * c.landsMax + c.beyondMax + 0.05f) << c.name << " at " << speed << " m/s";
    EXPECT_LT(VectorXZ::Angle(ball().shot->fallPoint - start, to - start), 0.1f) << c.name;
  }
  platform::Physics::ResetSettings();
}

TEST_F(PlayerAIShotTest, AShortGroundPassStillRollsWhenItReachesTheReceiver) {
  Player& kicker = Place(home(), {-40, 0, 0});
  for (float distance : {8.0f, 15.0f, 23.0f}) {
    kicker.SetPosition({-40, 0, 0});
    BallAt(kicker);
    Frames(1);
    Vector3 start = kicker.shotPoint();
    auto k = KickData::CreateShotData(&kicker, false, ShotType::Normal, start + Vector3(distance, 0, 0));
    float speed = 0, angle = 0;
    PlayerAI::GetNormalShotParams(*k, true, speed, angle);
    EXPECT_EQ(angle, 0);
    ball().StartShot(*k, speed, angle, Limb::Foot);
    // The kick runs along positive x, so comparing x is enough to tell that the ball has arrived,
    // and its speed is then read at that moment.
    EXPECT_TRUE(RunUntil([&] { return ball().position().x >= start.x + distance; }, 6)) << distance;
    EXPECT_GT(ball().moveSpeed(), 3) << distance << " m: not dying at his feet";
  }
}

TEST_F(PlayerAIShotTest, GoalShotElevationCapsByDistanceAndTheWayIn) {
  struct Case {
    const char* name;
    float distance;
    bool blocked, pressed;
    // The two 12 m rows differ only in the blocked lane, which raises the cap from 14 to 19
    // degrees. Pressure leaves the cap at 24 but multiplies both speed limits by 0.9, giving 17.1
    // to 22.5.
    int highest;
    float slowest, fastest;
  } cases[] = {
      {"close in", 11, false, false, 14, 19, 25},
      {"at 12 m with a clear way", 12, false, false, 14, 19, 25},
      {"at 12 m with the way blocked", 12, true, false, 19, 19, 25},
      {"at 19 m with the way blocked", 19, true, false, 24, 19, 25},
      {"from afar", 25, false, false, 24, 19, 25},
      {"from afar under pressure", 25, false, true, 24, 19 * 0.9f, 25 * 0.9f},
  };
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    Player& shooter = Place(home(), {10, 0, 0});
    BallAt(shooter);
    Vector3 start = shooter.shotPoint(), to = start + Vector3(c.distance, 0, 0);
    if (c.blocked) Place(away(), Lerp(start, to, 0.5f), {-1, 0, 0});
    // Standing 0.8 m to the side puts the rival close without filling the lane, so pressure is
    // tested apart from blocking.
    if (c.pressed) Place(away(), shooter.position() + Vector3(0, 0, 0.8f), {-1, 0, 0});
    auto k = KickData::CreateShotData(&shooter, false, ShotType::Goal, to);
    int highest = -1;
    float slowest = 100, fastest = 0;
    for (int i = 0; i < 300; ++i) {
      float speed = 0, angle = 0;
      shooter.ai->GetGoalShotParams(*k, speed, angle);
      EXPECT_EQ(angle, std::floor(angle)) << c.name << ": whole degrees";
      highest = std::max(highest, static_cast<int>(angle));
      slowest = std::min(slowest, speed);
      fastest = std::max(fastest, speed);
    }
    EXPECT_EQ(highest, c.highest) << c.name;
    EXPECT_GE(slowest, c.slowest - 1e-3f) << c.name;
    EXPECT_LE(fastest, c.fastest + 1e-3f) << c.name;
  }
}

TEST_F(PlayerAIShotTest, APenaltyIsFlatWhenLowAndNeverSteeperThanTwentyFive) {
  Player& shooter = Place(home(), {41.5f, 0, 0});
  BallAt(shooter);
  for (Difficulty d : {Difficulty::Professional, Difficulty::Amateur}) {
    GameSettings::data->difficulty = d;
    for (int i = 0; i < 300; ++i) {
      float speed = 0, angle = 0;
      shooter.ai->GetPenaltyShotParams(speed, angle);
      // A lifted penalty starts at 0.4 * 8 = 3.2 degrees, so nothing may fall between flat and
      // that. Flat ones also have a higher least speed, 25 or 22 by difficulty, against 17 for
      // penalties in general.
      EXPECT_TRUE(angle == 0 || (angle >= 0.4f * 8 && angle <= 25)) << angle;
      EXPECT_GE(speed, 17);
      EXPECT_LE(speed, 30);
      if (angle == 0) {
        EXPECT_GE(speed, d == Difficulty::Professional ? 25 : 22) << ToString(d);
      }
    }
  }
}

TEST_F(PlayerAIShotTest, TheSoftestShotFadesAndTheHardestGrowsWithDistance) {
  struct Case {
    float distance, maxDistance;
    // The shares fit three weights: one falling from 200 to 0, one rising from 200 to 1600 at
    // halfway and back, and one growing from 10 to 2500. At 17.5 m of 35 they are 100, 1600 and
    // 1255 out of 2955, or 3%, 54% and 42%. Beyond maxDistance the far-end shares stay in force.
    int weights[3];
  } cases[] = {
      {0, 35, {49, 49, 2}},
      {17.5f, 35, {3, 54, 42}},
      {35, 35, {0, 7, 93}},
      {50, 35, {0, 7, 93}},
      {10, 0, {0, 7, 93}},  // no range: every distance counts as its far end
  };
  for (const Case& c : cases) {
    int counts[3] = {0, 0, 0};
    // With 4000 draws the standard deviation of a share is at most 0.8 of a percentage point, so a
    // tolerance of 2.5 leaves room for chance and for the rounded table.
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
      int r = PlayerAI::SelectRandomABC(c.distance, c.maxDistance, 0, 200, 200, 1600, 10, 2500);
      ASSERT_TRUE(r >= 0 && r <= 2);
      ++counts[r];
    }
    for (int j = 0; j < 3; ++j) {
      float share = 100.0f * static_cast<float>(counts[j]) / draws;
      EXPECT_NEAR(share, c.weights[j], 2.5f) << c.distance << " / " << c.maxDistance << " band " << j;
    }
  }
  EXPECT_EQ(PlayerAI::SelectRandomABC(10, 35, 0, 0, 0, 0, 0, 0), 0) << "no weight at all";
}

TEST_F(PlayerAIShotTest, TheTrickShotGoesRoundAKeeperInTheLane) {
  struct Case {
    const char* name;
    Vector3 keeper;
    bool trick, lob;
    // An aimZ of 0.73 is the aim the kick starts with, so it marks the cases where nothing
    // changes. A trick moves the aim to -2.5, across from a keeper at z = 0.2.
    float aimZ;
  } cases[] = {
      {"a keeper coming out 4 m ahead is chipped", {44.5f, 0, 0.2f}, true, true, -2.5f},
      {"a keeper 6 m ahead is gone round", {46.5f, 0, 0.2f}, true, false, -2.5f},
      {"a keeper at his feet is not", {41.8f, 0, 0}, false, false, 0.73f},
      {"a keeper out of the lane is not", {46.5f, 0, 3}, false, false, 0.73f},
  };
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    Player& shooter = Place(home(), {40, 0, 0});
    BallAt(shooter);
    Keeper(away(), c.keeper);
    // The kick is created with its lob flag false, so a true isLob afterwards comes from the trick
    // step.
    auto k = KickData::CreateShotData(&shooter, false, ShotType::Goal, {52.5f, 0, 0.73f});
    shooter.ai->MakeTrickGoalShot(*k);
    EXPECT_EQ(k->isTrickShot, c.trick) << c.name;
    EXPECT_EQ(k->isLob, c.lob) << c.name;
    EXPECT_NEAR(k->shotPoint.z, c.aimZ, 1e-3f) << c.name;
  }
}

TEST_F(PlayerAIShotTest, TheKeeperPassesShortToAFreeManOrKicksLong) {
  Player& keeper = Keeper(home(), {-50, 0, 0});
  BallAt(keeper);
  Player& free = Place(home(), {-35, 0, 8});
  // Nearer the rival goal, so he would be first were he not marked.
  Player& marked = Place(home(), {-33, 0, -6});
  // At 3 m from one team-mate and about 17 m from the other, this rival closes only the one pass.
  Place(away(), {-33, 0, -9}, {-1, 0, 0});
  Goal& own = *home().goal;
  bool passed = false, kicked = false;
  // Either kind of kick may come back from a call, so the draws collect both, and the last check
  // fails if one never appears.
  for (int i = 0; i < 100; ++i) {
    PlayerAI::Kick k = keeper.ai->GetGkPassOrShotData(60);
    ASSERT_TRUE(k);
    if (k->isPass()) {
      passed = true;
      EXPECT_EQ(k->passPlayer, &free);
      EXPECT_NE(k->passPlayer, &marked);
      EXPECT_FALSE(k->isLob);
      continue;
    }
    kicked = true;
    EXPECT_TRUE(k->isLob);
    float out = VectorXZ::Distance(k->shotTarget(), own.position);
    EXPECT_GE(out, 50 - 1e-3f);
    EXPECT_LE(out, 65 + 1e-3f);
    EXPECT_LE(VectorXZ::Angle(k->shotTarget() - own.position, own.direction), 30 + 1e-3f);
  }
  EXPECT_TRUE(passed && kicked);
}

}  // namespace
