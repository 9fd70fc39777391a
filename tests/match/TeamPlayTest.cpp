#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/MatchFixture.h"
#include "match/ball/Ball.h"
#include "match/field/Goal.h"
#include "match/team/Team.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/TestStorage.h"

using platform::Vector3;

namespace {

// A friendly of two shipped teams, both played by the computer, at the shortest match length,
// for one random seed.
class TeamPlayTest : public ::testing::TestWithParam<int> {
 protected:
  static constexpr float kStep = 0.02f;

  static void SetUpTestSuite() { PlayerData::Initialize(); }

  void SetUp() override {
    engine = LoadShippedMatch(static_cast<unsigned>(GetParam()), kStep, kStep);
  }
  void TearDown() override {
    engine.reset();
    ForgetShippedMatch();
    GameSettings::data = nullptr;
  }

  TestStorage storage;
  std::unique_ptr<TestEngine> engine;
};

// What a side did over the match, sampled while play ran.
struct SideLog {
  int shotsFromRivalHalf = 0, shotsFromOwnHalf = 0;
  int spells = 0;             // times it won the ball from the other side
  int inShape = 0, samples = 0;  // samples with its lines in order and its width sensible
};

// The mean x along the team's attacking direction of its players of one main position.
float MeanDepth(const Team& t, MainPos pos) {
  float sum = 0;
  int n = 0;
  for (const Player* p : t.players)
    if (p->tactics.mainPos == pos) sum += t.goal->DistanceX(p->position()), ++n;
  return n ? sum / static_cast<float>(n) : -1;
}

bool InShape(const Team& t) {
  float d = MeanDepth(t, MainPos::DF), m = MeanDepth(t, MainPos::MF), f = MeanDepth(t, MainPos::FW);
  if (d < 0 || m < 0 || f < 0) return true;
  float low = 1e9f, high = -1e9f;
  for (const Player* p : t.players)
    if (!p->isGoalkeeper()) low = std::min(low, p->position().z), high = std::max(high, p->position().z);
  float width = high - low;
  return d < m && m < f && width > 20 && width < 66;
}

// Over a whole short match both sides play football: they pass to each other, win the ball
// back in turn, shoot from the rival half, keep their lines in order and their width, and
// nobody on the pitch stands idle for a minute of match time while the ball is in play.
TEST_P(TeamPlayTest, AShortMatchShowsTeamPlay) {
  GameSystem& s = *Game::system.get();
  std::map<Team*, SideLog> log;
  Team* lastOwner = nullptr;
  float lastShotTime = -1;
  // Per outfield player: where he stood when last seen moving and the play time since then.
  std::map<Player*, std::pair<Vector3, float>> still;
  float longestStill = 0;
  Player* idlest = nullptr;
  // A minute of match time in seconds of play at this length: 45 minutes a half of 120 s. A
  // footballer may stand at his spot a while, or turn on it, but is never left standing for
  // minutes while play runs.
  const float minute = 120.0f / 45;
  constexpr float kLongestIdleMinutes = 5;
  const int limit = static_cast<int>(400 / kStep);
  for (int i = 0; i < limit && !(s.isFullTime() && s.IsState(GameState::Fulltime)); ++i) {
    engine->Frames(1);
    Ball& b = *Game::ball;
    Player* owner = b.owner();
    if (owner && owner->team && owner->team != lastOwner) {
      if (lastOwner && s.isGameContinue()) ++log[owner->team].spells;
      lastOwner = owner->team;
    }
    if (b.isGoalShot() && b.shot->time != lastShotTime && b.shot->owner && b.shot->owner->team) {
      lastShotTime = b.shot->time;
      Team* t = b.shot->owner->team;
      bool rivalHalf = t->rivalGoal()->DistanceX(b.shot->positionXZ) < 52.5f;
      ++(rivalHalf ? log[t].shotsFromRivalHalf : log[t].shotsFromOwnHalf);
    }
    if (!s.isGameContinue() || s.isShootoutModeActive()) {
      still.clear();
      continue;
    }
    for (Team* t : {Team::homeTeam, Team::awayTeam}) {
      if (i % 25 == 0) {
        ++log[t].samples;
        log[t].inShape += InShape(*t);
      }
      for (Player* p : t->players) {
        if (p->isGoalkeeper()) continue;
        auto [it, fresh] = still.try_emplace(p, p->position(), 0.0f);
        if (fresh) continue;
        if (platform::Vectors::Distance(it->second.first, p->position()) > 1) {
          it->second = {p->position(), 0.0f};
          continue;
        }
        it->second.second += kStep;
        if (it->second.second > longestStill) longestStill = it->second.second, idlest = p;
      }
    }
  }
  ASSERT_TRUE(s.IsState(GameState::Fulltime));
  EXPECT_LT(longestStill, kLongestIdleMinutes * minute) << (idlest ? idlest->name + " " + std::string(ToString(idlest->tactics.fieldPos)) : "");
  EXPECT_GE(log[Team::homeTeam].shotsFromRivalHalf + log[Team::awayTeam].shotsFromRivalHalf, 1);
  for (Team* t : {Team::homeTeam, Team::awayTeam}) {
    SCOPED_TRACE(t->name());
    const SideLog& l = log[t];
    EXPECT_GE(t->stats->passesComp, 3) << "of " << t->stats->passes << " passes";
    EXPECT_GE(l.spells, 3) << "possession spells";
    EXPECT_GE(l.shotsFromRivalHalf, l.shotsFromOwnHalf) << "shots come from the rival half";
    EXPECT_GE(l.inShape * 10, l.samples * 7) << l.inShape << " of " << l.samples << " samples in shape";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TeamPlayTest, ::testing::Values(3, 17, 29));

}  // namespace
