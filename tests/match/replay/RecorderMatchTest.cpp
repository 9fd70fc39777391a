/*
 * Runs the recorder inside a live match: a stretch of play is captured into frames, a clip is
 * added and started, and the scene is compared first with those frames and then with the live
 * state noted beforehand. Recording and playback exclude each other, so waiting for isRecording()
 * marks the end of a clip. Both tests need positions that change during the recording, otherwise
 * replayed and live states could not be told apart.
 */
#include <gtest/gtest.h>

#include <cstddef>

#include "match/camera/CameraController.h"
#include "footballers/body/BodyFixture.h"
#include "match/MatchFixture.h"
#include "match/field/Pitch.h"
#include "match/replay/Recorder.h"
#include "match/team/Team.h"

using platform::Vector3;

namespace {

float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }

// Records a stretch of the real match scene, replays it and hands play back where it stood.
TEST_F(MatchFixture, ReplayDrivesBallAndRigFromFramesThenRestoresTheBall) {
  StartPlay({0, 0.11f, 0});
  Recorder& recorder = *Game::recorder.get();
  ASSERT_TRUE(recorder.isRecording());
  Frames(50);
  const Vector3 early = ball().transform().position();
  // Moves the ball well away from its recorded start, so the replay (near the centre) and the
  // restored state (near x = 6, z = 4) cannot be confused.
  ball().ResetPosition({6, 0.11f, 4});
  Frames(50);

  const GameRecData* first = recorder.GetRecord(0);
  ASSERT_NE(first, nullptr);
  std::size_t onPitch = 0;
  for (Team* t : Team::teams) onPitch += t->players.size();
  EXPECT_EQ(first->players.size(), onPitch);
  EXPECT_LT(Distance(first->ballPosition, early), 0.05f);

  const Vector3 liveBall = ball().transform().position();
  const float recorded = recorder.recordTime();

  // The clip's lead-in is longer than 0.5 s, so its start is clamped to 0 and the replay opens on
  // the first frames, where the ball was still at early.
  recorder.AddPlayback(0.5f, 1, PlaybackAction::Attempt, PlaybackResult::None, nullptr, nullptr);
  recorder.StartLastPlayback();
  ASSERT_TRUE(recorder.isPlayback());
  Frames(2);
  EXPECT_LT(Distance(ball().transform().position(), early), 0.05f);
  // playbackIndex() is the frame being approached, so the one before it is the last frame reached.
  const GameRecData* shown = recorder.GetRecord(recorder.playbackIndex() - 1);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(Game::cam);
  EXPECT_LT(Distance(Game::cam->transform().position(), shown->camPosition), 0.5f);

  ASSERT_TRUE(RunUntil([&] { return recorder.isRecording(); }, 5));
  EXPECT_LT(Distance(ball().transform().position(), liveBall), 0.05f);
  EXPECT_NEAR(recorder.recordTime(), recorded, 0.05f);
}


// Footballers on the pitch are replayed from their entries; one on the bench is parked away.
class RecorderFootballerTest : public BodyFixture {};

TEST_F(RecorderFootballerTest, FootballersFollowTheirFramesAndComeBackAfterTheReplay) {
  Team& home = *Team::homeTeam;
  Player& runner = Make({0, 0, 0});
  Player& bench = Make({10, 0, 10});
  // The bench player belongs to allPlayers but not to players, which is why the frames hold one
  // entry instead of two.
  home.players = {&runner};
  home.allPlayers = {&runner, &bench};
  for (Team* t : Team::teams)
    if (t != &home) t->players.clear(), t->allPlayers.clear();
  Recorder& recorder = *Game::recorder.get();
  recorder.StartRecorder();
  for (int i = 0; i < 100; ++i) {
    runner.transform().SetPosition({0.1f * i, 0, 0});
    Frames(1);
  }
  ASSERT_GT(recorder.recordIndex(), 2);
  const GameRecData& first = *recorder.GetRecord(0);
  ASSERT_EQ(first.players.size(), 1u);
  EXPECT_EQ(first.players[0].player, &runner);

  const Vector3 liveRunner = runner.transform().position();
  recorder.AddPlayback(1, 1, PlaybackAction::Attempt, PlaybackResult::None, &runner, nullptr);
  EXPECT_EQ(recorder.playbackList.back().attackDirection, home.directions().forward);
  recorder.StartLastPlayback();
  Frames(3);
  ASSERT_TRUE(recorder.isPlayback());
  const GameRecData& p = *recorder.GetRecord(recorder.playbackIndex() - 1);
  const GameRecData& n = *recorder.GetRecord(recorder.playbackIndex());
  const Vector3 at = runner.transform().position();
  const Vector3 a = p.players[0].bodyPosition, b = n.players[0].bodyPosition;
  // The two partial distances add up to the whole only if the runner stands on the segment between
  // the neighbouring frames, so this checks interpolation without knowing the exact rate.
  EXPECT_NEAR(Distance(a, at) + Distance(at, b), Distance(a, b), 1e-3f);
  EXPECT_LT(Distance(at, liveRunner), Distance(liveRunner, first.players[0].bodyPosition));
  EXPECT_FALSE(bench.object().activeSelf());
  EXPECT_EQ(bench.transform().position(), Game::pitch->exitPoint);

  ASSERT_TRUE(RunUntil([&] { return recorder.isRecording(); }, 8));
  EXPECT_TRUE(bench.object().activeSelf());
  EXPECT_LT(Distance(bench.transform().position(), {10, 0, 10}), 0.3f);
  EXPECT_LT(Distance(runner.transform().position(), liveRunner), 0.3f);
}

}  // namespace
