#pragma once
#include "match/replay/RecorderMode.h"
#include "platform/Component.h"

// The replay recorder's mode and time axis: recording from the match start to its exit, paused
// while the pause menu shows. Registers as Game::recorder.
class Recorder : public platform::Component {
 public:
  int frameRate = 30;
  bool isPaused = true;

  RecorderMode mode() const { return _mode; }
  void SetMode(RecorderMode mode) { _mode = mode; }
  bool isRecording() const { return _mode == RecorderMode::Record; }
  bool isPlayback() const { return _mode == RecorderMode::Playback; }
  // Match seconds recorded since the start.
  float recordTime() const { return _recordTime; }

  void StartRecorder();
  void StopRecorder();

  void Read(const platform::ContentReader& r) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  RecorderMode _mode = RecorderMode::Offline;
  float _recordTime = 0;
};
