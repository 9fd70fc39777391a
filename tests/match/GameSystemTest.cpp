/*
 * Checks the match clock, the stoppages and the course of the halves by running the match scene in
 * fixed steps. A test kicks off through the fixture, jumps the clock close to the moment of
 * interest with SetMinutes and then runs frames until the awaited state appears. The recording HUD
 * keeps what the match announced, so events are checked by content and order. The cup fixtures
 * replace the match by the second leg of a tie, where the score over both legs decides whether
 * extra time and a shootout follow.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "data/GameData.h"
#include "data/OrgData.h"
#include "foundation/geometry/VectorXZ.h"
#include "match/GameEvent.h"
#include "match/MatchFixture.h"
#include "match/RecordingHud.h"
#include "match/team/Team.h"
#include "platform/MeshRenderer.h"
#include "platform/Transform.h"

using platform::Vector3;

namespace {

// The match scene without footballers: nobody takes a restart, so each resumes by itself once
// its wait is over.
class ClockTest : public MatchFixture {
 protected:
  // The match kicks off at the settings' match length index and play runs.
  void Kickoff(int lengthIndex = 0) {
    // The length is set before the match starts. The HUD is added after the start and before the
    // clock runs, so it hears of the events of play.
    GameSettings::data->matchTime = lengthIndex;
    Game::Start(GameMode::Match);
    system().AddHud(hud);
    system().StartTime();
    ASSERT_TRUE(system().isGameContinue());
  }
  // A fresh half at the current settings, play running.
  void PlayHalf(Half half) {
    // Starting a half takes up the current match length, which lets a test change the settings
    // between halves.
    system().StartHalf(half);
    system().StartTime();
  }
  // Real seconds in one game minute: a four-minute match has halves of 120 s, and 120 / 45 is
  // about 2.67 s.
  float GameMinute() { return system().halfTime() / 45; }
  // Rounded to whole frames, so the clock can be off by a fraction of a step.
  void GameMinutes(float minutes) { Frames(static_cast<int>(std::lround(minutes * GameMinute() / kStep))); }
  // Runs until the state stops play; the seconds are match seconds.
  bool RunUntilState(GameState state, float seconds) {
    return RunUntil([&] { return system().IsState(state); }, seconds);
  }

  RecordingHud hud;
};

TEST_F(ClockTest, AHalfLastsHalfTheSettingsMatchLength) {
  struct Case {
    int index;
    int matchMinutes;
  } cases[] = {{0, 4}, {1, 6}, {2, 8}, {3, 10}, {4, 12}, {9, 12}};
  Kickoff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    GameSettings::data->matchTime = c.index;
    PlayHalf(Half::First);
    // Half of the match in seconds: 4 minutes × 60 / 2 = 120.
    EXPECT_FLOAT_EQ(system().halfTime(), c.matchMinutes * 30.0f);
    // Ten game minutes of play.
    Frames(static_cast<int>(std::lround(c.matchMinutes * 30.0f * 10 / 45 / kStep)));
    EXPECT_NEAR(system().minute(), 10, 0.02f);
  }
}

TEST_F(ClockTest, TheTimeReadsMinutesAndPaddedSecondsAndStampsNeverBelowOne) {
  Kickoff();  // four minutes: 22.5 game seconds a real second
  PlayHalf(Half::SecondExtra);  // no half end before minute 120
  struct Case {
    int minutes;
    float realSeconds;  // played after the jump
    const char* time;
    int minute;
  } cases[] = {{0, 0, "0:00", 1},       {0, 0.3f, "0:06", 1},      {0, 1.26f, "0:28", 1},
               {1, 0, "1:00", 1},       {2, 0.1f, "2:02", 2},      {45, 0, "45:00", 45},
               {97, 0.5f, "97:11", 97}, {120, 0, "120:00", 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    system().SetMinutes(c.minutes);
    EXPECT_NEAR(system().minute(), c.minutes, 1e-4);
    Frames(static_cast<int>(std::lround(c.realSeconds / kStep)));
    EXPECT_EQ(system().GetTime(), c.time);
    EXPECT_EQ(system().GetMinute(), c.minute);
    EXPECT_EQ(system().GetMinuteStr(), std::to_string(c.minute) + "'");
  }
}

TEST_F(ClockTest, TheGateAnswersFromTheStoppageWhilePlayIsStopped) {
  Kickoff();
  using A = GameAction;
  using S = GameState;
  // Stages a stoppage. The event is stored first because the questions below are answered from the
  // last event while play is stopped.
  auto stop = [&](S state, A action) {
    auto e = std::make_shared<GameEvent>();
    e->state = state;
    e->action = action;
    system().lastEvent = e;
    system().StopGame();
  };
  stop(S::Goal, A::Centre);
  EXPECT_TRUE(system().IsState(S::Goal));
  EXPECT_FALSE(system().IsState(S::Foul));
  EXPECT_TRUE(system().IsAction(A::Centre));
  EXPECT_TRUE(system().IsAction(A::Corner, A::Centre));
  EXPECT_TRUE(system().IsAction(A::Corner, A::Out, A::Centre));
  EXPECT_TRUE(system().IsAction(A::Corner, A::Out, A::ThrowIn, A::Centre));
  EXPECT_FALSE(system().IsAction(A::Corner, A::Out, A::ThrowIn, A::Penalty));
  EXPECT_TRUE(system().isCentre());
  EXPECT_FALSE(system().isExit());
  struct ExitCase {
    S state;
    bool exit;
  } exits[] = {{S::Halftime, true}, {S::Fulltime, true}, {S::Goal, true}, {S::Kickoff, false}, {S::None, false}};
  for (const ExitCase& c : exits) {
    stop(c.state, A::Exit);
    EXPECT_EQ(system().isExit(), c.exit) << ToString(c.state);
    EXPECT_FALSE(system().isCentre());
  }
  stop(S::Foul, A::Penalty);
  system().ContinueGame();
  // The foul is still the last event, but once play runs the plain questions deny it.
  EXPECT_FALSE(system().IsState(S::Foul)) << "play runs";
  EXPECT_FALSE(system().IsAction(A::Penalty));
  EXPECT_FALSE(system().IsAction(A::Corner, A::Penalty));
  // With a time given, the action still counts for that many seconds after play has resumed.
  EXPECT_TRUE(system().IsAction(1.0f, A::Penalty));
  EXPECT_TRUE(system().IsAction(1.0f, A::Corner, A::Penalty));
  EXPECT_TRUE(system().IsAction(1.0f, A::Corner, A::Out, A::Penalty));
  EXPECT_FALSE(system().IsAction(1.0f, A::Corner, A::Out, A::ThrowIn));
  Frames(45);  // 0.9 s after play resumed
  EXPECT_TRUE(system().IsAction(1.0f, A::Penalty));
  // 45 + 10 frames are 1.1 s, past the one second allowed.
  Frames(10);
  EXPECT_FALSE(system().IsAction(1.0f, A::Penalty)) << "a second after play resumed";
  stop(S::Foul, A::Penalty);
  // While play is stopped the time limit has no effect.
  EXPECT_TRUE(system().IsAction(1.0f, A::Penalty)) << "stopped again";
}

TEST_F(ClockTest, HalvesEndAfterTheirStoppageTimeAndTheNextOneKicksOff) {
  Kickoff();
  Team* first = system().kickOffTeam;
  ASSERT_TRUE(first);
  int side = system().team1->side;
  system().SetMinutes(44);
  // From minute 44 the longest wait is 1 + 7 game minutes, about 21 s at this match length, so 30
  // s are enough.
  ASSERT_TRUE(RunUntilState(GameState::Halftime, 30));
  ASSERT_EQ(hud.extraTimes.size(), 1u);
  int extra = hud.extraTimes[0];
  EXPECT_EQ(extra, system().extraTime());
  // The whistle comes on the first frame past the stoppage time; 0.05 game minutes are a few
  // frames of slack.
  EXPECT_GE(system().minute(), 45 + extra);
  EXPECT_LT(system().minute(), 45 + extra + 0.05f) << "the ball rests at the centre: no delay";
  EXPECT_TRUE(system().isExit());
  EXPECT_FALSE(system().isTimeStarted);
  EXPECT_FALSE(system().isFullTime());
  float minute = system().minute();
  Frames(10);
  EXPECT_EQ(system().minute(), minute) << "the clock stands in the break";
  ASSERT_TRUE(RunUntilState(GameState::Kickoff, GameSystem::kBreakTime + 0.1f));
  EXPECT_EQ(system().half, Half::Second);
  EXPECT_EQ(system().GetTime(), "45:00");
  // The stoppage time is cleared for the new half and drawn again when its end is reached.
  EXPECT_EQ(system().extraTime(), 0);
  EXPECT_NE(system().kickOffTeam, first) << "the other side kicks off";
  EXPECT_NE(system().team1->side, side) << "the sides change ends";
  ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 3));
  // A stoppage when the stoppage time is up holds the whistle until play runs again.
  system().SetMinutes(89);
  ASSERT_TRUE(RunUntil([&] { return system().extraTime() > 0; }, 20));
  // The stoppage time is drawn just after minute 90, so this runs to about 0.2 game minutes before
  // the whistle is due.
  GameMinutes(system().extraTime() - 0.2f);
  EXPECT_TRUE(system().isGameContinue()) << "no whistle before the stoppage time is up";
  system().StopGame();
  GameMinutes(1);
  // The clock goes on during the stoppage and passes the due minute, yet the half does not end
  // until play runs.
  EXPECT_GT(system().minute(), 90 + system().extraTime());
  EXPECT_FALSE(system().IsState(GameState::Fulltime));
  system().ContinueGame();
  Frames(2);
  EXPECT_TRUE(system().IsState(GameState::Fulltime));
  EXPECT_TRUE(system().isFullTime()) << "a friendly level at full time ends there";
  EXPECT_GE(system().minute(), 90 + system().extraTime());
  // The HUD was told of three changes of state: half time, the second kickoff and full time.
  ASSERT_EQ(hud.states.size(), 3u);
  EXPECT_EQ(hud.states[0].state, GameState::Halftime);
  EXPECT_EQ(hud.states[0].half, Half::First);
  EXPECT_EQ(hud.states[1].state, GameState::Kickoff);
  EXPECT_EQ(hud.states[1].half, Half::Second);
  EXPECT_EQ(hud.states[2].state, GameState::Fulltime);
  Frames(300);
  EXPECT_TRUE(system().IsState(GameState::Fulltime)) << "no half follows";
}

TEST_F(ClockTest, StoppageTimeIsDrawnOnceThePlayRunsPastTheHalf) {
  struct Case {
    Half half;
    std::set<int> minutes;
  } cases[] = {{Half::First, {4, 5, 6, 7}},
               {Half::Second, {4, 5, 6, 7}},
               {Half::FirstExtra, {3, 4, 5}},
               {Half::SecondExtra, {3, 4, 5}}};
  Kickoff();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.half));
    PlayHalf(c.half);
    // The minutes are 45, 90, 105 and 120 for the four halves.
    int end = GameSystem::HalfEndMinute(c.half);
    system().SetMinutes(end);
    system().StopGame();
    Frames(5);
    // Zero stands for a stoppage time not drawn yet, since the smallest one drawn is 3.
    EXPECT_EQ(system().extraTime(), 0) << "not while play is stopped";
    system().ContinueGame();
    Frames(1);
    EXPECT_EQ(c.minutes.count(system().extraTime()), 1u);
    std::set<int> drawn;
    for (int i = 0; i < 300; ++i) {
      // Each call draws afresh. In 300 draws a missing minute is practically impossible, so the
      // set must equal the whole range, with no value outside it.
      system().DefineExtraTime();
      drawn.insert(system().extraTime());
    }
    EXPECT_EQ(drawn, c.minutes);
  }
}

// Keeping the ball near a goal once the stoppage time is up holds the whistle back, but for at
// most three game minutes.
TEST_F(ClockTest, AHalfEndWaitsForAQuietBallButNotForEver) {
  struct Case {
    const char* where;
    Vector3 ball;
    float delay;  // game minutes past the stoppage time
  } cases[] = {{"at the centre", {0, 0.11f, 0}, 0},
               {"in front of a goal", {45, 0.11f, 0}, GameSystem::kMaxHalfEndDelay},
               {"in the other box", {-44, 0.11f, 10}, GameSystem::kMaxHalfEndDelay}};
  Kickoff();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    PlayHalf(Half::First);
    ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 3));
    ball().ResetPosition(c.ball);
    system().SetMinutes(44);
    ASSERT_TRUE(RunUntil([&] { return system().extraTime() > 0; }, 10));
    // With 5 minutes of stoppage time, for example, the whistle is due at 50 with the ball at the
    // centre and at 53 with it near a goal.
    float whistle = 45.0f + static_cast<float>(system().extraTime()) + c.delay;
    // The eight extra game minutes cover the largest stoppage time of 7.
    ASSERT_TRUE(RunUntilState(GameState::Halftime, (c.delay + 8) * GameMinute()));
    EXPECT_NEAR(system().minute(), whistle, 0.05f);
  }
}

TEST_F(ClockTest, StatisticsAreShownOnlyWhenNoneWasDueAndPlayRuns) {
  Kickoff();
  // The waits in this test add up to about 125 s, longer than the 120 s of a half at this match
  // length, and play has to run throughout.
  system().timeActive = false;
  ball().ResetPosition({30, 0.11f, 0});
  Frames(static_cast<int>(45 / kStep));
  EXPECT_TRUE(hud.stats.empty()) << "the ball is far from the centre";
  ball().ResetPosition({-14, 0.11f, 5});
  // A statistic was already due, so one frame with the ball nearer the centre is enough to show
  // it.
  Frames(1);
  ASSERT_EQ(hud.stats.size(), 1u);
  EXPECT_EQ(hud.stats[0].name, "POSSESSION");
  EXPECT_EQ(hud.stats[0].home, "50%");
  EXPECT_EQ(hud.stats[0].away, "%50");
  // The next one is due 80 s after the first: nothing at 79 s, and it has appeared by 80.1 s.
  Frames(static_cast<int>(79 / kStep));
  EXPECT_EQ(hud.stats.size(), 1u);
  Frames(static_cast<int>(1.1f / kStep));
  ASSERT_EQ(hud.stats.size(), 2u);
  EXPECT_EQ(hud.stats[1].name, "PASSES");
  EXPECT_EQ(hud.stats[1].home, "0/0");
}

TEST_F(ClockTest, AGoalCountsForTheScorersAndPlayRestartsFromTheCentre) {
  struct Case {
    int side;  // of the goal the ball goes into
    bool goals;
  } cases[] = {{2, true}, {1, true}, {2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side * 10 + c.goals);
    // Kicks off in the first pass; the later cases go on in the same match.
    if (!system().isActive) Kickoff();
    system().goalActive = c.goals;
    Goal& g = goal(c.side);
    Team* conceding = g.team;
    ASSERT_TRUE(conceding && conceding->stats && conceding->rivalTeam->stats);
    // The goal belongs to the side defending it, so the point goes to the rival.
    Team* scorers = conceding->rivalTeam;
    int before = scorers->stats->score();
    // The goal's direction points into the pitch, so these points are 2 m before and 1 m behind
    // the line.
    Vector3 inside = g.position + g.direction * 2.0f, beyond = g.position - g.direction * 1.0f;
    ball().ResetPosition({inside.x, 0.11f, 0.5f});
    // A frame with the ball in front of the goal is needed first, so that the next position is a
    // crossing of the line.
    Frames(1);
    ball().ResetPosition({beyond.x, 0.11f, 0.3f});
    Frames(2);
    if (!c.goals) {
      EXPECT_TRUE(system().isGameContinue()) << "goals do not count in this scene";
      EXPECT_EQ(scorers->stats->score(), before);
      continue;
    }
    EXPECT_EQ(scorers->stats->score(), before + 1);
    ASSERT_FALSE(scorers->stats->goals.empty());
    EXPECT_GE(scorers->stats->goals.back()->minute, 1);
    EXPECT_TRUE(system().isCentre());
    EXPECT_EQ(system().lastEvent->useTeam, conceding) << "the side that conceded kicks off";
    EXPECT_EQ(system().lastEvent->otherTeam, scorers);
    // One update for each goal so far, of either side.
    EXPECT_EQ(hud.scoreUpdates, scorers->stats->score() + conceding->stats->score());
    int home = 0, away = 0;
    system().GetScore(home, away);
    EXPECT_EQ(system().GetScore('-'), std::to_string(home) + " - " + std::to_string(away));
    ASSERT_TRUE(RunUntil([&] { return Game::recorder->isPlayback(); }, 3)) << "the goal is replayed";
    // Waiting until play runs again also leaves the match ready for the next case.
    ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 20));
    EXPECT_LT(VectorXZ::Distance(ball().position(), {0, 0, 0}), 0.01f) << "from the centre spot";
  }
}

TEST_F(ClockTest, TheMarkersShowTheRestartAndItsAim) {
  Kickoff();
  ASSERT_TRUE(system().spotArea && system().shotTarget && system().wallLine);
  EXPECT_FLOAT_EQ(system().spotRadius(), 8);
  EXPECT_FALSE(system().spotArea->enabled());
  EXPECT_FALSE(system().shotTarget->enabled());
  EXPECT_FALSE(system().wallLine->object().activeSelf());
  auto e = std::make_shared<GameEvent>();
  // The event is shared with the match, so the changes made to it further down take effect without
  // storing it again.
  e->ballPoint = {10, 0, 5};
  system().lastEvent = e;
  system().StopGame();
  system().SetSpotRadius(7);
  // The marker is scaled to the diameter: 2 × 7 = 14.
  EXPECT_FLOAT_EQ(system().spotArea->transform().localScale().z, 14);
  system().ShowSpotArea(true);
  EXPECT_TRUE(system().spotArea->enabled());
  EXPECT_NEAR(system().spotArea->transform().position().y, 0.05f, 1e-5);
  struct Case {
    Vector3 point;
    bool inside;
  } cases[] = {{{16.9f, 3, 5}, true}, {{17.1f, 0, 5}, false}, {{10, 0, -1.9f}, true}, {{5, 0, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(system().InSpotArea(c.point), c.inside) << c.point.x << " " << c.point.z;
  e->ballPoint = Vector3(0);
  e->ballPosition = {-20, 0.11f, 0};
  EXPECT_TRUE(system().InSpotArea({-15, 0, 0})) << "a restart without a spot uses where the ball was";
  system().ShowWallLine({30, 0, 0}, {-1, 0, 0}, 3);
  EXPECT_TRUE(system().wallLine->object().activeSelf());
  // The line is drawn 0.4 from the given point along the given direction: 30 − 0.4 = 29.6.
  EXPECT_NEAR(system().wallLine->transform().position().x, 29.6f, 1e-4);
  EXPECT_NEAR(system().wallLine->transform().forward().x, -1, 1e-4);
  EXPECT_FLOAT_EQ(system().wallLine->transform().localScale().x, 3);
  system().HideWallLine();
  EXPECT_FALSE(system().wallLine->object().activeSelf());
  system().SetShotTargetPosition({40, 0, 3});
  EXPECT_TRUE(system().shotTarget->enabled());
  EXPECT_EQ(system().GetShotTargetPosition(), Vector3(40, 0, 3));
  system().ContinueGame();
  EXPECT_FALSE(system().spotArea->enabled()) << "play resumed";
  EXPECT_FALSE(system().shotTarget->enabled());
}

// The second leg of a two-leg cup tie whose first leg the test scores.
class CupTieTest : public ClockTest {
 protected:
  // Builds a quarter-final of two legs with the sides exchanged: team 2 is at home in the first,
  // team 1 in the second. Both legs have the same phase and number, and the second is the one
  // played.
  Ref<MatchData> MakeMatch() override {
    cup = std::make_shared<GameData>();
    cup->org = std::make_shared<OrgData>();
    cup->org->type = OrgType::Tournament;
    cup->org->roundCount = 2;
    cup->weekCount = 2;
    for (int id : {1, 2}) {
      auto team = std::make_shared<TeamData>();
      team->id = id;
      cup->teams.push_back(team);
    }
    for (int leg : {1, 2}) {
      auto m = Match();
      m->isFriendlyMatch = false;
      m->phase = Phase::QuarterFinals;
      m->num = 3;
      m->week = leg;
      m->team1Id = leg == 1 ? 2 : 1;
      m->team2Id = leg == 1 ? 1 : 2;
      // A plain pointer back to the cup, which the fixture's member keeps alive.
      m->game = cup.get();
      cup->matches.push_back(m);
    }
    return cup->matches[1];
  }
  void TearDown() override {
    // The match is taken down while the cup its legs point to still exists.
    ClockTest::TearDown();
    cup = nullptr;
  }
  static void Score(TeamMatchStats& stats, int goals) {
    // Goals are added directly to the record, so a score is set without play.
    for (int i = 0; i < goals; ++i) stats.goals.push_back(std::make_shared<GoalInfo>(0, 10, GoalAction::None));
  }
  // Plays the second half from its last minute to its end.
  void PlayOutSecondHalf() {
    PlayHalf(Half::Second);
    system().SetMinutes(89);
    // Ten game minutes exceed the longest wait, one to the end of the half and 7 of stoppage time.
    ASSERT_TRUE(RunUntilState(GameState::Fulltime, 10 * GameMinute()));
  }

  Ref<GameData> cup;
};

TEST_F(CupTieTest, ALevelTieGoesToExtraTimeWhichEndsTheMatch) {
  Kickoff();
  ASSERT_EQ(Game::firstMatch, cup->matches[0]);
  // In the first leg the second side is the one at home now, hence stats2. Both sides have then
  // scored one goal, each of them away, so neither the total nor away goals separate them.
  Score(*cup->matches[0]->stats2, 1);  // the home side's away win in the first leg
  Score(*cup->matches[1]->stats2, 1);  // and the away side's here: 1 - 1
  PlayOutSecondHalf();
  // The state is full time, but the match is not over because the tie is level.
  EXPECT_FALSE(system().isFullTime());
  ASSERT_TRUE(RunUntilState(GameState::Kickoff, GameSystem::kBreakTime + 0.1f));
  EXPECT_EQ(system().half, Half::FirstExtra);
  EXPECT_EQ(system().GetTime(), "90:00");
  ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 3));
  system().SetMinutes(104);
  // Stoppage time in extra time is at most 5, so 1 + 5 game minutes fit into 8.
  ASSERT_TRUE(RunUntilState(GameState::Halftime, 8 * GameMinute()));
  EXPECT_GE(system().minute(), 105 + system().extraTime());
  EXPECT_LE(system().extraTime(), 5);
  ASSERT_TRUE(RunUntilState(GameState::Kickoff, GameSystem::kBreakTime + 0.1f));
  EXPECT_EQ(system().half, Half::SecondExtra);
  EXPECT_EQ(system().GetTime(), "105:00");
  ASSERT_TRUE(RunUntil([&] { return system().isGameContinue(); }, 3));
  system().SetMinutes(119);
  ASSERT_TRUE(RunUntilState(GameState::Fulltime, 8 * GameMinute()));
  EXPECT_GE(system().minute(), 120 + system().extraTime());
  EXPECT_FALSE(system().isFullTime()) << "a tie still level after extra time is not over";
  ASSERT_TRUE(RunUntil([&] { return system().isPenalties; }, GameSystem::kBreakTime + 0.1f))
      << "the shootout follows the second extra half";
  // The shootout is not a half of its own: the last one stays set.
  EXPECT_EQ(system().half, Half::SecondExtra);
  ASSERT_TRUE(system().lastEvent);
  EXPECT_EQ(system().lastEvent->state, GameState::Penalties) << "its first kick is set up";
}

// Runs the cup tie with a number choosing how it stands before the second half is played out.
class CupTieEndTest : public CupTieTest, public ::testing::WithParamInterface<int> {};

// 0: the second leg is played as a friendly; otherwise the away side won the first leg by that
// many goals.
TEST_P(CupTieEndTest, ATieDecidedOrAFriendlyEndsAfterNinetyMinutes) {
  Kickoff();
  bool friendly = GetParam() == 0;
  // Changed after the kickoff, so what follows full time has to be decided by the value at the
  // whistle.
  if (friendly) cup->matches[1]->isFriendlyMatch = true;  // level, but no extra time
  else Score(*cup->matches[0]->stats1, GetParam());      // the away side leads from the first leg
  PlayOutSecondHalf();
  EXPECT_TRUE(system().isFullTime());
  // Runs past the break after which another half would have kicked off, and the state must not
  // have changed.
  Frames(static_cast<int>((GameSystem::kBreakTime + 3) / kStep));
  EXPECT_TRUE(system().IsState(GameState::Fulltime));
  EXPECT_EQ(system().half, Half::Second);
}

// A friendly, the narrowest lead and a clear one.
INSTANTIATE_TEST_SUITE_P(Ties, CupTieEndTest, ::testing::Values(0, 1, 3));

}  // namespace
