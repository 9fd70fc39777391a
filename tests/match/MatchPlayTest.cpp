#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "ComponentTypes.h"
#include "data/GameSettings.h"
#include "data/User.h"
#include "data/players/PlayerData.h"
#include "footballers/PlayerLoader.h"
#include "footballers/player/Player.h"
#include "match/Game.h"
#include "match/GameSystem.h"
#include "match/ball/Ball.h"
#include "match/team/Team.h"
#include "platform/AnimationService.h"
#include "platform/AudioSystem.h"
#include "platform/Physics.h"
#include "platform/PhysicsService.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "match/MatchFixture.h"
#include "support/TestEngine.h"
#include "support/TestStorage.h"

using platform::Vector3;

namespace {

// The match scene opened on its own, as the game opens it: a friendly of two shipped teams with
// their footballers, both sides playing by themselves, at the shortest match length.
class MatchPlayTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  static void SetUpTestSuite() { PlayerData::Initialize(); }

  void SetUp() override {
    engine = LoadShippedMatch(seed(), kStep, kStep);
  }
  void TearDown() override {
    engine.reset();
    ForgetShippedMatch();
    GameSettings::data = nullptr;
  }

  // Inside the stadium, on or above the ground.
  static bool InWorld(Vector3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z) && std::fabs(p.x) < 75 &&
           std::fabs(p.z) < 60 && p.y > -0.5f && p.y < 40;
  }

  // Frames enough for two halves of 120 s, their stoppage time, the longest wait for a quiet ball
  // and the break, and for each goal so far the clock's stop through celebration and replay.
  static int FrameLimit() {
    constexpr float kPausePerGoal = 15;
    int goals = Team::homeTeam->stats->score() + Team::awayTeam->stats->score();
    return static_cast<int>((2 * 120 + 2 * (7 + 3) * 120 / 45.0f + 30 + goals * kPausePerGoal) / kStep);
  }

  // The draw of the match: one whose six shots or more see at least one go in.
  virtual int seed() const { return 1; }

  TestStorage storage;
  std::unique_ptr<TestEngine> engine;
};

TEST_F(MatchPlayTest, AShortMatchPlaysToFullTimeUnattended) {
  GameSystem& s = *Game::system.get();
  ASSERT_TRUE(s.isActive);
  ASSERT_TRUE(Team::homeTeam && Team::awayTeam);
  ASSERT_EQ(Team::homeTeam->players.size(), 11u);
  ASSERT_EQ(Team::awayTeam->players.size(), 11u);
  std::vector<GameState> ends;
  int firstHalfExtra = 0, outside = 0;
  float lastMinute = 0;
  bool clockBack = false;
  // Won in open play: a side's footballer takes the ball while the other side had it last.
  int wonInPlay[2] = {0, 0};
  Team* lastOwner = nullptr;
  for (int i = 0; i < FrameLimit() && !(s.isFullTime() && s.IsState(GameState::Fulltime)); ++i) {
    engine->Frames(1);
    if (s.half == Half::First) firstHalfExtra = s.extraTime();
    if (s.isExit() && (ends.empty() || ends.back() != s.lastEvent->state)) ends.push_back(s.lastEvent->state);
    if (s.minute() < lastMinute && !(s.half == Half::Second && s.minute() == 45)) clockBack = true;
    lastMinute = s.minute();
    Player* owner = Game::ball->owner();
    if (owner && owner->team && owner->team != lastOwner) {
      if (lastOwner && s.isGameContinue()) ++wonInPlay[owner->team == Team::homeTeam ? 0 : 1];
      lastOwner = owner->team;
    }
    if (i % 5) continue;
    if (!InWorld(Game::ball->position())) ++outside;
    for (Team* t : {Team::homeTeam, Team::awayTeam})
      for (Player* p : t->players)
        if (!InWorld(p->position())) ++outside;
  }
  ASSERT_TRUE(s.IsState(GameState::Fulltime)) << "still " << ToString(s.lastEvent->state) << " at " << s.GetTime();
  EXPECT_TRUE(s.isFullTime());
  EXPECT_TRUE(s.isExit());
  EXPECT_EQ(s.half, Half::Second) << "a friendly has no extra time";
  EXPECT_EQ(ends, (std::vector<GameState>{GameState::Halftime, GameState::Fulltime}));
  EXPECT_GE(firstHalfExtra, 4);
  EXPECT_GE(s.minute(), 90 + s.extraTime());
  EXPECT_LE(s.minute(), 90 + s.extraTime() + GameSystem::kMaxHalfEndDelay + 0.05f);
  EXPECT_FALSE(clockBack) << "the clock only goes forward, but for the second half's start";
  EXPECT_EQ(outside, 0) << "a footballer or the ball left the world";
  EXPECT_GE(wonInPlay[0], 3) << "the home side never won the ball in play";
  EXPECT_GE(wonInPlay[1], 3) << "the away side never won the ball in play";
  for (Team* t : {Team::homeTeam, Team::awayTeam}) {
    SCOPED_TRACE(t->name());
    const TeamMatchStats& stats = *t->stats;
    EXPECT_GE(stats.shots, stats.onTarget);
    // Carried in or shot, each goal is some footballer's, or an own goal of a rival.
    int credited = 0;
    for (Player* p : t->allPlayers) credited += p->stats.goals;
    for (Player* p : t->rivalTeam->allPlayers) credited += p->stats.ownGoals;
    EXPECT_EQ(stats.score(), credited);
    EXPECT_GE(stats.possession, 0);
    EXPECT_LE(stats.possession, 100);
  }
  EXPECT_EQ(Team::homeTeam->stats->possession + Team::awayTeam->stats->possession, 100);
}

