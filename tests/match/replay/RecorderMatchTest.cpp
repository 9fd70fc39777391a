#include <gtest/gtest.h>

#include <cstddef>

#include "match/camera/CameraController.h"
#include "match/MatchFixture.h"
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

  recorder.AddPlayback(0.5f, 1, PlaybackAction::Attempt, PlaybackResult::None, nullptr, nullptr);
  recorder.StartLastPlayback();
  ASSERT_TRUE(recorder.isPlayback());
  Frames(2);
  EXPECT_LT(Distance(ball().transform().position(), early), 0.05f);
  const GameRecData* shown = recorder.GetRecord(recorder.playbackIndex() - 1);
  ASSERT_NE(shown, nullptr);
  ASSERT_TRUE(Game::cam);
  EXPECT_LT(Distance(Game::cam->transform().position(), shown->camPosition), 0.5f);

  ASSERT_TRUE(RunUntil([&] { return recorder.isRecording(); }, 5));
  EXPECT_LT(Distance(ball().transform().position(), liveBall), 0.05f);
  EXPECT_NEAR(recorder.recordTime(), recorded, 0.05f);
}

}  // namespace
