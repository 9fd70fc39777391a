/*
 * Pins down the calculations behind the AI's kicks and runs: mapping strength onto a range,
 * listing turn angles, placing a shot point, sizing the scan and choosing a dribbling direction.
 * The first two are static and need no match; the others are called on a player placed through the
 * fixture. The dribbling tests repeat each call with the same input, because their rule must hold
 * for every answer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "footballers/player/AIFixture.h"
#include "footballers/player/PlayerAI.h"
#include "foundation/geometry/Geom.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/field/Pitch.h"

using platform::Vector3;

namespace {

TEST(PlayerAITest, StrengthMapsOntoTheRangeAndStaysInIt) {
  // With a range the right way up, the value is min + (max - min) * strength * multiplier, kept
  // inside the range. So 0.6 * 1.8 = 1.08 already counts as 1 and gives 22.
  struct Case {
    float strength, multiplier, min, max, value;
  } cases[] = {
      {0, 1, 10, 30, 10},     {0.5f, 1, 10, 30, 20}, {1, 1, 10, 30, 30},
      {1, 2, 10, 30, 30},     // capped at the top
      {-1, 1, 10, 30, 10},    // never below the bottom
      {0.5f, 1, 30, 10, 30},  // an upside-down range gives its first value
      {0.6f, 1.8f, 12, 22, 22},  // the user's kicks are full strength well before a full bar
      {0, 1.8f, 16, 25, 16},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(PlayerAI::StrengthToValue(c.strength, c.multiplier, c.min, c.max), c.value)
        << c.strength << " " << c.multiplier << " " << c.min << " " << c.max;
}

TEST(PlayerAITest, TurnAnglesAlternateOutToTheLimitAndEndForAnyStep) {
  struct Case {
    float maxAngle, unitAngle;
    // Entries are numbers of steps, not degrees: with a step of 20, 2 means 40 degrees one way and
    // -2 the same the other way.
    std::vector<int> angles;
  } cases[] = {
      {3, 1, {0, 1, -1, 2, -2, 3, -3}},
      {50, 20, {0, 1, -1, 2, -2}},  // 2.5 steps round to 2
      {70, 20, {0, 1, -1, 2, -2, 3, -3, 4, -4}},  // 3.5 steps round to 4
      {10, 0, {0}},    // a step of nothing would never reach the limit
      {10, -5, {0}},
      {-10, 5, {0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerAI::GetAngles(c.maxAngle, c.unitAngle), c.angles) << c.maxAngle << " / " << c.unitAngle;
}

// GoogleTest does not let TEST and TEST_F share a suite name, so the fixture tests need one other
// than PlayerAITest.
class PlayerAIFixture : public AIFixture {};

TEST_F(PlayerAIFixture, TheShotPointLiesAlongTheAimAtTheStrengthsDistance) {
  Player& p = Place(home(), {2, 0, 3});
  struct Case {
    // The distance is strength times the upper limit, not a blend of the two limits: 0.5 * 30 =
    // 15, while 0.1 * 30 = 3 is raised to 5 and 2 * 30 = 60 is cut to 30.
    float strength, distance;
  } cases[] = {{0.5f, 15}, {0.1f, 5}, {2, 30}};
  for (const Case& c : cases) {
    Vector3 s = p.ai->GetShotPoint({1, 0, 0}, c.strength, 5, 30);
    EXPECT_NEAR(VectorXZ::Distance(s, {2, 0, 3}), c.distance, 1e-4f) << c.strength;
    EXPECT_NEAR(s.z, 3, 1e-4f);
  }
}

TEST_F(PlayerAIFixture, TheScanShrinksUpThePitchAndForAnAmateurSide) {
  struct Case {
    float x;  // the home side's bands are 17.5 m deep from x = -52.5
    Difficulty difficulty;
    // Neighbouring bands share their values in pairs, so the scan changes every 35 m. Amateur
    // takes 1.5 off the length and both widths, as in 10 to 8.5, but leaves the front rate alone.
    float length, forwardWidth, backwardWidth;
    int frontRate;
  } cases[] = {
      {-45, Difficulty::Professional, 10, 6, 6, 50},    {-20, Difficulty::Professional, 10, 6, 6, 50},
      {-10, Difficulty::Professional, 9, 5, 6, 60},     {10, Difficulty::SemiPro, 9, 5, 6, 60},
      {20, Difficulty::Professional, 8, 4.7f, 6, 80},   {45, Difficulty::Professional, 8, 4.7f, 6, 80},
      {-45, Difficulty::Amateur, 8.5f, 4.5f, 4.5f, 50}, {45, Difficulty::Amateur, 6.5f, 3.2f, 4.5f, 80},
  };
  Player& p = Place(home(), {0, 0, 0});
  for (const Case& c : cases) {
    GameSettings::data->difficulty = c.difficulty;
    p.SetPosition({c.x, 0, 0});
    float length = 0, width = 0;
    p.ai->GetAreaSize(length, width, true);
    EXPECT_FLOAT_EQ(length, c.length) << c.x;
    EXPECT_FLOAT_EQ(width, c.forwardWidth) << c.x;
    p.ai->GetAreaSize(length, width, false);
    EXPECT_FLOAT_EQ(width, c.backwardWidth) << c.x;
    EXPECT_EQ(p.ai->GetFrontRate(), c.frontRate) << c.x;
  }
}

// A dribbler going along +x with a rival 5 m ahead and 2.5 m to his right: the way straight on
// is shut, a turn of 10 degrees or more to his left is open.
TEST_F(PlayerAIFixture, TheDribblerKeepsHisLineOnlyWhenTheTurnIsWorthIt) {
  enum Answer { Target, Last, NotLast };
  struct Case {
    const char* name;
    float x;
    bool rival;
    float lastAngle;
    Answer answer;
  } cases[] = {
      {"a free way ahead is taken at once", 40, false, 60, Target},
      {"a turn of 20 degrees off the blocked way is kept", 40, true, 20, Last},
      {"a turn of 10 degrees is too small to keep", 40, true, 10, NotLast},
      {"in the attacking third any free turn is kept", 20, true, 10, Last},
      {"with an open run ahead any free turn is kept", -20, true, 10, Last},
  };
  const Vector3 target{1, 0, 0};
  for (const Case& c : cases) {
    for (Team* t : Team::teams) t->players.clear();
    Player& p = Place(home(), {c.x, 0, 0});
    if (c.rival) Place(away(), {c.x + 5, 0, -2.5f}, {-1, 0, 0});
    // The angle is negated because a negative rotation turns him to his left, away from the rival
    // at z = -2.5.
    Vector3 last = Geom::RotateDirection(target, -c.lastAngle);
    for (int i = 0; i < 20; ++i) {
      Area scanned;
      float length = 0, width = 0;
      Vector3 d = p.ai->GetDribblingDirection(target, last, 90, scanned, length, width);
      if (c.answer == Target) {
        EXPECT_LT(glm::length(d - target), 1e-5f) << c.name;
      }
      if (c.answer == Last) {
        EXPECT_LT(glm::length(d - last), 1e-5f) << c.name;
      }
      if (c.answer == NotLast) {
        EXPECT_GT(Geom::VectorAngle(d, last), 1) << c.name;
      }
      EXPECT_TRUE(scanned.created()) << c.name;
    }
    // The next case only clears the team lists, so the dribbler's object is switched off here,
    // after its last use.
    p.object().SetActive(false);
  }
}

TEST_F(PlayerAIFixture, TheDribblerTurnsOnlyWhereTheBallStaysOnThePitch) {
  Player& p = Place(home(), {-5, 0, 32}, {1, 0, 0});
  // One rival stands 4 m ahead and the other 4 m infield, which leaves the touchline side as the
  // open one.
  Place(away(), {-1, 0, 32}, {-1, 0, 0});
  Place(away(), {-5, 0, 28}, {0, 0, 1});
  Pitch& field = *Game::pitch.get();
  const Vector3 target{1, 0, 0};
  for (float lastAngle : {-150.0f, -60.0f, -20.0f, 0.0f, 20.0f, 60.0f, 150.0f}) {
    Vector3 last = Geom::RotateDirection(target, lastAngle);
    for (int i = 0; i < 20; ++i) {
      Area scanned;
      float length = 0, width = 0;
      Vector3 d = p.ai->GetDribblingDirection(target, last, 90, scanned, length, width);
      bool isTarget = glm::length(d - target) < 1e-5f;
      // The check looks 4 m along the chosen direction: from z = 32, a turn of 30 degrees outwards
      // ends at z = 34. Going straight on is exempt because it is not a turn.
      EXPECT_TRUE(isTarget || field.gameArea.InArea(p.position() + d * 4.0f))
          << "turned " << VectorXZ::SignedAngle(target, d) << " with the last direction at " << lastAngle;
    }
  }
}

}  // namespace
