/*
 * Drives a recorder by hand-counted updates and checks its three modes: offline, recording and
 * playback. StartRecorder opens a store sized by the match length, updates fill it and advance
 * recordTime, and clips added to playbackList select windows of that time axis to replay. A
 * finished or cancelled clip leads back to recording with the axis unchanged. With 0.25 s updates
 * and four frames a second, one update equals one frame, so the expected times and indexes can be
 * worked out by hand.
 */
#include "match/replay/Recorder.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/GameSettings.h"
#include "match/Game.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "support/TestEngine.h"

using platform::Vector3;

namespace {

// A recorder alone in an empty scene: no teams, ball or camera, frames of 0.25 s.
class RecorderTest : public ::testing::Test {
 protected:
  // A quarter of a second is exact in binary, so sums of steps hit window edges such as 8 s
  // without rounding drift.
  static constexpr float kStep = 0.25f;

  RecorderTest() : engine(kStep) {
    GameSettings::Create();
    engine.Frames(1);
    recorder = &engine->CreateObject("Recorder").AddComponent<Recorder>();
    // Matches kStep: 4 frames a second times 0.25 s gives one captured frame per update. A test
    // that changes either value must rework its frame counts.
    recorder->frameRate = 4;
  }
  // Starts and records the given seconds, one frame per update.
  void Record(float seconds) {
    // Starting again resets recordIndex to 0, so a second call to Record in the same test measures
    // from an empty axis.
    recorder->StartRecorder();
    engine.Frames(static_cast<int>(seconds / kStep));
  }