// Both sides kick the ball about as footballers do: over a short match passes reach team-mates
// and shots are taken, and over a few matches some of them go in.
TEST_F(MatchPlayTest, AShortMatchHasCompletedPassesShotsAndGoals) {
  int shots = 0, onTarget = 0, goals = 0;
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    if (seed != 1) {
      TearDown();
      SetUp();
      platform::Random::SeedForTests(seed);
    }
    GameSystem& s = *Game::system.get();
    for (int i = 0; i < FrameLimit() && !(s.isFullTime() && s.IsState(GameState::Fulltime)); ++i) engine->Frames(1);
    ASSERT_TRUE(s.IsState(GameState::Fulltime));
    int passes = 0, completed = 0, matchShots = 0;
    for (Team* t : {Team::homeTeam, Team::awayTeam}) {
      const TeamMatchStats& stats = *t->stats;
      SCOPED_TRACE(t->name());
      EXPECT_GE(stats.passes, stats.passesComp);
      EXPECT_GE(stats.onTarget, stats.score());
      passes += stats.passes;
      completed += stats.passesComp;
      matchShots += stats.shots;
      onTarget += stats.onTarget;
      goals += stats.score();
    }
    shots += matchShots;
    EXPECT_GE(completed, 8) << "of " << passes << " passes";
    EXPECT_GE(matchShots, 1);
  }
  EXPECT_GE(shots, 6);
  EXPECT_GE(goals, 1) << shots << " shots, " << onTarget << " on target";
}

// Matches of other draws: every stoppage is restarted by its taker's kick, none holds play for
// longer than its longest wait (the set-up, a walk across half the pitch, the taker's wait and
// run-up), and the goals booked are the ones scored.
class MatchStoppagesTest : public MatchPlayTest, public ::testing::WithParamInterface<int> {
 protected:
  int seed() const override { return GetParam(); }
};

