#pragma once
#include <vector>

#include "match/replay/GameRecData.h"
#include "match/replay/PlaybackInfo.h"
#include "match/replay/RecorderMode.h"
#include "platform/Component.h"

namespace platform {
class Transform;
}
class Player;

// Keeps an in-memory frame record of the match (camera rig, ball, footballers) and the clips
// worth replaying, and plays a clip back by driving those objects between recorded frames while
// the play logic stands still. Registers as Game::recorder.
class Recorder : public platform::Component {
 public:
  static constexpr float kClipMergeSeconds = 7;
  static constexpr float kClipStartDuration = 4;
  static constexpr float kClipEndDuration = 3;

  int frameRate = 30;
  std::vector<PlaybackInfo> playbackList;
  bool isPaused = true;

  RecorderMode mode() const { return _mode; }
  void SetMode(RecorderMode mode) { _mode = mode; }
  bool isRecording() const { return _mode == RecorderMode::Record; }
  bool isPlayback() const { return _mode == RecorderMode::Playback; }
  // Match seconds recorded since the start.
  float recordTime() const { return _recordTime; }
  int activePlaybackIndex() const { return _activePlaybackIndex; }
  PlaybackInfo activePlayback() const { return _activePlayback; }
  // Frames captured so far and the store's capacity in frames.
  int recordIndex() const { return _recordIndex; }
  int maxRecordIndex() const { return _maxRecordIndex; }
  bool capacityGrowed() const { return _capacityGrowed; }
  // The playback's position on the time axis, where the clip ends, the next frame to reach.
  float playbackTime() const { return _playbackTime; }
  float playbackEndTime() const { return _playbackEndTime; }
  int playbackIndex() const { return _playbackIndex; }
  // Frame i of the store; null outside the captured frames.
  const GameRecData* GetRecord(int i) const;

  void StartRecorder();
  void StopRecorder();

  void AddPlayback(float recorderTime, int actionMinute, PlaybackAction action, PlaybackResult result,
                   Player* actionPlayer, Player* assistPlayer);
  void AddShootoutPlayback(float recorderTime, float startDuration, float endDuration, PlaybackAction action,
                           PlaybackResult result, Player* actionPlayer);

  void StartPlayback(int index, bool resume);
  void StartPlayback(const PlaybackInfo& playback, bool resume);
  void StartLastPlayback();
  void CancelPlayback() { ResumeRecording(); }
  void ResumeRecording();
  void ResumePlayback();
  void StopPlayback();
  void DoRecording();
  void GrowRecordCapasity();
  void DoPlayback();

  static void MoveObj(platform::Transform& t, platform::Vector3 v1, platform::Vector3 v2, float rate);
  static void RotateObj(platform::Transform& t, platform::Vector3 v1, platform::Vector3 v2, float rate);
  static platform::Vector3 MoveValue(platform::Vector3 v1, platform::Vector3 v2, float rate);
  static platform::Vector3 RotateValue(platform::Vector3 v1, platform::Vector3 v2, float rate);

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

 private:
  GameRecData CaptureFrame() const;
  PlaybackInfo MakeClip(int index, float recorderTime, int actionMinute, PlaybackAction action,
                        PlaybackResult result, Player* actionPlayer, Player* assistPlayer) const;
  void StartPlaybackHooks(const GameRecData& start, bool following);
  void PlaceBetween(const GameRecData& p, const GameRecData& n, float rate);

  RecorderMode _mode = RecorderMode::Offline;
  std::vector<GameRecData> _records;
  bool _capacityGrowed = false;
  int _recordIndex = 0;
  int _maxRecordIndex = 0;
  float _recordTime = 0;
  float _recordFrameTime = 0;
  float _maxFrameTime = 1.0f / 30;
  int _activePlaybackIndex = 0;
  bool _resumePlayback = false;
  int _playbackIndex = 0;
  float _playbackTime = 0;
  float _playbackEndTime = 0;
  float _playbackFrameTime = 0;
  PlaybackInfo _activePlayback;
  // A mode set to Playback without a started clip has saved no one's state: nothing is played
  // and nothing is restored.
  bool _playbackStarted = false;
};