  TestEngine engine;
  Recorder* recorder = nullptr;
};

TEST_F(RecorderTest, CreationPausesAndRegisters) {
  EXPECT_TRUE(recorder->isPaused);
  EXPECT_EQ(Game::recorder.get(), recorder);
  EXPECT_EQ(recorder->mode(), RecorderMode::Offline);
  engine.Frames(3);
  EXPECT_EQ(recorder->recordTime(), 0);
}

TEST_F(RecorderTest, StoreHoldsOneAndAHalfMatchLengths) {
  struct Case {
    int matchTimeIndex;
    int frames;
  };
  // Each count is seconds times the frame rate of 4. Setting 0 gives 360 s, one and a half times
  // 240 s, hence 1440 frames; setting 4 gives 1080 s, one and a half times 720 s, hence 4320.
  for (Case c : std::vector<Case>{{0, 360 * 4}, {1, 540 * 4}, {2, 720 * 4}, {3, 900 * 4}, {4, 1080 * 4}}) {
    GameSettings::data->matchTime = c.matchTimeIndex;
    // The capacity follows the match time read here, so the setting has to be changed before the
    // call. No stop is needed between two starts.
    recorder->StartRecorder();
    EXPECT_EQ(recorder->maxRecordIndex(), c.frames) << c.matchTimeIndex;
    EXPECT_EQ(recorder->recordIndex(), 0);
    EXPECT_TRUE(recorder->isRecording());
    EXPECT_FALSE(recorder->isPaused);
  }
}

TEST_F(RecorderTest, CapturesAtMostOneFramePerUpdateAndKeepsTheSurplus) {
  recorder->frameRate = 10;  // 0.1 s frames in 0.25 s updates
  Record(1);
  EXPECT_FLOAT_EQ(recorder->recordTime(), 1);
  // Ten frames of 0.1 s would fit into the second, but four updates capture only four, while
  // recordTime still advances by the full second.
  EXPECT_EQ(recorder->recordIndex(), 4);
}

TEST_F(RecorderTest, PauseAndZeroTimeScaleCaptureNothing) {
  Record(1);
  // A zero time scale makes the update's delta zero, so the recorder stands still although
  // isPaused is false. The second half checks the flag by itself at normal scale.
  platform::Time::SetTimeScale(0);
  engine.Frames(4);
  EXPECT_FLOAT_EQ(recorder->recordTime(), 1);
  EXPECT_EQ(recorder->recordIndex(), 4);
  platform::Time::SetTimeScale(1);
  recorder->isPaused = true;
  engine.Frames(4);
  EXPECT_FLOAT_EQ(recorder->recordTime(), 1);
  EXPECT_EQ(recorder->recordIndex(), 4);
}

TEST_F(RecorderTest, StoreGrowsOnceThenStopsTheTimeAxis) {
  recorder->StartRecorder();
  const int capacity = recorder->maxRecordIndex();
  engine.Frames(capacity);
  // A full store is not yet a grown one: the growth waits for the next update that needs room.
  EXPECT_EQ(recorder->recordIndex(), capacity);
  EXPECT_FALSE(recorder->capacityGrowed());
  engine.Frames(1);  // the growing update captures nothing
  EXPECT_TRUE(recorder->capacityGrowed());
  EXPECT_EQ(recorder->maxRecordIndex(), capacity + capacity / 2);
  EXPECT_EQ(recorder->recordIndex(), capacity);
  // Five updates more than the enlarged store can take. They must change neither the index nor the
  // time, since the store grows only once.
  engine.Frames(capacity / 2 + 5);
  EXPECT_EQ(recorder->recordIndex(), capacity + capacity / 2);
  // The growing update and the five surplus ones add no time, so the axis stays equal to stored
  // frames times 0.25 s.
  EXPECT_FLOAT_EQ(recorder->recordTime(), (capacity + capacity / 2) * kStep);
  // The first index past the old capacity is readable after the growth, while the index equal to
  // recordIndex has no frame and yields null.
  EXPECT_NE(recorder->GetRecord(capacity), nullptr);
  EXPECT_EQ(recorder->GetRecord(capacity + capacity / 2), nullptr);
}

TEST_F(RecorderTest, StopRecorderDropsTheStoreAndCannotReplay) {
  Record(2);
  recorder->AddPlayback(1, 1, PlaybackAction::Attempt, PlaybackResult::None, nullptr, nullptr);
  recorder->StopRecorder();
  EXPECT_EQ(recorder->mode(), RecorderMode::Offline);
  EXPECT_EQ(recorder->GetRecord(0), nullptr);
  // The clip is still in the list, but its frames are gone, so the request leaves the recorder
  // offline.
  recorder->StartLastPlayback();
  EXPECT_EQ(recorder->mode(), RecorderMode::Offline);
  EXPECT_EQ(recorder->playbackList.size(), 1u);
}

struct ClipStep {
  float time;
  PlaybackResult result;
};
struct ClipCase {
  const char* name;
  std::vector<ClipStep> steps;
  std::vector<ClipStep> expected;
};

// A new clip is compared with the first listed clip less than seven seconds away. It takes that
// slot if its result ranks at least as high, in the order None, Goal, OwnGoal, and is dropped
// otherwise. With no near clip it is appended. A gap of exactly 7 s (10 and 17) counts as apart,
// 6.9 s does not.
TEST_F(RecorderTest, ClipsWithinSevenSecondsReplaceByResult) {
  using R = PlaybackResult;
  const std::vector<ClipCase> cases = {
      {"apart", {{10, R::None}, {17, R::None}}, {{10, R::None}, {17, R::None}}},
      {"attempt replaces attempt", {{10, R::None}, {16.9f, R::None}}, {{16.9f, R::None}}},
      {"goal replaces attempt", {{10, R::None}, {15, R::Goal}}, {{15, R::Goal}}},
      {"attempt keeps goal", {{10, R::Goal}, {15, R::None}}, {{10, R::Goal}}},
      {"own goal replaces goal", {{10, R::Goal}, {12, R::OwnGoal}}, {{12, R::OwnGoal}}},
      {"first near clip is the one", {{0, R::None}, {10, R::None}, {6, R::Goal}}, {{6, R::Goal}, {10, R::None}}},
  };
  // In the last case 6 is near both 0 (6 s) and 10 (4 s). Only slot 0 is replaced, so the list
  // ends as 6 and 10 although those two are now within seven seconds of each other.
  for (const ClipCase& c : cases) {
    recorder->playbackList.clear();
    for (ClipStep s : c.steps) recorder->AddPlayback(s.time, 3, PlaybackAction::Attempt, s.result, nullptr, nullptr);
    ASSERT_EQ(recorder->playbackList.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const PlaybackInfo& clip = recorder->playbackList[i];
      // A clip's index must equal its place in the list, also after a replacement.
      EXPECT_EQ(clip.index, static_cast<int>(i)) << c.name;
      EXPECT_FLOAT_EQ(clip.recordTime, c.expected[i].time) << c.name;
      EXPECT_EQ(clip.result, c.expected[i].result) << c.name;
      EXPECT_EQ(clip.startDuration, 4) << c.name;
      EXPECT_EQ(clip.endDuration, 3) << c.name;
      EXPECT_EQ(clip.ballPoint, Vector3(0)) << c.name;
    }
  }
}

TEST_F(RecorderTest, ShootoutClipsAlwaysAppend) {
  // Both clips share the time 5, which would make ordinary clips replace each other. Here each
  // kick keeps its own entry and brings its own lead-in and tail in place of the fixed 4 s and 3
  // s.
  recorder->AddShootoutPlayback(5, 1, 2.5f, PlaybackAction::Penalty, PlaybackResult::Goal, nullptr);
  recorder->AddShootoutPlayback(5, 1, 4.4f, PlaybackAction::Penalty, PlaybackResult::None, nullptr);
  ASSERT_EQ(recorder->playbackList.size(), 2u);
  const PlaybackInfo& second = recorder->playbackList[1];
  EXPECT_EQ(second.index, 1);
  EXPECT_EQ(second.actionMinute, 0);
  EXPECT_FLOAT_EQ(second.startDuration, 1);
  EXPECT_FLOAT_EQ(second.endDuration, 4.4f);
  EXPECT_EQ(second.result, PlaybackResult::None);
}

// The window runs from recordTime minus startDuration, not below 0, to recordTime plus
// endDuration, not beyond the recorded time. The start index is the start time times 4, rounded,
// plus 1, because playbackIndex names the frame being approached. For a clip at 5 s the start is 1
// s, frame 4, index 5. Halves round to the even frame: 2.5 gives 2 and index 3, 3.5 gives 4 and
// index 5.
TEST_F(RecorderTest, PlaybackWindowAndStartFrame) {
  Record(10);  // 40 frames over 10 s
  struct Case {
    float recordTime, startDuration, endDuration;
    float playbackTime, endTime;
    int playbackIndex;
  };
  const std::vector<Case> cases = {
      {5, 4, 3, 1, 8, 5},
      {2, 4, 3, 0, 5, 1},           // start clamped to the axis
      {9, 4, 3, 5, 10, 21},         // end clamped to the recorded time
      {4.625f, 4, 3, 0.625f, 7.625f, 3},  // frame 2.5 rounds to 2
      {4.875f, 4, 3, 0.875f, 7.875f, 5},  // frame 3.5 rounds to 4
      {6, -0.05f, 0, 6.05f, 6, 25},       // a frozen frame: already over
  };
  for (const Case& c : cases) {
    PlaybackInfo clip;
    clip.recordTime = c.recordTime;
    clip.startDuration = c.startDuration;
    clip.endDuration = c.endDuration;
    recorder->StartPlayback(clip, false);
    EXPECT_TRUE(recorder->isPlayback()) << c.recordTime;
    EXPECT_FLOAT_EQ(recorder->playbackTime(), c.playbackTime) << c.recordTime;
    EXPECT_FLOAT_EQ(recorder->playbackEndTime(), c.endTime) << c.recordTime;
    EXPECT_EQ(recorder->playbackIndex(), c.playbackIndex) << c.recordTime;
    recorder->CancelPlayback();
    EXPECT_TRUE(recorder->isRecording());
  }
  // Starting and cancelling six clips has left the time axis as it was recorded.
  EXPECT_FLOAT_EQ(recorder->recordTime(), 10);
}

TEST_F(RecorderTest, ClipEndsBackInRecordingAndPauseFreezesIt) {
  Record(10);
  recorder->AddPlayback(5, 2, PlaybackAction::Attempt, PlaybackResult::None, nullptr, nullptr);
  recorder->StartLastPlayback();
  ASSERT_TRUE(recorder->isPlayback());
  engine.Frames(4);
  // The window is 1 s to 8 s. Four updates move the time from 1 to 2, and frame 8 lies at 2 s, so
  // the approached index is 9.
  EXPECT_FLOAT_EQ(recorder->playbackTime(), 2);
  EXPECT_EQ(recorder->playbackIndex(), 9);
  EXPECT_FLOAT_EQ(recorder->recordTime(), 10);  // nothing captured during a replay
  recorder->isPaused = true;
  engine.Frames(4);
  EXPECT_FLOAT_EQ(recorder->playbackTime(), 2);
  recorder->isPaused = false;
  // 24 updates add 6 s and land exactly on 8 s. Reaching the end does not finish the clip; the
  // following update does.
  engine.Frames(24);  // reaches the clip's end at 8 s
  EXPECT_TRUE(recorder->isPlayback());
  engine.Frames(1);
  EXPECT_TRUE(recorder->isRecording());
  // The index of the last clip survives the end of playback, so it does not tell whether a clip is
  // running.
  EXPECT_EQ(recorder->activePlaybackIndex(), 0);
}

TEST_F(RecorderTest, ResumedClipsLoopThroughTheList) {
  Record(20);
  recorder->AddPlayback(5, 1, PlaybackAction::Attempt, PlaybackResult::None, nullptr, nullptr);
  recorder->AddPlayback(15, 2, PlaybackAction::Attempt, PlaybackResult::None, nullptr, nullptr);
  recorder->StartPlayback(1, true);
  ASSERT_EQ(recorder->activePlaybackIndex(), 1);
  // The clip at 15 s covers 11 s to 18 s, which is 28 updates, plus the one that ends it. It is
  // the last in the list, so playback goes on with clip 0 instead of returning to recording.
  engine.Frames(static_cast<int>(7 / kStep) + 1);
  EXPECT_TRUE(recorder->isPlayback());
  EXPECT_EQ(recorder->activePlaybackIndex(), 0);
  EXPECT_EQ(recorder->activePlayback().actionMinute, 1);

  // A replaced clip that is playing is replaced in the playback too.
  recorder->AddPlayback(6, 9, PlaybackAction::Attempt, PlaybackResult::Goal, nullptr, nullptr);
  EXPECT_EQ(recorder->activePlayback().actionMinute, 9);
  EXPECT_EQ(recorder->activePlayback().result, PlaybackResult::Goal);
}

TEST_F(RecorderTest, BadClipRequestsChangeNothing) {
  recorder->StartLastPlayback();  // no clips
  EXPECT_EQ(recorder->mode(), RecorderMode::Offline);
  recorder->StartRecorder();
  recorder->AddPlayback(0, 1, PlaybackAction::Attempt, PlaybackResult::None, nullptr, nullptr);
  recorder->StartLastPlayback();  // nothing recorded yet
  EXPECT_TRUE(recorder->isRecording());
  Record(2);
  // One clip has been added, so index 1 already lies past the end, as 100 does, and -1 lies before
  // the start.
  for (int index : {-1, 1, 100}) {
    recorder->StartPlayback(index, false);
    EXPECT_TRUE(recorder->isRecording()) << index;
  }
}

TEST_F(RecorderTest, PlaybackModeWithoutAClipHoldsStill) {
  Record(2);
  // Setting the mode directly selects no clip. Updates then neither record nor end the playback,
  // and only the cancel leads back to recording.
  recorder->SetMode(RecorderMode::Playback);
  engine.Frames(4);
  EXPECT_TRUE(recorder->isPlayback());
  EXPECT_FLOAT_EQ(recorder->recordTime(), 2);
  recorder->CancelPlayback();
  EXPECT_TRUE(recorder->isRecording());
}

TEST(RecorderInterpolation, MoveAndRotateBetweenFrames) {
  struct Case {
    Vector3 v1, v2;
    float rate;
    Vector3 moved;
    Vector3 turned;
  };
  // Half the square root of two, the x and z of a unit vector midway between the two axes.
  const float h = 0.70710678f;
  // Moving is a straight blend, so halfway between two perpendicular unit vectors the result is
  // shorter than 1. Turning follows the arc and keeps the length. Opposite vectors blend to zero
  // but turn through +x. A zero start has no direction to turn from and stays zero, and an almost
  // equal pair must give a finite result.
  const std::vector<Case> cases = {
      {{0, 0, 1}, {1, 0, 0}, 0.5f, {0.5f, 0, 0.5f}, {h, 0, h}},
      {{1, 0, 0}, {0, 0, 1}, 0.5f, {0.5f, 0, 0.5f}, {h, 0, h}},
      {{0, 0, 1}, {0, 0, -1}, 0.5f, {0, 0, 0}, {1, 0, 0}},
      {{0, 0, 1}, {1, 0, 0}, 1, {1, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {0, 0, 1}, 0.5f, {0, 0, 0.5f}, {0, 0, 0}},
      {{3, 0, 0}, {3, 0, 0.000001f}, 0.5f, {3, 0, 0}, {3, 0, 0}},
  };
  for (const Case& c : cases) {
    Vector3 m = Recorder::MoveValue(c.v1, c.v2, c.rate);
    Vector3 t = Recorder::RotateValue(c.v1, c.v2, c.rate);
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(m[k], c.moved[k], 1e-5f) << c.v1.x << "," << c.v1.z << " axis " << k;
      EXPECT_NEAR(t[k], c.turned[k], 1e-5f) << c.v1.x << "," << c.v1.z << " axis " << k;
    }
  }
}

}  // namespace