TEST_P(MatchStoppagesTest, EveryStoppageIsRestartedByItsTaker) {
  constexpr float kLongestStoppage = 20;
  GameSystem& s = *Game::system.get();
  std::vector<GameAction> restarts;
  GameEvent* seen = nullptr;
  float stoppedAt = 0, longest = 0;
  int goalsSeen = 0, resumes = 0;
  bool wasStopped = false;
  for (int i = 0; i < FrameLimit() && !(s.isFullTime() && s.IsState(GameState::Fulltime)); ++i) {
    engine->Frames(1);
    float now = static_cast<float>(platform::Time::time());
    GameEvent* e = s.lastEvent.get();
    if (e && e != seen) {
      seen = e;
      stoppedAt = now;
      if (e->action != GameAction::Exit) restarts.push_back(e->action);
      if (e->state == GameState::Goal) ++goalsSeen;
      if (e->action != GameAction::Exit) EXPECT_NE(e->usePlayer, nullptr) << ToString(e->action) << " without a taker";
    }
    if (e && e->action != GameAction::Exit && s.isGameStop()) longest = std::max(longest, now - stoppedAt);
    bool resumed = wasStopped && s.isGameContinue();
    wasStopped = s.isGameStop();
    if (resumed && e && e->action != GameAction::Exit) {
      ++resumes;
      ASSERT_TRUE(Game::ball->shot);
      EXPECT_EQ(Game::ball->shot->owner, e->usePlayer) << ToString(e->action) << " restarted by its taker's kick";
    }
  }
  EXPECT_GE(resumes, static_cast<int>(restarts.size()) - 1) << "all but one that full time may cut short";
  ASSERT_TRUE(s.IsState(GameState::Fulltime));
  EXPECT_LE(longest, kLongestStoppage);
  EXPECT_GE(restarts.size(), 3u) << "kick-offs and at least one stoppage of play";
  EXPECT_EQ(Team::homeTeam->stats->score() + Team::awayTeam->stats->score(), goalsSeen);
}

INSTANTIATE_TEST_SUITE_P(Draws, MatchStoppagesTest, ::testing::Values(2, 3, 4));

// Tackles in a whole match make fouls, and every card shown is in the match record: the record's
// cards are the booked footballers', a sent-off footballer is off the pitch, and the match still
// plays to its end (a penalty given in play once left it stopped for good). Over a few seeds.
TEST_F(MatchPlayTest, AShortMatchHasFoulsAndItsRecordHoldsEveryCard) {
  int fouls = 0;
  for (int seed : {9, 21, 33, 45}) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    platform::Random::SeedForTests(seed);
    GameSystem& s = *Game::system.get();
    for (int i = 0; i < FrameLimit() && !(s.isFullTime() && s.IsState(GameState::Fulltime)); ++i) engine->Frames(1);
    ASSERT_TRUE(s.IsState(GameState::Fulltime)) << "still " << ToString(s.lastEvent->state) << " "
                                                << ToString(s.lastEvent->action) << " ref " << s.refereeAction
                                                << " started " << s.isTimeStarted << " taker "
                                                << (s.lastEvent->usePlayer ? s.lastEvent->usePlayer->name : "-")
                                                << " at " << s.GetTime();
    for (Team* t : {Team::homeTeam, Team::awayTeam}) {
      SCOPED_TRACE(t->name());
      size_t booked = 0;
      for (Player* p : t->allPlayers) {
        fouls += p->stats.fouls;
        CardType card = p->stats.GetCardStatus();
        if (card == CardType::None) continue;
        ++booked;
        bool inRecord = false;
        for (const Ref<CardInfo>& c : t->stats->cards) inRecord |= c->player == p && c->card == card;
        EXPECT_TRUE(inRecord) << p->name << " was booked";
        bool onPitch = std::find(t->players.begin(), t->players.end(), p) != t->players.end();
        EXPECT_EQ(onPitch, card == CardType::Yellow) << p->name << " is off only when sent off";
      }
      EXPECT_EQ(t->stats->cards.size(), booked);
    }
  }
  EXPECT_GE(fouls, 1) << "no tackle was a foul";
}

}  // namespace
