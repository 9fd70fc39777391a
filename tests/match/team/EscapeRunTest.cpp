#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "footballers/player/AIFixture.h"
#include "match/GameSystem.h"
#include "match/team/PositionManager.h"

using platform::Vector3;

namespace {

// The home side attacks the goal at x = 52.5 with a midfielder dribbling 30 m out; the away back
// four stands on one line in front of its keeper. Everybody plays: whoever has the ball near
// the rival box plays in a team-mate who runs into a gap.
class EscapeRunTest : public AIFixture {};

TEST_F(EscapeRunTest, WithAMateDribblingThirtyMetresOutARunnerHeadsForAGapAndGetsThePass) {
  // The dribbler's choice is drawn: over a few draws a runner is played in.
  std::set<Player*> runners;
  Player* receiver = nullptr;
  bool passedToRunner = false;
  for (int seed : {7, 8, 9, 10}) {
    SCOPED_TRACE(seed);
    if (seed != 7) {
      TearDown();
      SetUp();
      platform::Random::SeedForTests(seed);
    }
    runners.clear();
    receiver = nullptr;
    passedToRunner = false;
    Player& dribbler = Place(home(), {22.5f, 0, 0}, {1, 0, 0}, FieldPos::CM);
    Player& cf = Place(home(), {38.5f, 0, 1}, {1, 0, 0}, FieldPos::CF);
    float left = home().directions().left.z;
    Player& lw = Place(home(), {26, 0, 20 * left}, {1, 0, 0}, FieldPos::LW);
    Player& rw = Place(home(), {26, 0, -20 * left}, {1, 0, 0}, FieldPos::RW);
    Keeper(home(), {-50, 0, 0});
    for (float z : {-18.0f, -6.0f, 6.0f, 18.0f})
      Place(away(), {40, 0, z}, {-1, 0, 0}, std::fabs(z) > 10 ? (z * left > 0 ? FieldPos::RB : FieldPos::LB) : FieldPos::CB);
    Keeper(away(), {51, 0, 0});
    home().OnTacticsChanged();
    GiveBall(dribbler);
    system().ContinueGame();
    instead = nullptr;
    RunUntil(
        [&] {
          for (Player* p : {&cf, &lw, &rw})
            if (p->isEscapingPlayer()) runners.insert(p);
          Player* target = ball().shot->passPlayer;
          Player* passer = ball().shot->owner;
          if (ball().isFree() && ball().isPassState() && passer && passer->team == &home() && runners.count(target))
            passedToRunner = true;
          Player* owner = ball().owner();
          if (passedToRunner && owner && owner != passer && owner->team == &home()) receiver = owner;
          return receiver != nullptr;
        },
        8);
    if (receiver) break;
  }
  ASSERT_FALSE(runners.empty()) << "nobody ran into the back line";
  for (const Player* r : runners) {
    SCOPED_TRACE(ToString(r->tactics.fieldPos));
    EXPECT_GT(r->action.escape.id, 0);
    EXPECT_LE(r->action.escape.passPoint.x, 40.5f) << "a gap of the back line, onside";
  }
  EXPECT_TRUE(passedToRunner) << "a runner is played in";
  ASSERT_NE(receiver, nullptr);
  EXPECT_TRUE(runners.count(receiver)) << "the runner receives it";
}

}  // namespace
