#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "footballers/ShootoutInfo.h"
#include "footballers/player/Player.h"
#include "match/GameSystem.h"
#include "match/MatchFixture.h"
#include "match/team/Team.h"

namespace {

int Goals(const Team& t) {
  int n = 0;
  for (const auto& kick : t.stats->shootouts) n += kick->isGoal ? 1 : 0;
  return n;
}

// The match scene as the game opens it on its own: a friendly of two shipped teams, both sides
// playing by themselves, without the pause screen; the mode is started by each test.
class ShootoutTest : public MatchFixture {
 protected:
  static void SetUpTestSuite() { PlayerData::Initialize(); }
  void SetUp() override {
    platform::Random::SeedForTests(seed);
    GameSettings::Create();
    GameSettings::data->matchTime = 0;
    GameSettings::data->controlMode = ControlMode::AutomaticTouch;
    Game::match = nullptr;
    engine = MakeMatchEngine(frameTime, kStep);
    if (!PlayerLoader::current) (*engine)->Instantiate("PlayerLoader");
    (*engine)->scenes().LoadScene("_game");
    Frames(1);
    RemoveScreens(**engine);
    Frames(1);
  }
  void TearDown() override {
    engine.reset();
    Game::match = nullptr;
    User::team = nullptr;
    User::isQuickGame = false;
  }
  // The scene's match started in Match mode; the test's mode replaces it.
  void StartMode(GameMode mode) {
    system().isActive = false;
    Game::Start(mode);
  }
  bool PlayToFullTime(float seconds) { return RunUntil([&] { return system().isFullTime(); }, seconds); }

  int seed = 3;
};

TEST_F(ShootoutTest, APenaltiesMatchAlternatesKicksAndEndsWithAWinnerInTheRecord) {
  StartMode(GameMode::Penalties);
  std::vector<Team*> order;
  std::size_t seen = 0;
  bool ended = RunUntil([&] {
    Team& t1 = *system().team1;
    Team& t2 = *system().team2;
    std::size_t kicks = t1.stats->shootouts.size() + t2.stats->shootouts.size();
    if (kicks > seen) {
      order.push_back(system().attackingTeam);
      seen = kicks;
    }
    return system().isFullTime();
  }, 400);
  GameEvent* e = system().lastEvent.get();
  Player* sh = system().shooterPlayer();
  ASSERT_TRUE(ended) << "kicks taken: " << seen << " ready " << (e && e->isPlayerReady) << " time " << system().isTimeStarted
                     << " shooter " << (sh != nullptr) << " sys " << (sh && sh->sysActionActive()) << " active " << (sh && sh->isActive())
                     << " dist " << (sh && e ? glm::length(sh->position() - e->usePoint) : -1.0f) << " started " << system().isShootoutStarted
                     << " shoting " << (e && e->isShoting) << " state " << (e ? ToString(e->state) : "");
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << "kick " << i;
  EXPECT_NE(Goals(*system().team1), Goals(*system().team2));
  EXPECT_EQ(Game::match->stats1->shootouts.size(), system().team1->stats->shootouts.size());
}

}  // namespace
